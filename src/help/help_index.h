// The reference file's index: help context numbers in ascending order and the
// file position of each one's topic.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tv/streams/stream.h"

namespace help {

class HelpIndex : public tv::TStreamable {
public:
    HelpIndex() = default;  // empty: no entries, no arrays

    // Reads an index record. A record that claims more than the stream holds,
    // or more entries in use than it has elements, leaves the stream in its
    // error state and the index empty.
    static std::unique_ptr<HelpIndex> Load(tv::TStream& s);
    void Store(tv::TStream& s) const override;

    // The slot of context c, or of the next higher stored context, or
    // EntryCount when none is higher (binary search over signed 16-bit
    // bounds).
    uint16_t SearchContext(uint16_t c) const;
    // The position stored in c's slot; 0 (no topic) for a slot without an
    // element.
    int32_t TopicPosition(uint16_t c) const;

    // Adds an entry in context order, growing the arrays by one spare
    // element's worth as needed.
    void Add(uint16_t context, int32_t position);

    uint16_t Capacity() const { return uint16_t(ContextNumbers.size()); }

    uint16_t EntryCount = 0;
    std::vector<uint16_t> ContextNumbers;  // Capacity elements
    std::vector<int32_t> TopicPositions;   // Capacity elements
};

}  // namespace help
