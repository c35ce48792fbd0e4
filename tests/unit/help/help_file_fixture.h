// Reference files made in memory: a header, stored topics and the index, laid
// out as the help compiler lays them out.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "help/help_file.h"
#include "help/help_types.h"
#include "topic_fixtures.h"
#include "tv/stream_memory.h"

// Topics by context number; the index gets one spare slot.
inline std::string BuildHelpFileBytes(const std::map<uint16_t, std::unique_ptr<help::HelpTopic>>& topics) {
    help::RegisterHelpTypes();
    tv::TMemoryStream s;
    s.WriteU32(help::HelpMagic);
    s.WriteI32(0);
    s.WriteI32(0);
    help::HelpIndex index;
    for (const auto& [context, topic] : topics) {
        index.Add(context, s.GetPos());
        s.Put(topic.get());
    }
    index.ContextNumbers.push_back(0);
    index.TopicPositions.push_back(0);
    int32_t indexAt = s.GetPos();
    s.Put(&index);
    int32_t size = s.GetSize();
    s.Seek(4);
    s.WriteI32(size - 8);
    s.WriteI32(indexAt);
    return s.Bytes();
}

// Two topics: 3 with two paragraphs and a cross-reference to 10, and 10.
inline std::string SmallHelpFileBytes() {
    std::map<uint16_t, std::unique_ptr<help::HelpTopic>> topics;
    topics[3] = MakeTopic({{true, "Three\r\r"}, {true, "See ten.\r"}}, {{10, 12, 3}});
    topics[10] = MakeTopic({{false, "Ten\r"}});
    return BuildHelpFileBytes(topics);
}
