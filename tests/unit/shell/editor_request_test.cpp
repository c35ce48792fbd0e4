#include <gtest/gtest.h>

#include "shell/editor_request.h"

namespace shell {
namespace {

struct PromptCase {
    const char* name;
    tv::TPoint origin, size;
    int cursorRow;
    int top;  // desktop row of the box's first line
};

class ReplacePromptPlace : public ::testing::TestWithParam<PromptCase> {};

TEST_P(ReplacePromptPlace, KeepsClearOfTheCursorsRow) {
    const PromptCase& c = GetParam();
    const tv::TRect r = ReplacePromptRect(c.origin, c.size, c.cursorRow);
    EXPECT_EQ(r.A.Y, c.top);
    EXPECT_EQ(r.B.Y - r.A.Y, 7);
    EXPECT_EQ(r.B.X - r.A.X, 40);
    EXPECT_EQ(r.A.X, (c.size.X - 40) / 2);
}

// An 80 x 25 screen has its desktop on screen rows 1-23: the box stands on
// screen rows 2-8 (desktop 1-7) while the cursor is on row 11 or below,
// else on rows 15-21 (desktop 14-20).
INSTANTIATE_TEST_SUITE_P(
    Screens, ReplacePromptPlace,
    ::testing::Values(PromptCase{"ThirdScreenRowGoesDown", {0, 1}, {80, 23}, 3, 14},
                      PromptCase{"SecondRowBelowTheBoxGoesDown", {0, 1}, {80, 23}, 10, 14},
                      PromptCase{"JustBelowThatStaysUp", {0, 1}, {80, 23}, 11, 1},
                      PromptCase{"LastDesktopRowStaysUp", {0, 1}, {80, 23}, 23, 1},
                      PromptCase{"TallScreen", {0, 1}, {132, 39}, 5, 30},
                      PromptCase{"NarrowDesktopShiftsLeftTowardsZero", {0, 1}, {31, 12}, 20, 1},
                      PromptCase{"LowDesktopStillEndsTwoRowsAboveItsBottom", {0, 1}, {80, 9}, 2, 0}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace shell
