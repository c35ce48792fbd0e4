// Reference files made in memory, laid out as the help compiler lays them out.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "help/help_file.h"
#include "help/help_types.h"
#include "help/reference_writer.h"
#include "topic_fixtures.h"
#include "tv/streams/stream_memory.h"

// Topics by context number; the index gets one spare slot.
inline std::string BuildHelpFileBytes(const std::map<uint16_t, std::unique_ptr<help::HelpTopic>>& topics) {
    std::vector<help::ReferenceEntry> entries;
    for (const auto& [context, topic] : topics) entries.push_back({context, topic.get()});
    tv::TMemoryStream s;
    help::StoreReference(s, entries);
    return s.Bytes();
}

// Two topics: 3 with two paragraphs and a cross-reference to 10, and 10.
inline std::string SmallHelpFileBytes() {
    std::map<uint16_t, std::unique_ptr<help::HelpTopic>> topics;
    topics[3] = MakeTopic({{true, "Three\r\r"}, {true, "See ten.\r"}}, {{10, 12, 3}});
    topics[10] = MakeTopic({{false, "Ten\r"}});
    return BuildHelpFileBytes(topics);
}
