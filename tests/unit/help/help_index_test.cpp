// The index: its record, the signed 16-bit binary search and the positions
// it gives, also where a slot holds no element.
#include <gtest/gtest.h>

#include "help/help_index.h"
#include "tv/streams/stream_memory.h"

namespace {

// Builds indexes by hand, searches them, and passes them through their stream record. A search
// gives the first slot whose context is not below the one asked for, and the topic position is
// whatever that slot holds, or 0 if the arrays end before it. The entry count may be smaller than
// the arrays, which leaves spare slots at the end that the search does not probe but can still
// land on.
std::unique_ptr<help::HelpIndex> IndexOf(std::vector<uint16_t> contexts, std::vector<int32_t> positions,
                                         uint16_t used) {
    auto index = std::make_unique<help::HelpIndex>();
    index->ContextNumbers = std::move(contexts);
    index->TopicPositions = std::move(positions);
    index->EntryCount = used;
    return index;
}

TEST(HelpIndexSearch, StoredContextsThreeTenAndThreeHundredTwo) {
    // Slot 3 is a spare element with a position of its own.
    auto index = IndexOf({3, 10, 302, 0}, {100, 200, 300, 400}, 3);
    struct {
        uint16_t Context;
        uint16_t Slot;
        int32_t Position;
    } cases[] = {{10, 1, 200}, {4, 1, 200}, {2, 0, 100}, {3, 0, 100}, {302, 2, 300},
                 {11, 2, 300}, {303, 3, 400}, {0xFFFF, 3, 400}, {0, 0, 100}};
    // Context 4 falls between 3 and 10 and gets slot 1, the next higher. 0xFFFF lands behind 302,
    // so contexts compare as unsigned; as -1 it would get slot 0.
    for (const auto& c : cases) {
        EXPECT_EQ(index->SearchContext(c.Context), c.Slot) << c.Context;
        EXPECT_EQ(index->TopicPosition(c.Context), c.Position) << c.Context;
    }
}

TEST(HelpIndexSearch, NoElementInTheSlotMeansNoTopic) {
    help::HelpIndex empty;
    EXPECT_EQ(empty.SearchContext(5), 0);
    EXPECT_EQ(empty.TopicPosition(5), 0);
    auto full = IndexOf({3, 10}, {100, 200}, 2);
    // Slot 2 is one past both arrays, as there is no spare element. The position lookup has to
    // check the array size, not just trust the slot.
    EXPECT_EQ(full->SearchContext(11), 2);
    EXPECT_EQ(full->TopicPosition(11), 0);
}

TEST(HelpIndexSearch, EqualEntriesGiveTheFirstOneTheProbesMeet) {
    auto index = IndexOf({5, 5, 5, 5, 5}, {1, 2, 3, 4, 5}, 5);
    // A search for the lowest equal slot would give 0 here.
    EXPECT_EQ(index->SearchContext(5), 2);  // the first probe, (0 + 4) / 2
}

TEST(HelpIndexSearch, EntryCountAbove32768CountsAsNegativeAndFindsSlotZero) {
    std::vector<uint16_t> contexts(40000);
    for (std::size_t i = 0; i < contexts.size(); ++i) contexts[i] = uint16_t(i);
    // As a signed 16-bit number 40000 is -25536, which leaves no range to probe. 32767 is the
    // largest count that still searches, and there each slot number equals its context.
    auto index = IndexOf(contexts, std::vector<int32_t>(40000, 7), 40000);
    EXPECT_EQ(index->SearchContext(30000), 0);
    auto below = IndexOf(contexts, std::vector<int32_t>(40000, 7), 32767);
    EXPECT_EQ(below->SearchContext(30000), 30000);
}

TEST(HelpIndexRecord, StoreWritesCountThenCapacityThenBothArrays) {
    auto index = IndexOf({3, 0x0102}, {12, -1}, 1);
    tv::TMemoryStream s;
    index->Store(s);
    // Count 1 but capacity 2: both arrays are written to their full capacity, spare slot included,
    // which makes 4 + 2 * 2 + 2 * 4 = 16 bytes. The length is passed because the literal contains
    // zero bytes.
    EXPECT_EQ(s.Bytes(), std::string("\x01\x00\x02\x00"
                                     "\x03\x00\x02\x01"
                                     "\x0C\x00\x00\x00\xFF\xFF\xFF\xFF",
                                     16));
    s.Seek(0);
    auto back = help::HelpIndex::Load(s);
    EXPECT_EQ(s.Status, tv::stOk);
    EXPECT_EQ(back->EntryCount, 1);
    EXPECT_EQ(back->ContextNumbers, index->ContextNumbers);
    EXPECT_EQ(back->TopicPositions, index->TopicPositions);
}

TEST(HelpIndexRecord, DamagedRecordsLeaveAnEmptyIndexAndAnError) {
    struct {
        const char* Name;
        std::string Bytes;
    } cases[] = {
        {"capacity beyond the stream", std::string("\x01\x00\xFF\x3F\x03\x00", 6)},
        {"entries beyond capacity", std::string("\x03\x00\x01\x00\x03\x00\x0C\x00\x00\x00", 10)},
        {"entries without capacity", std::string("\x01\x00\x00\x00", 4)},
        {"cut inside the counts", std::string("\x01", 1)},
    };
    // The first case claims 0x3FFF = 16383 slots of 6 bytes each with only 2 bytes left. Load
    // still returns an index that can be queried, so callers learn of the damage from the stream's
    // status.
    for (const auto& c : cases) {
        tv::TMemoryStream s(c.Bytes);
        auto index = help::HelpIndex::Load(s);
        EXPECT_NE(s.Status, tv::stOk) << c.Name;
        EXPECT_EQ(index->EntryCount, 0) << c.Name;
        EXPECT_EQ(index->TopicPosition(3), 0) << c.Name;
    }
}

TEST(HelpIndexBuild, AddKeepsContextsAscending) {
    help::HelpIndex index;
    index.Add(302, 3);
    index.Add(3, 1);
    index.Add(10, 2);
    // The binary search depends on this order, and each position has to move along with its
    // context.
    EXPECT_EQ(index.ContextNumbers, (std::vector<uint16_t>{3, 10, 302}));
    EXPECT_EQ(index.TopicPositions, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(index.EntryCount, 3);
}

}  // namespace
