/*
 * Puts plain windows on a desktop and checks where tiling and cascading place them, what happens
 * when they do not fit, and how commands change their order. The layout tests call a desktop
 * directly and count its error calls; the command tests go through a whole program and its message
 * handling. The helper gives windows front to back while tiling fills the grid from the back, so
 * the index order matters in each check.
 */
#include <gtest/gtest.h>

#include <vector>

#include "program_fixture.h"
#include "tv/app/desktop.h"
#include "tv/base/commands.h"
#include "tv/views/window.h"

namespace tv {
namespace {

class CountingDesktop : public TDesktop {
public:
    using TDesktop::TDesktop;
    // Counting the call lets a test tell a refused layout from one that merely changed nothing.
    void TileError() override { ++errors; }
    int errors = 0;
};

// Windows inserted back to front; returns them front to back.
std::vector<TWindow*> AddWindows(TDesktop& d, int n) {
    std::vector<TWindow*> frontToBack;
    for (int i = 0; i < n; ++i) {
        auto* w = new TWindow(TRect(0, 0, 20, 8), "", wnNoNumber);
        // Tiling passes over windows without this flag, as the test that clears it again shows.
        w->Options |= ofTileable;
        d.Insert(w);
        // Each inserted window lands in front of the earlier ones, so it goes to the head of the
        // list: inserting a, b, c returns c, b, a.
        frontToBack.insert(frontToBack.begin(), w);
    }
    return frontToBack;
}

// Tiles fill a column downwards before the next one starts, and the last columns take the surplus:
// five windows make a column of two and a column of three. Row edges are fractions of the full
// height rounded down, so 23 rows in three parts break at 7 and 15 and leave no gap.
TEST(DesktopTile, MostSquareGridWithTheBackWindowFirst) {
    struct Case {
        TRect area;
        int windows;
        std::vector<TRect> backToFront;
    } cases[] = {
        {{0, 0, 80, 23}, 1, {{0, 0, 80, 23}}},
        {{0, 0, 80, 23}, 2, {{0, 0, 80, 11}, {0, 11, 80, 23}}},
        {{0, 0, 80, 23}, 4, {{0, 0, 40, 11}, {0, 11, 40, 23}, {40, 0, 80, 11}, {40, 11, 80, 23}}},
        {{0, 0, 80, 23},
         5,
         {{0, 0, 40, 11}, {0, 11, 40, 23}, {40, 0, 80, 7}, {40, 7, 80, 15}, {40, 15, 80, 23}}},
        {{0, 0, 132, 41}, 3, {{0, 0, 132, 13}, {0, 13, 132, 27}, {0, 27, 132, 41}}},
    };
    for (const Case& c : cases) {
        CountingDesktop d(c.area);
        auto windows = AddWindows(d, c.windows);
        d.Tile(d.GetExtent());
        for (int i = 0; i < c.windows; ++i)
            EXPECT_EQ(windows[std::size_t(c.windows - 1 - i)]->GetBounds(), c.backToFront[std::size_t(i)])
                << c.windows << " windows, tile " << i;
        EXPECT_EQ(d.errors, 0);
    }
}

TEST(DesktopTile, SkipsHiddenAndUntileableWindowsAndReportsNoRoom) {
    CountingDesktop d(TRect(0, 0, 80, 23));
    auto windows = AddWindows(d, 3);
    windows[0]->Hide();
    windows[1]->Options &= uint16_t(~ofTileable);
    d.Tile(d.GetExtent());
    EXPECT_EQ(windows[2]->GetBounds(), TRect(0, 0, 80, 23));  // alone in the grid
    EXPECT_EQ(windows[1]->GetBounds(), TRect(0, 0, 20, 8));

    // Four windows need two columns, as in the table above, and one column can't be divided. The
    // error is reported once and the windows keep their old bounds.
    CountingDesktop narrow(TRect(0, 0, 1, 23));
    auto four = AddWindows(narrow, 4);
    narrow.Tile(narrow.GetExtent());
    EXPECT_EQ(narrow.errors, 1);
    EXPECT_EQ(four[0]->GetBounds(), TRect(0, 0, 20, 8));
}

TEST(DesktopCascade, EachWindowOneRowAndColumnFurtherIn) {
    CountingDesktop d(TRect(0, 0, 80, 23));
    auto windows = AddWindows(d, 3);
    d.Cascade(d.GetExtent());
    // Only the upper left corner moves, by one step for each window behind; the lower right corner
    // stays at the desktop's.
    EXPECT_EQ(windows[0]->GetBounds(), TRect(2, 2, 80, 23));  // the front one
    EXPECT_EQ(windows[1]->GetBounds(), TRect(1, 1, 80, 23));
    EXPECT_EQ(windows[2]->GetBounds(), TRect(0, 0, 80, 23));
    EXPECT_EQ(d.errors, 0);

    CountingDesktop small(TRect(0, 0, 17, 23));
    AddWindows(small, 3);
    small.Cascade(small.GetExtent());
    EXPECT_EQ(small.errors, 1);  // 16 columns do not fit beside 3 steps
}

class DesktopCommands : public testing::ProgramTest {};

TEST_F(DesktopCommands, NextBringsTheBackWindowForwardAndPrevSendsTheFrontOneBack) {
    auto windows = AddWindows(*TProgram::DeskTop, 3);  // front to back: c b a
    TWindow *c = windows[0], *b = windows[1], *a = windows[2];
    ASSERT_EQ(TProgram::DeskTop->Current, c);
    // The order goes from c b a to a c b, and the next command turns it back into c b a.
    Message(TProgram::DeskTop, evCommand, cmNext, nullptr);
    EXPECT_EQ(TProgram::DeskTop->Current, a);
    EXPECT_EQ(TProgram::DeskTop->First(), a);
    Message(TProgram::DeskTop, evCommand, cmPrev, nullptr);
    EXPECT_EQ(TProgram::DeskTop->Current, c);
    // The window sent back stops just in front of the background, which has to stay behind all
    // windows.
    EXPECT_EQ(a->NextView(), TProgram::DeskTop->Background);
    EXPECT_EQ(c->NextView(), b);
}

TEST_F(DesktopCommands, TheApplicationTilesAndCascadesTheDesktop) {
    auto windows = AddWindows(*TProgram::DeskTop, 2);
    // Sent to the application and not to the desktop, so this also covers the way from one to the
    // other.
    Message(&app, evCommand, cmTile, nullptr);
    EXPECT_EQ(windows[1]->GetBounds(), TRect(0, 0, 80, 11));
    Message(&app, evCommand, cmCascade, nullptr);
    EXPECT_EQ(windows[0]->GetBounds(), TRect(1, 1, 80, 23));
}

TEST_F(DesktopCommands, TheBackgroundFillsTheDesktopWithItsPattern) {
    TProgram::DeskTop->Background->Pattern = 0xDB;
    Paint();
    // The desktop takes screen rows 1 to 23; rows 0 and 24 lie outside it. The first and last
    // columns show that the pattern reaches both edges.
    for (int y = 1; y < 24; ++y) {
        EXPECT_EQ(driver.cell(0, y).ch, 0xDB);
        EXPECT_EQ(driver.cell(79, y).ch, 0xDB);
        EXPECT_EQ(driver.attrAt(40, y), 0x71);
    }
}

}  // namespace
}  // namespace tv
