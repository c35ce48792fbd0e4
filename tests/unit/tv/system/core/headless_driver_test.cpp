/*
 * Drives the in-memory screen driver from both of its sides. Frames go in through present, which
 * clips them to the screen, counts the cells that differ from the last frame and keeps the result
 * for the text and attribute queries. Input is scripted beforehand by chained calls and handed out
 * by poll, one step at a time. The clock is part of that script: time passes while poll waits, so
 * no test really sleeps. When the script runs out, poll throws HeadlessScriptEnd.
 */
#include "tv/system/core/headless_driver.h"

#include <gtest/gtest.h>

#include <vector>

#include "text/cp866.h"

namespace tv {
namespace {

using namespace text::literals;

// Makes one cell of each byte, so the text must already be CP866; in UTF-8 a box character would
// fill three cells.
std::vector<Cell> Row(std::string_view cp866, uint8_t attr) {
    std::vector<Cell> cells;
    for (char c : cp866) cells.push_back({uint8_t(c), attr});
    return cells;
}

TEST(HeadlessDriver, ScreenTextAndAttributes) {
    HeadlessDriver d({6, 2});
    std::vector<Cell> frame = Row("╔═Я═╗ ab    "_cp, 0x1E);
    // Rows lie one after another in the frame, so with a width of 6 index 7 is column 1 of row 1.
    frame[7].attr = 0x70;
    d.present(frame.data(), 6, 2);
    EXPECT_EQ(d.rowText(0), "╔═Я═╗ ");
    EXPECT_EQ(d.rowText(1), "ab    ");
    // The text of the whole screen drops the blanks at the end of each row, which rowText keeps.
    EXPECT_EQ(d.screenText(), "╔═Я═╗\nab");
    EXPECT_EQ(d.cell(2, 0).ch, 0x9F);
    EXPECT_EQ(d.attrAt(0, 0), 0x1E);
    EXPECT_EQ(d.attrAt(1, 1), 0x70);
    EXPECT_EQ(d.cell(99, 99), Cell{});  // outside: a blank, not a crash
}

TEST(HeadlessDriver, CountsOnlyChangedCells) {
    HeadlessDriver d({4, 1});
    std::vector<Cell> frame = Row("abcd", 0x07);
    d.present(frame.data(), 4, 1);
    EXPECT_EQ(d.cellsChangedByLastPresent(), 4u);
    d.present(frame.data(), 4, 1);
    EXPECT_EQ(d.cellsChangedByLastPresent(), 0u);
    // The character stays the same; a new attribute alone makes a cell count as changed.
    frame[2].attr = 0x17;
    d.present(frame.data(), 4, 1);
    EXPECT_EQ(d.cellsChangedByLastPresent(), 1u);
    EXPECT_EQ(d.presentCount(), 3);
    // The total adds up the three frames: 4 + 0 + 1.
    EXPECT_EQ(d.cellsChangedTotal(), 5u);
}

TEST(HeadlessDriver, ScriptDeliversInOrderThenEnds) {
    HeadlessDriver d({80, 25});
    // The -1 tells a callback that never ran from one that ran before the first frame, which
    // stores 0.
    int seenAtCallback = -1;
    d.key(kbF1).type("яA\r").mouseDown({3, 4}).mouseUp({3, 4}).wheel({1, 1}, mwDown).run([&] {
        seenAtCallback = d.presentCount();
    });
    std::vector<TEvent> got;
    TEvent ev;
    EXPECT_THROW(
        {
            for (;;) {
                ASSERT_EQ(d.poll(ev, 500), PollResult::Event);
                got.push_back(ev);
            }
        },
        HeadlessScriptEnd);
    // The three typed characters and four other input calls make seven; the callback runs inside
    // poll and gives no event.
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[0].keyDown.keyCode, kbF1);
    EXPECT_EQ(got[1].keyDown.keyCode, 0xEF);  // я in CP866
    EXPECT_EQ(got[2].keyDown.keyCode, 0x1E41);
    EXPECT_EQ(got[3].keyDown.keyCode, kbEnter);
    EXPECT_EQ(got[4].what, evMouseDown);
    EXPECT_EQ(got[4].mouse.where, (TPoint{3, 4}));
    EXPECT_EQ(got[4].mouse.buttons, mbLeftButton);
    EXPECT_EQ(got[5].what, evMouseUp);
    EXPECT_EQ(got[6].what, evMouseWheel);
    EXPECT_EQ(got[6].mouse.wheel, mwDown);
    EXPECT_EQ(seenAtCallback, 0);
}

TEST(HeadlessDriver, ClockMovesOnlyThroughTimeoutPolls) {
    HeadlessDriver d;
    d.advance(1200).key(kbEsc);
    TEvent ev;
    // The pause of 1200 ms is used up in waits of 500, 500 and 200. The third poll returns early
    // with the key, so the clock stops at 1200 and not at 1500.
    EXPECT_EQ(d.poll(ev, 500), PollResult::Timeout);
    EXPECT_EQ(d.nowMs(), 500u);
    EXPECT_EQ(d.poll(ev, 500), PollResult::Timeout);
    EXPECT_EQ(d.nowMs(), 1000u);
    // The rest of the pause passes within this wait; then the key arrives.
    EXPECT_EQ(d.poll(ev, 500), PollResult::Event);
    EXPECT_EQ(d.nowMs(), 1200u);
    EXPECT_EQ(ev.keyDown.keyCode, kbEsc);
}

TEST(HeadlessDriver, ResizeCursorAndSuspension) {
    HeadlessDriver d({80, 25});
    d.resize({120, 40});
    TEvent ev;
    // The new size is a step of the script too: it takes effect when poll reports it, not when
    // resize is called.
    EXPECT_EQ(d.size(), (TPoint{80, 25}));
    EXPECT_EQ(d.poll(ev, 0), PollResult::Resized);
    EXPECT_EQ(d.size(), (TPoint{120, 40}));
    EXPECT_EQ(d.rowText(39).size(), 120u);

    d.setCursor({5, 6}, CursorShape::Block);
    EXPECT_EQ(d.cursorPosition(), (TPoint{5, 6}));
    EXPECT_EQ(d.cursorShape(), CursorShape::Block);

    d.suspend();
    EXPECT_TRUE(d.suspended());
    d.resume();
    EXPECT_FALSE(d.suspended());
    EXPECT_EQ(d.suspendCount(), 1);
    EXPECT_EQ(d.resumeCount(), 1);
    d.setDisplayMode(DisplayMode::Monochrome);
    EXPECT_EQ(d.displayMode(), DisplayMode::Monochrome);
}

TEST(HeadlessDriver, FrameOfAnotherSizeIsClipped) {
    HeadlessDriver d({3, 1});
    std::vector<Cell> wide = Row("abcdef", 0x07);
    // The rows of this frame are 6 cells wide and the screen 3, so the cells past the right edge
    // are dropped.
    d.present(wide.data(), 6, 1);
    EXPECT_EQ(d.rowText(0), "abc");
    std::vector<Cell> narrow = Row("z", 0x07);
    // A frame smaller than the screen replaces only the cells it covers; "bc" stays from the frame
    // before.
    d.present(narrow.data(), 1, 1);
    EXPECT_EQ(d.rowText(0), "zbc");
}

}  // namespace
}  // namespace tv
