/*
 * Checks how subviews are resized and placed when their owner changes, and how a view limits its
 * own size and converts coordinates. The grow tests insert views into a group, call ChangeBounds
 * on the group and compare the resulting bounds. The remaining tests call the view's own methods
 * directly.
 */
#include <gtest/gtest.h>

#include "tv/views/group.h"

namespace tv {
namespace {

TEST(GroupGrowMode, SubviewsFollowTheOwnersResize) {
    // The owner starts at 40 x 20, so 60 x 30 adds 20 columns and 10 rows. Without gfGrowRel a
    // flagged edge moves by that difference; with it, edges scale and round to nearest: top 5 * 30
    // / 20 = 7.5 becomes 8.
    struct Case {
        uint8_t growMode;
        TRect ownerAfter, expected;
    } cases[] = {
        {0, {0, 0, 60, 30}, {10, 5, 20, 10}},
        {gfGrowLoX | gfGrowHiX, {0, 0, 60, 30}, {30, 5, 40, 10}},
        {gfGrowHiX | gfGrowHiY, {0, 0, 60, 30}, {10, 5, 40, 20}},
        {gfGrowAll, {0, 0, 60, 30}, {30, 15, 40, 20}},
        {gfGrowLoY | gfGrowHiX | gfGrowHiY, {0, 0, 60, 30}, {10, 15, 40, 20}},
        {gfGrowAll | gfGrowRel, {0, 0, 60, 30}, {15, 8, 30, 15}},
        {gfGrowAll | gfGrowRel, {0, 0, 20, 10}, {5, 3, 10, 5}},
        // Shrinking past the view's far edge clamps its size at zero.
        {gfGrowHiX | gfGrowHiY, {0, 0, 5, 5}, {10, 5, 10, 5}},
    };
    for (const Case& c : cases) {
        TGroup owner(TRect(0, 0, 40, 20));
        auto* v = new TView(TRect(10, 5, 20, 10));
        v->GrowMode = c.growMode;
        owner.Insert(v);
        owner.ChangeBounds(c.ownerAfter);
        EXPECT_EQ(v->GetBounds(), c.expected) << "grow mode " << int(c.growMode);
        EXPECT_GE(v->Size.X, 0);
        EXPECT_GE(v->Size.Y, 0);
    }
}

// Scaling the window's left edge to width 1 gives 10 * 1 / 80 = 0, from which 10 cannot be
// recovered. The exact bounds therefore have to outlive the tiny sizes.
TEST(GroupGrowMode, ASpellAtATinySizeLosesNothing) {
    TGroup owner(TRect(0, 0, 80, 23));
    auto* window = new TView(TRect(10, 3, 40, 12));
    window->GrowMode = gfGrowAll | gfGrowRel;
    auto* gadget = new TView(TRect(71, 0, 80, 1));
    gadget->GrowMode = gfGrowLoX | gfGrowHiX;
    auto* background = new TView(TRect(0, 0, 80, 23));
    background->GrowMode = gfGrowHiX | gfGrowHiY;
    for (TView* v : {background, window, gadget}) owner.Insert(v);
    owner.ChangeBounds(TRect(0, 0, 1, 0));
    owner.ChangeBounds(TRect(0, 0, 3, 1));
    owner.ChangeBounds(TRect(0, 0, 80, 23));
    EXPECT_EQ(window->GetBounds(), TRect(10, 3, 40, 12));
    EXPECT_EQ(gadget->GetBounds(), TRect(71, 0, 80, 1));
    EXPECT_EQ(background->GetBounds(), TRect(0, 0, 80, 23));
}

// The first resize moves the view to x 20. MoveTo then sets x 2, and the next 10 columns must
// count from there, giving 12.
TEST(GroupGrowMode, AViewMovedBetweenResizesGrowsFromWhereItWasPut) {
    TGroup owner(TRect(0, 0, 40, 20));
    auto* v = new TView(TRect(10, 5, 20, 10));
    v->GrowMode = gfGrowLoX | gfGrowHiX;
    owner.Insert(v);
    owner.ChangeBounds(TRect(0, 0, 50, 20));
    v->MoveTo(2, 2);
    owner.ChangeBounds(TRect(0, 0, 60, 20));
    EXPECT_EQ(v->GetBounds(), TRect(12, 2, 22, 7));
}

// The old width and height are the divisors of relative growth, and both are zero here.
TEST(GroupGrowMode, RelativeGrowthFromAnEmptyOwnerDoesNotDivideByZero) {
    TGroup owner(TRect(0, 0, 0, 0));
    auto* v = new TView(TRect(0, 0, 0, 0));
    v->GrowMode = gfGrowAll | gfGrowRel;
    owner.Insert(v);
    owner.ChangeBounds(TRect(0, 0, 30, 10));
    EXPECT_GE(v->Size.X, 0);
}

TEST(ViewLocate, KeepsTheSizeWithinTheLimits) {
    class Limited : public TView {
    public:
        Limited() : TView(TRect(0, 0, 10, 5)) {}
        void SizeLimits(TPoint& min, TPoint& max) override {
            min = {4, 2};
            max = {20, 8};
        }
    };
    Limited v;
    // A 1 x 1 request is raised to the 4 x 2 minimum with the origin kept; GrowTo below is cut to
    // 20 x 8.
    v.Locate(TRect(1, 1, 2, 2));
    EXPECT_EQ(v.GetBounds(), TRect(1, 1, 5, 3));
    v.GrowTo(50, 50);
    EXPECT_EQ(v.GetBounds(), TRect(1, 1, 21, 9));
    v.MoveTo(-3, 4);
    EXPECT_EQ(v.GetBounds(), TRect(-3, 4, 17, 12));
}

TEST(ViewCoordinates, MakeLocalAndGlobalThroughTheOwners) {
    TGroup root(TRect(0, 0, 80, 25));
    auto* inner = new TGroup(TRect(10, 5, 50, 20));
    auto* v = new TView(TRect(3, 2, 8, 4));
    root.Insert(inner);
    inner->Insert(v);
    // Origins add up through the owners: x is 1 + 3 + 10 = 14 and y is 1 + 2 + 5 = 8.
    EXPECT_EQ(v->MakeGlobal({1, 1}), (TPoint{14, 8}));
    EXPECT_EQ(v->MakeLocal({14, 8}), (TPoint{1, 1}));
    EXPECT_TRUE(v->MouseInView({13, 7}));
    // The view covers global columns 13 to 17; the far edge is exclusive.
    EXPECT_FALSE(v->MouseInView({18, 7}));
}

}  // namespace
}  // namespace tv
