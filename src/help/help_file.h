// The open reference file: its header, its index read once, and topics read
// one at a time on request.
#pragma once

#include <cstdint>
#include <memory>

#include "help/help_index.h"
#include "help/help_topic.h"
#include "tv/streams/stream.h"

namespace help {

// "FBHF" read as a little-endian 32-bit number.
constexpr uint32_t HelpMagic = 0x46484246;
constexpr int32_t HelpHeaderSize = 12;

class HelpFile : public tv::TObject {
public:
    // Takes the stream and reads the header and the index. Does not test the
    // stream; the caller does, right after.
    explicit HelpFile(std::unique_ptr<tv::TStream> stream);
    // Writes a new index back when the file lacked one, then closes.
    ~HelpFile() override;

    // Always a topic: the stored one, or the no-help topic when the context
    // has none or its object can't be read. A topic that is cut short leaves
    // the stream in its error state until the next topic is read.
    std::unique_ptr<HelpTopic> ReadTopic(uint16_t context);
    static std::unique_ptr<HelpTopic> NoHelpTopic();

    std::unique_ptr<tv::TStream> FileStream;
    bool IndexIsNew = false;
    std::unique_ptr<HelpIndex> TopicIndex;
    int32_t IndexOffset = HelpHeaderSize;
};

}  // namespace help
