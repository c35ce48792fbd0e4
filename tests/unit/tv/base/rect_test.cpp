/*
 * Checks the arithmetic of TRect and the membership rules of TCommandSet. A rectangle includes its
 * near edges and excludes its far ones, so its size is the plain difference of the corners.
 */
#include <gtest/gtest.h>

#include "tv/base/command_set.h"
#include "tv/base/rect.h"

namespace tv {
namespace {

TEST(Rect, IntersectUnionMoveGrow) {
    TRect a(0, 0, 10, 5);
    a.Intersect(TRect(5, 2, 20, 20));
    EXPECT_EQ(a, TRect(5, 2, 10, 5));
    // A union covers the gap between the two as well, not just their cells.
    a.Union(TRect(0, 0, 1, 1));
    EXPECT_EQ(a, TRect(0, 0, 10, 5));
    a.Move(3, -1);
    EXPECT_EQ(a, TRect(3, -1, 13, 4));
    // Both corners move outwards: 3 - 1, -1 - 2, 13 + 1 and 4 + 2.
    a.Grow(1, 2);
    EXPECT_EQ(a, TRect(2, -3, 14, 6));
}

TEST(Rect, DisjointIntersectionIsEmpty) {
    TRect a(0, 0, 4, 4);
    // They share the edge x = 4 but no cell, so the width left is 0.
    a.Intersect(TRect(4, 0, 8, 4));
    EXPECT_TRUE(a.Empty());
    EXPECT_TRUE(TRect(2, 2, 2, 5).Empty());
    EXPECT_FALSE(TRect(2, 2, 3, 3).Empty());
}

TEST(Rect, ContainsExcludesTheFarEdges) {
    const TRect r(1, 1, 3, 3);
    EXPECT_TRUE(r.Contains({1, 1}));
    EXPECT_TRUE(r.Contains({2, 2}));
    EXPECT_FALSE(r.Contains({3, 2}));
    EXPECT_FALSE(r.Contains({2, 3}));
    EXPECT_FALSE(r.Contains({0, 1}));
}

TEST(CommandSet, EnableDisableAndCodesAbove255) {
    TCommandSet s;
    EXPECT_TRUE(s.IsEmpty());
    s.Enable(25);
    s.Enable(TCommandSet{1, 2, 3});
    EXPECT_TRUE(s.Has(25) && s.Has(2));
    EXPECT_FALSE(s.Has(24));
    s.Disable(TCommandSet{2, 25});
    EXPECT_FALSE(s.Has(2) || s.Has(25));
    EXPECT_TRUE(s.Has(1));
    s.Disable(1000);
    EXPECT_TRUE(s.Has(1000));  // high codes cannot be disabled
    EXPECT_TRUE(TCommandSet::All().Has(0) && TCommandSet::All().Has(255));
}

}  // namespace
}  // namespace tv
