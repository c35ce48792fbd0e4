// The clock shows two-digit fields; both gadgets take what they show from
// their source only when asked to update.
#include <gtest/gtest.h>

#include "tv/gadgets/gadgets.h"

namespace {

using namespace tv;

TEST(ClockView, TwoDigitsEachWithLeadingZeros) {
    TimeOfDay now{7, 5, 9};
    TClockView clock(TRect(71, 0, 80, 1), [&] { return now; });
    EXPECT_EQ(clock.Shown(), "07:05:09");
    now = {23, 59, 0};
    EXPECT_EQ(clock.Shown(), "07:05:09");
    clock.Update();
    EXPECT_EQ(clock.Shown(), "23:59:00");
}

TEST(HeapView, FollowsTheSourceOnUpdate) {
    uint64_t free = 123456;
    THeapView heap(TRect(70, 24, 79, 25), [&] { return free; });
    EXPECT_EQ(heap.Shown(), 123456u);
    free = 99;
    heap.Update();
    EXPECT_EQ(heap.Shown(), 99u);
}

}  // namespace
