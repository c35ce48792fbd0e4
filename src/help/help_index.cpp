/*
 * Keeps contexts and topic positions in two parallel arrays whose first EntryCount slots are in
 * use and sorted by context; the slots after them are spare. Load and Store carry the spare slots
 * too, all contexts first and then all positions, and Add fills them before it grows the arrays.
 * Lookups rest on that order, so both arrays must change together.
 */
#include "help/help_index.h"

#include <algorithm>

namespace help {

std::unique_ptr<HelpIndex> HelpIndex::Load(tv::TStream& s) {
    auto index = std::make_unique<HelpIndex>();
    uint16_t entryCount = s.ReadU16();
    uint16_t capacity = s.ReadU16();
    // An element takes 6 bytes, 2 of context and 4 of position, so a capacity of 3 needs 18.
    // Testing this first keeps a false count from causing a large allocation.
    if (capacity == 0 || !s.CanRead(std::size_t(capacity) * 6)) {
        if (entryCount > 0) s.Error(tv::stReadError, 0);
        return index;
    }
    if (entryCount > capacity) {
        s.Error(tv::stReadError, 0);
        return index;
    }
    // One read for the whole record: an unbuffered file stream pays a system
    // call per read.
    std::vector<uint8_t> bytes(std::size_t(capacity) * 6);
    s.Read(bytes.data(), bytes.size());
    index->ContextNumbers.resize(capacity);
    index->TopicPositions.resize(capacity);
    const uint8_t* p = bytes.data();
    for (uint16_t& c : index->ContextNumbers) {
        c = uint16_t(p[0] | p[1] << 8);
        p += 2;
    }
    for (int32_t& position : index->TopicPositions) {
        position = int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
        p += 4;
    }
    index->EntryCount = entryCount;
    return index;
}

void HelpIndex::Store(tv::TStream& s) const {
    s.WriteU16(EntryCount);
    s.WriteU16(Capacity());
    for (uint16_t c : ContextNumbers) s.WriteU16(c);
    for (int32_t p : TopicPositions) s.WriteI32(p);
}

uint16_t HelpIndex::SearchContext(uint16_t c) const {
    if (EntryCount == 0) return 0;
    int lo = 0;
    int hi = int16_t(EntryCount - 1);
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        // With contexts 10, 20, 30, a search for 20 hits slot 1 and returns it; 25 moves lo to 2,
        // the slot of 30.
        if (ContextNumbers[std::size_t(mid)] < c) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (ContextNumbers[std::size_t(mid)] == c) lo = mid;
        }
    }
    return uint16_t(lo);
}

int32_t HelpIndex::TopicPosition(uint16_t c) const {
    uint16_t slot = SearchContext(c);
    return slot < TopicPositions.size() ? TopicPositions[slot] : 0;
}

void HelpIndex::Add(uint16_t context, int32_t position) {
    auto end = ContextNumbers.begin() + EntryCount;
    auto at = std::upper_bound(ContextNumbers.begin(), end, context);
    std::size_t slot = std::size_t(at - ContextNumbers.begin());
    // slot is an index because growing can invalidate the iterators above.
    if (EntryCount == Capacity()) {
        ContextNumbers.push_back(0);
        TopicPositions.push_back(0);
    }
    // Copying from the back keeps the overlapping shift from overwriting entries not yet moved:
    // adding 20 to 10, 30 moves 30 to slot 2 and frees slot 1.
    std::copy_backward(ContextNumbers.begin() + long(slot), ContextNumbers.begin() + EntryCount,
                       ContextNumbers.begin() + EntryCount + 1);
    std::copy_backward(TopicPositions.begin() + long(slot), TopicPositions.begin() + EntryCount,
                       TopicPositions.begin() + EntryCount + 1);
    ContextNumbers[slot] = context;
    TopicPositions[slot] = position;
    ++EntryCount;
}

}  // namespace help
