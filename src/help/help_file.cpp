#include "help/help_file.h"

#include "text/cp866.h"

namespace help {

HelpFile::HelpFile(std::unique_ptr<tv::TStream> stream) : FileStream(std::move(stream)) {
    tv::TStream& s = *FileStream;
    s.Seek(0);
    if (s.GetSize() > 4 && s.ReadU32() == HelpMagic) {
        s.Seek(8);
        IndexOffset = s.ReadI32();
        s.Seek(IndexOffset);
        TopicIndex = s.GetAs<HelpIndex>();
        if (!TopicIndex) {
            // Whatever stands there, it is not an index.
            s.Error(tv::stGetError, 0);
            TopicIndex = std::make_unique<HelpIndex>();
        }
        return;
    }
    IndexOffset = HelpHeaderSize;
    s.Seek(HelpHeaderSize);
    TopicIndex = std::make_unique<HelpIndex>();
    IndexIsNew = true;
}

HelpFile::~HelpFile() {
    // On a read-only or damaged stream these writes fail and change nothing.
    if (IndexIsNew) {
        tv::TStream& s = *FileStream;
        s.Seek(IndexOffset);
        s.Put(TopicIndex.get());
        int32_t size = s.GetSize();
        s.Seek(0);
        s.WriteU32(HelpMagic);
        s.WriteI32(size - 8);
        s.WriteI32(IndexOffset);
    }
}

std::unique_ptr<HelpTopic> HelpFile::ReadTopic(uint16_t context) {
    int32_t position = TopicIndex->TopicPosition(context);
    if (position > 0) {
        tv::TStream& s = *FileStream;
        // Each topic is read afresh: one that was damaged must not leave the
        // stream's error state to hide every sound topic read after it.
        if (s.Status != tv::stInitError) s.Reset();
        s.Seek(position);
        if (std::unique_ptr<HelpTopic> topic = s.GetAs<HelpTopic>()) return topic;
    }
    return NoHelpTopic();
}

std::unique_ptr<HelpTopic> HelpFile::NoHelpTopic() {
    using namespace text::literals;
    auto topic = std::make_unique<HelpTopic>();
    std::string text = "\r";
    text += " No help available in this context."_cp;
    topic->AppendParagraph(std::make_unique<Paragraph>(false, std::move(text)));
    return topic;
}

}  // namespace help
