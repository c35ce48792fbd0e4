/*
 * Checks scroll bars alone, then a scroller tied to two bars inside a window. The bars hold the
 * position: a change of value is broadcast, and the scroller's Delta follows it. The window tests
 * drive this through method calls, keys, mouse and wheel, and read back Value, Delta or the
 * painted cells.
 */
#include <gtest/gtest.h>

#include "program_fixture.h"
#include "tv/base/commands.h"
#include "tv/views/scroll_bar.h"
#include "tv/views/scroller.h"
#include "tv/views/window.h"

namespace tv {
namespace {

// Counts what its scroll bars tell it.
class Listener : public TView {
public:
    Listener() : TView(TRect(0, 0, 0, 0)) { EventMask = evBroadcast; }
    // The mask lets in broadcasts alone, so message is the valid part of the event; the comparison
    // adds 0 or 1.
    void HandleEvent(TEvent& e) override { changes += e.message.command == cmScrollBarChanged; }
    int changes = 0;
};

TEST(ScrollBarParams, ValueIsKeptInRangeAndOnlyAChangeIsAnnounced) {
    TGroup owner(TRect(0, 0, 40, 20));
    auto* listener = new Listener;
    auto* bar = new TScrollBar(TRect(0, 0, 1, 10));
    owner.Insert(listener);
    owner.Insert(bar);
    // 50 is cut to the maximum 20, which is one change from the initial value. Repeating the call
    // with 20 announces nothing.
    bar->SetParams(50, 0, 20, 9, 1);
    EXPECT_EQ(bar->Value, 20);
    EXPECT_EQ(listener->changes, 1);
    bar->SetParams(20, 0, 20, 9, 1);
    EXPECT_EQ(listener->changes, 1);
    // The maximum is raised to the minimum, and the value drops from 20 to 5. That is the second
    // announcement; SetValue(-3) ends at 5 again and adds none.
    bar->SetRange(5, 2);  // max below min
    EXPECT_EQ(bar->Min, 5);
    EXPECT_EQ(bar->Max, 5);
    EXPECT_EQ(bar->Value, 5);
    bar->SetValue(-3);
    EXPECT_EQ(bar->Value, 5);
    EXPECT_EQ(listener->changes, 2);
}

TEST(ScrollBarParams, OrientationAndGrowModeFollowTheShape) {
    // A width of one makes a bar vertical. Steps towards the top are negative.
    TScrollBar vertical(TRect(0, 0, 1, 10));
    TScrollBar horizontal(TRect(0, 0, 10, 1));
    EXPECT_EQ(vertical.GrowMode, gfGrowLoX | gfGrowHiX | gfGrowHiY);
    EXPECT_EQ(horizontal.GrowMode, gfGrowLoY | gfGrowHiX | gfGrowHiY);
    EXPECT_EQ(vertical.ScrollStep(TScrollBar::sbDownArrow), 1);
    vertical.SetStep(9, 2);
    EXPECT_EQ(vertical.ScrollStep(TScrollBar::sbUpArrow), -2);
    EXPECT_EQ(vertical.ScrollStep(TScrollBar::sbPageDown), 9);
    EXPECT_EQ(vertical.ScrollStep(TScrollBar::sbPageUp), -9);
}

// The limits are set once the window is inserted. With a 28 x 10 view on 100 x 50 content, both
// bars have room to move.
class ScrollInWindow : public testing::ProgramTest {
protected:
    void SetUp() override {
        window = new TWindow(TRect(0, 0, 30, 12), "", wnNoNumber);  // screen rows 1-12
        hbar = window->StandardScrollBar(sbHorizontal | sbHandleKeyboard);
        vbar = window->StandardScrollBar(sbVertical | sbHandleKeyboard);
        scroller = new TScroller(TRect(1, 1, 29, 11), hbar, vbar);  // 28 x 10
        scroller->GrowMode = gfGrowHiX | gfGrowHiY;
        window->Insert(scroller);
        app.InsertWindow(window);
        scroller->SetLimit(100, 50);
    }
    TWindow* window;
    TScrollBar *hbar, *vbar;
    TScroller* scroller;
};

TEST_F(ScrollInWindow, SetLimitGivesTheBarsTheirRangesAndPageSteps) {
    // The maximum is the limit minus the view size: 100 - 28 = 72 and 50 - 10 = 40. A page is one
    // less than the view, 27 and 9, which leaves one line of overlap.
    EXPECT_EQ(hbar->Max, 72);
    EXPECT_EQ(vbar->Max, 40);
    EXPECT_EQ(hbar->PgStep, 27);
    EXPECT_EQ(vbar->PgStep, 9);
    scroller->SetLimit(10, 5);  // smaller than the view
    EXPECT_EQ(hbar->Max, 0);
    EXPECT_EQ(vbar->Max, 0);
}

TEST_F(ScrollInWindow, DeltaFollowsTheBarsAndScrollToIsClamped) {
    scroller->ScrollTo(5, 7);
    EXPECT_EQ(scroller->Delta, (TPoint{5, 7}));
    vbar->SetValue(12);
    EXPECT_EQ(scroller->Delta, (TPoint{5, 12}));
    scroller->ScrollTo(500, -4);
    EXPECT_EQ(scroller->Delta, (TPoint{72, 0}));
    scroller->ScrollTo(30, 40);
    scroller->SetLimit(100, 20);  // the range shrinks under the offset
    // The new maximum is 20 - 10 = 10, so the row offset falls from 40 to 10 while the column
    // stays.
    EXPECT_EQ(scroller->Delta, (TPoint{30, 10}));
}

TEST_F(ScrollInWindow, ResizingTheScrollerAppliesTheLimitAgain) {
    scroller->ScrollTo(0, 40);
    window->Zoom();  // 80 x 23: the scroller grows to 78 x 21
    EXPECT_EQ(scroller->Size, (TPoint{78, 21}));
    // The larger view leaves 50 - 21 = 29 rows and 100 - 78 = 22 columns to scroll, which pulls
    // the old offset of 40 back to 29.
    EXPECT_EQ(vbar->Max, 29);
    EXPECT_EQ(hbar->Max, 22);
    EXPECT_EQ(scroller->Delta.Y, 29);
}

TEST_F(ScrollInWindow, KeysTheScrollerLeavesMoveTheBars) {
    struct Case {
        uint16_t key;
        TPoint delta;
    } cases[] = {
        {kbDown, {10, 21}},    {kbUp, {10, 19}},       {kbPgDn, {10, 29}},  {kbPgUp, {10, 11}},
        {kbCtrlPgDn, {10, 40}}, {kbCtrlPgUp, {10, 0}}, {kbRight, {11, 20}}, {kbLeft, {9, 20}},
        {kbCtrlRight, {37, 20}}, {kbCtrlLeft, {0, 20}}, {kbEnd, {72, 20}},   {kbHome, {0, 20}},
    };
    for (const Case& c : cases) {
        // Each key starts again from (10, 20). Ctrl+Right adds a page, 10 + 27 = 37, while
        // Ctrl+Left would give -17 and stops at 0.
        scroller->ScrollTo(10, 20);
        driver.key(c.key);
        Run();
        EXPECT_EQ(scroller->Delta, c.delta) << std::hex << c.key;
    }
}

TEST_F(ScrollInWindow, BarsAreDrawnWithArrowsPageAreaAndIndicator) {
    vbar->SetValue(0);
    Paint();
    // The vertical bar is column 29, rows 1-10 of the window: screen rows 2-11.
    EXPECT_EQ(driver.cell(29, 2).ch, 0x1E);
    EXPECT_EQ(driver.cell(29, 3).ch, 0xFE);
    EXPECT_EQ(driver.cell(29, 4).ch, 0xB1);
    EXPECT_EQ(driver.cell(29, 11).ch, 0x1F);
    EXPECT_EQ(driver.attrAt(29, 2), 0x31);
    EXPECT_EQ(driver.attrAt(29, 4), 0x31);
    vbar->SetValue(40);
    Paint();
    EXPECT_EQ(driver.cell(29, 10).ch, 0xFE);  // the end of the range
    EXPECT_EQ(driver.cell(2, 12).ch, 0x11);   // the horizontal bar's arrows
    EXPECT_EQ(driver.cell(27, 12).ch, 0x10);
    scroller->SetLimit(10, 5);
    Paint();
    EXPECT_EQ(driver.cell(29, 5).ch, 0xB2);  // nothing to scroll
}

TEST_F(ScrollInWindow, MouseOnArrowsPagesAndIndicator) {
    // Down arrow at screen (29, 11): one step per press and per repeat.
    driver.mouseDown({29, 11}).mouseUp({29, 11});
    driver.run([&] { EXPECT_EQ(vbar->Value, 1); });
    // Holding the button just past eight ticks yields one repeat, so the value goes from 1 to 3.
    driver.advance(1000).mouseDown({29, 11}).advance(TEventSource::TicksToMs(8) + 1).mouseUp({29, 11});
    driver.run([&] { EXPECT_EQ(vbar->Value, 3); });  // the press and one repeat
    // The page area below the indicator.
    driver.advance(1000).mouseDown({29, 9}).mouseUp({29, 9});
    // A page of 9 is added to 3.
    driver.run([&] { EXPECT_EQ(vbar->Value, 12); });
    // Drag the indicator to the middle cell of the page area (cell 5 of 1..8).
    driver.advance(1000).mouseDown({29, 2 + 3}).mouseMove({29, 2 + 5}, mbLeftButton).mouseUp({29, 2 + 5});
    Run();
    // Cell 5 is 4 steps along the 7 between cells 1 and 8. 4 * 40 / 7 is 22.86, and adding 3
    // before dividing rounds it to 23.
    EXPECT_EQ(vbar->Value, (4 * 40 + 3) / 7);
}

TEST_F(ScrollInWindow, TheWheelScrollsThreeLines) {
    // Two turns down and one up leave 3 + 3 - 3 = 3. The last one happens over the vertical bar,
    // so the wheel has to work there too.
    driver.wheel({10, 5}, mwDown).wheel({10, 5}, mwDown).wheel({29, 6}, mwUp);
    Run();
    EXPECT_EQ(scroller->Delta.Y, 3);
}

TEST_F(ScrollInWindow, BarsShowOnlyWhileTheScrollerIsSelectedInAnActiveWindow) {
    EXPECT_TRUE(vbar->GetState(sfVisible));
    auto* other = new TWindow(TRect(40, 0, 70, 10), "", wnNoNumber);
    app.InsertWindow(other);
    EXPECT_FALSE(vbar->GetState(sfVisible));
    EXPECT_FALSE(hbar->GetState(sfVisible));
    // Selecting the first window again has to bring its bars back.
    window->Select();
    EXPECT_TRUE(vbar->GetState(sfVisible));
}

}  // namespace
}  // namespace tv
