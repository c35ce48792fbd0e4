/*
 * Checks how TEventSource turns scripted input into events: double clicks, swapped buttons,
 * repeats of a held button and timed waits. Each test first queues its script on the
 * HeadlessDriver and then pulls events through the source, which reads that same driver. Time is
 * the driver's own clock, moved on by the script and the waits, so limits can be checked to the
 * millisecond.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tv/app/event_source.h"
#include "tv/app/program.h"
#include "tv/system/core/headless_driver.h"

namespace tv {
namespace {

class EventSourceTest : public ::testing::Test {
protected:
    // Asks again on any result but Event, so the tests see real events and no empty turns.
    TEvent Next() {
        TEvent e;
        while (source.Wait(e, -1) != PollResult::Event) {
        }
        return e;
    }
    void TearDown() override {
        // These globals outlive the fixture, so they are put back for the next test.
        MouseReverse = false;
        DoubleDelay = 8;
        RepeatDelay = 8;
    }
    HeadlessDriver driver;
    TEventSource source{driver};
};

TEST_F(EventSourceTest, SecondPressWithinDoubleDelayIsADoubleClick) {
    // 8 ticks of 1/18.2 s are 439.56 ms.
    struct Case {
        uint64_t gapMs;
        bool isDouble;
    } cases[] = {{0, true}, {200, true}, {439, true}, {440, false}, {1000, false}};
    for (const Case& c : cases) {
        driver.advance(5000);  // forget earlier clicks
        driver.mouseDown({3, 3}).mouseUp({3, 3}).advance(c.gapMs).mouseDown({3, 3}).mouseUp({3, 3});
        // Each case yields press, release, press, release; the bare Next() calls drop the
        // releases.
        EXPECT_FALSE(Next().mouse.doubleClick);
        Next();
        EXPECT_EQ(Next().mouse.doubleClick, c.isDouble) << c.gapMs << " ms";
        Next();
    }
}

TEST_F(EventSourceTest, ADoubleClickNeedsTheSamePlaceAndButton) {
    driver.mouseDown({3, 3}).mouseUp({3, 3}).mouseDown({4, 3}).mouseUp({4, 3});
    // Pressed in the same cell as the press before it, so only the button differs.
    driver.mouseDown({4, 3}, mbRightButton).mouseUp({4, 3});
    Next();
    Next();
    EXPECT_FALSE(Next().mouse.doubleClick);  // moved
    Next();
    EXPECT_FALSE(Next().mouse.doubleClick);  // other button
}

TEST_F(EventSourceTest, AThirdQuickPressIsNotAnotherDouble) {
    for (int i = 0; i < 3; ++i) driver.mouseDown({1, 1}).mouseUp({1, 1});
    std::vector<bool> doubles;
    for (int i = 0; i < 3; ++i) {
        doubles.push_back(Next().mouse.doubleClick);
        Next();
    }
    // The second press completes the pair, so the third one starts a new count.
    EXPECT_EQ(doubles, (std::vector<bool>{false, true, false}));
}

TEST_F(EventSourceTest, MouseReverseSwapsLeftAndRight) {
    MouseReverse = true;
    driver.mouseDown({1, 1}, mbLeftButton).mouseUp({1, 1}).mouseDown({1, 1}, mbRightButton | mbMiddleButton);
    EXPECT_EQ(Next().mouse.buttons, mbRightButton);
    Next();
    EXPECT_EQ(Next().mouse.buttons, mbLeftButton | mbMiddleButton);
}

TEST_F(EventSourceTest, AHeldButtonRepeatsAfterRepeatDelayThenEveryTick) {
    driver.mouseDown({7, 2}).advance(1000).mouseUp({7, 2});
    EXPECT_EQ(Next().what, evMouseDown);
    std::vector<uint64_t> autoTimes;
    for (;;) {
        TEvent e = Next();
        if (e.what == evMouseUp) break;
        ASSERT_EQ(e.what, evMouseAuto);
        EXPECT_EQ(e.mouse.where, (TPoint{7, 2}));
        EXPECT_EQ(e.mouse.buttons, mbLeftButton);
        autoTimes.push_back(driver.nowMs());
    }
    // With the first repeat near 440 ms and one about every 55 ms after it, some 11 fit before the
    // release at 1000 ms.
    ASSERT_GE(autoTimes.size(), 10u);
    // The press comes at time 0, so the first time is the delay itself.
    EXPECT_EQ(autoTimes[0], TEventSource::TicksToMs(8));
    EXPECT_EQ(autoTimes[1] - autoTimes[0], TEventSource::TicksToMs(1));
    driver.advance(2000).key('a');
    EXPECT_EQ(Next().what, evKeyDown);  // no repeats once the button is up
    EXPECT_EQ(driver.actionsLeft(), 0u);
}

TEST_F(EventSourceTest, WaitsAsLongAsAskedOrUntilInput) {
    driver.advance(2000).key('a');
    TEvent e;
    EXPECT_EQ(source.Wait(e, 300), PollResult::Timeout);
    EXPECT_EQ(driver.nowMs(), 300u);
    EXPECT_EQ(e.what, evNothing);
    EXPECT_EQ(source.Wait(e, -1), PollResult::Event);
    EXPECT_EQ(driver.nowMs(), 2000u);
    EXPECT_EQ(e.keyDown.keyCode, 'a');
}

}  // namespace
}  // namespace tv
