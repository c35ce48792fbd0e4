// The pieces a topic is made of: paragraphs of CP866 text and the
// cross-references into that text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace help {

struct CrossRef {
    uint16_t TargetContext = 0;
    int16_t TextOffset = 0;  // first character's position in the topic's text, from 1
    uint8_t RefLength = 0;
    friend bool operator==(const CrossRef&, const CrossRef&) = default;
};

struct Paragraph {
    Paragraph(bool wraps, std::string text) : Wraps(wraps), Text(std::move(text)) {}
    int TextLength() const { return int(Text.size()); }

    std::unique_ptr<Paragraph> Next;
    bool Wraps = false;  // false: the paragraph keeps its lines, each ending at a CR
    std::string Text;    // CP866; a CR (0x0D) ends a line
};

}  // namespace help
