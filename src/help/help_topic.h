// One topic of the reference: a chain of paragraphs and the table of its
// cross-references, laid out in screen lines of WrapWidth when asked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "help/paragraph.h"
#include "help/topic_layout.h"
#include "tv/streams/stream.h"

namespace help {

// Where a cross-reference lies at the current width.
struct CrossRefPlace {
    int16_t Column = 0;  // from 0
    int16_t Line = 0;    // from 1, as LineText counts
    uint8_t Length = 0;
    uint16_t Target = 0;
    friend bool operator==(const CrossRefPlace&, const CrossRefPlace&) = default;
};

// Where a character of the topic's text lies at the current width.
struct TextPlace {
    int16_t Column = 0;  // from 0
    int16_t Line = 0;    // from 1, as LineText counts
    friend bool operator==(const TextPlace&, const TextPlace&) = default;
};

class HelpTopic : public tv::TStreamable {
public:
    HelpTopic() = default;  // no paragraphs, no references
    ~HelpTopic() override;

    // Reads a topic record. Never reads or allocates beyond what the stream
    // still holds: a damaged record leaves the stream in its error state and
    // the topic with what could be read.
    static std::unique_ptr<HelpTopic> Load(tv::TStream& s);
    void Store(tv::TStream& s) const override;

    void AppendParagraph(std::unique_ptr<Paragraph> paragraph);
    void AppendCrossRef(const CrossRef& ref) { refTable_.push_back(ref); }
    void SetWrapWidth(int16_t width) { WrapWidth = width; }

    int16_t CountLines();
    // Line n (from 1) at WrapWidth; empty when there is no such line.
    std::string LineText(int16_t n);
    int16_t CountCrossRefs() const;
    // Reference i (from 1); an i outside the table gives an all-zero place.
    CrossRefPlace LocateCrossRef(int16_t i);

    // The paragraphs' texts one after another: what text positions count in.
    std::string WholeText() const;
    // The character at `position` (from 0) of the whole text.
    TextPlace LocateText(int position);
    // The text position shown at (column, line) at the current width: a
    // column past the line's end gives the position behind its last
    // character, a line past the last gives the text's end.
    int TextPositionAt(int column, int line);

    const Paragraph* FirstParagraph() const { return firstParagraph_.get(); }
    const std::vector<CrossRef>& RefTable() const { return refTable_; }

    int16_t WrapWidth = 0;
    // The one-line cache: the line last asked for and the place behind it.
    int16_t CacheLine = 32767;
    int CacheOffset = 0;
    const Paragraph* CacheParagraph = nullptr;

private:
    int LayoutWidth() const;  // WrapWidth, at least 1
    const TopicLayout& Layout();

    std::unique_ptr<Paragraph> firstParagraph_;
    Paragraph* lastParagraph_ = nullptr;  // where AppendParagraph links
    std::vector<CrossRef> refTable_;
    TopicLayout layout_;
    int16_t cacheWidth_ = 0;  // the width CacheParagraph and CacheOffset were found at
};

}  // namespace help
