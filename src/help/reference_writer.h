// Writing a whole reference file: the header, the stored topics and the
// index that finds them. The help compiler writes the shipped reference
// with it, so the layout that HelpFile reads is written in one place.
#pragma once

#include <cstdint>
#include <vector>

#include "help/help_topic.h"
#include "tv/streams/stream.h"

namespace help {

struct ReferenceEntry {
    uint16_t Context = 0;
    const HelpTopic* Topic = nullptr;
};

// Writes, from the start of an empty stream, the topics in the given order,
// then the index with one spare slot (so that a context above the highest
// finds no topic), then the header. The caller tests the stream's status.
void StoreReference(tv::TStream& s, const std::vector<ReferenceEntry>& topics);

}  // namespace help
