/*
 * Drives real windows inside a running program and checks the outcome on a simulated screen and in
 * the view tree. Keys, mouse events, resizes and callbacks are queued on driver, commands are put
 * into the application, and Run then works through them. The callbacks given to driver.run look at
 * the state part-way through the queue, between two inputs. Bounds are relative to the desktop,
 * which starts one row below the top of the screen, so a window's y is one less than its screen
 * row. Destruction is seen through flags that outlive the windows.
 */
#include <gtest/gtest.h>

#include "program_fixture.h"
#include "text/cp866.h"
#include "tv/base/commands.h"
#include "tv/views/window.h"

namespace tv {
namespace {

using testing::ProgramTest;
using namespace text::literals;

// Counts its own destruction and may refuse to close.
class TrackedWindow : public TWindow {
public:
    TrackedWindow(TRect r, int16_t number, bool& destroyed)
        : TWindow(r, "Test", number), destroyed_(destroyed) {}
    ~TrackedWindow() override { destroyed_ = true; }
    // Refuses cmClose alone, so clearing mayClose does not interfere with the other commands a
    // window may be asked about.
    bool Valid(uint16_t command) override { return command != cmClose || mayClose; }
    void HandleEvent(TEvent& event) override {
        if (event.what == evKeyDown && event.keyDown.keyCode == 'c') {
            ClearEvent(event);
            Close();  // frees this window: nothing of it may be touched afterwards
            return;
        }
        TWindow::HandleEvent(event);
    }
    bool mayClose = true;

private:
    bool& destroyed_;
};

// The windows still open are destroyed with the program, after the test's own
// members and locals: the flags they set must outlive it, so they live in a
// base that is destroyed after ProgramTest.
struct DestroyedFlags {
    bool destroyed = false;
    bool secondDestroyed = false;
    bool otherDestroyed = false;
};

class WindowTest : protected DestroyedFlags, public ProgramTest {
protected:
    // The pointer is only borrowed: the desktop owns the window and may free it during Run. Each
    // window opened here reports to the same flag, so a test with two windows builds the second
    // one by hand with another flag.
    TrackedWindow* Open(TRect r, int16_t number = 1) {
        auto* w = new TrackedWindow(r, number, destroyed);
        app.InsertWindow(w);
        return w;
    }
    // A null info addresses no window in particular and the active one acts on it. A window's
    // address limits the command to that window.
    void Command(uint16_t command, void* info = nullptr) {
        TEvent e;
        e.what = evCommand;
        e.message.command = command;
        e.message.infoPtr = info;
        app.PutEvent(e);
    }
};

TEST_F(WindowTest, ActiveWindowIsDrawnWithDoubleFrameTitleIconsNumberAndCorner) {
    Open(TRect(5, 2, 35, 12));  // screen rows 3 to 12
    Paint();
    struct Expect {
        int x, y;
        uint8_t ch, attr;
    } cells[] = {
        {5, 3, 0xC9, 0x1F},  {6, 3, 0xCD, 0x1F},  {7, 3, '[', 0x1F},    {8, 3, 0xFE, 0x1A},  {9, 3, ']', 0x1F},
        {17, 3, ' ', 0x1F},  {18, 3, 'T', 0x1F},  {21, 3, 't', 0x1F},   {22, 3, ' ', 0x1F},  {28, 3, '1', 0x1F},
        {30, 3, '[', 0x1F},  {31, 3, 0x18, 0x1A}, {32, 3, ']', 0x1F},   {34, 3, 0xBB, 0x1F}, {5, 4, 0xBA, 0x1F},
        {6, 4, ' ', 0x1F},   {34, 4, 0xBA, 0x1F}, {5, 12, 0xC8, 0x1F},  {32, 12, 0xCD, 0x1F}, {33, 12, 0xC4, 0x1A},
        {34, 12, 0xD9, 0x1A},
    };
    // Offsets come from the window's 30 columns: the four letters of the title start at 5 + (30 -
    // 4) / 2 = 18, and the zoom icon takes 5 + 30 - 5 = 30 to 32.
    for (const Expect& e : cells) {
        EXPECT_EQ(driver.cell(e.x, e.y).ch, e.ch) << e.x << "," << e.y;
        EXPECT_EQ(driver.attrAt(e.x, e.y), e.attr) << e.x << "," << e.y;
    }
    // The window covers columns 5 to 34 and rows 3 to 12, so both cells lie just outside it, one
    // to the right and one below.
    EXPECT_EQ(driver.attrAt(35, 4), 0x08);  // shadow
    EXPECT_EQ(driver.attrAt(7, 13), 0x08);
}

TEST_F(WindowTest, PassiveWindowHasASingleFrameAndNoIcons) {
    // Inserted first, so that the window opened next becomes the active one and leaves this one
    // passive.
    auto* back = new TrackedWindow(TRect(0, 0, 30, 10), 2, otherDestroyed);
    app.InsertWindow(back);
    Open(TRect(40, 5, 70, 15));
    Paint();
    EXPECT_EQ(driver.cell(0, 1).ch, 0xDA);
    EXPECT_EQ(driver.attrAt(0, 1), 0x17);
    // An active window has the middle of its close icon at offset 3.
    EXPECT_EQ(driver.cell(3, 1).ch, 0xC4);  // no close icon
    EXPECT_EQ(driver.cell(23, 1).ch, '2');  // the number stays
    EXPECT_EQ(driver.cell(29, 10).ch, 0xD9);  // no resize corner
    EXPECT_EQ(driver.attrAt(29, 10), 0x17);
    EXPECT_EQ(Row(1).find("Test") != std::string::npos, true);
}

TEST_F(WindowTest, ZoomTogglesBetweenTheDesktopAndTheEarlierBounds) {
    auto* w = Open(TRect(5, 2, 35, 12));
    Command(cmZoom);
    driver.run([&] {
        // The 80 x 25 screen less one row at the top and one at the bottom.
        EXPECT_EQ(w->GetBounds(), TRect(0, 0, 80, 23));
        EXPECT_EQ(driver.cell(76, 1).ch, 0x12);  // the zoom icon shows the way back
    });
    Run();
    Command(cmZoom, w);
    driver.key('x');
    Run();
    EXPECT_EQ(w->GetBounds(), TRect(5, 2, 35, 12));
    // Any address that is not the window's will do. Had the window taken the command, it would be
    // zoomed again below.
    int other = 0;
    Command(cmZoom, &other);  // addressed to another window
    driver.key('x');
    Run();
    EXPECT_EQ(w->GetBounds(), TRect(5, 2, 35, 12));
}

TEST_F(WindowTest, UnzoomingAfterTheScreenShrankComesBackInsideTheDesktop) {
    auto* w = Open(TRect(40, 10, 70, 20));
    Command(cmZoom);
    driver.resize({50, 15}).key('x');  // desktop 50 x 13
    Run();
    ASSERT_EQ(w->GetBounds(), TRect(0, 0, 50, 13));
    Command(cmZoom, w);
    driver.key('x');
    Run();
    // The old 30 x 10 size is kept and the origin pulled in from (40, 10): 50 - 30 = 20 and 13 -
    // 10 = 3.
    EXPECT_EQ(w->GetBounds(), TRect(20, 3, 50, 13));
}

TEST_F(WindowTest, CloseRemovesAndFreesTheWindowUnlessItRefuses) {
    auto* w = Open(TRect(5, 2, 35, 12));
    w->mayClose = false;
    Command(cmClose);
    driver.key('x');
    Run();
    EXPECT_FALSE(destroyed);
    // Still having its owner shows that the refused close did not take the window out of the
    // desktop either.
    EXPECT_EQ(w->Owner, TProgram::DeskTop);
    w->mayClose = true;
    Command(cmClose);
    driver.key('x');
    Run();
    // From here w dangles, so only the flag and the desktop can be asked.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(TProgram::DeskTop->Current, nullptr);
}

TEST_F(WindowTest, AWindowMayCloseItselfFromItsOwnHandler) {
    Open(TRect(5, 2, 35, 12));
    driver.key('c').run([&] { EXPECT_TRUE(destroyed); }).key('x');
    Run();
    EXPECT_TRUE(destroyed);
    // With the background as the topmost view, no window is left in the desktop.
    EXPECT_EQ(TProgram::DeskTop->First(), TProgram::DeskTop->Background);
}

TEST_F(WindowTest, CloseOfAModalWindowPostsCancel) {
    auto* w = new TWindow(TRect(5, 2, 35, 12), "", wnNoNumber);
    app.InsertWindow(w);
    w->SetState(sfModal, true);
    TEvent close;
    close.what = evCommand;
    close.message.command = cmClose;
    // Called directly, not through Run, so that the cleared event and the one posted in its place
    // can both be examined.
    w->HandleEvent(close);
    EXPECT_EQ(close.what, evNothing);
    // Queued before the event is fetched: the posted cancel must still arrive ahead of waiting
    // input.
    driver.key('x');
    TEvent next;
    app.GetEvent(next);
    EXPECT_EQ(next.what, evCommand);
    EXPECT_EQ(next.message.command, cmCancel);
    EXPECT_EQ(w->Owner, TProgram::DeskTop);  // not closed
}

TEST_F(WindowTest, KeyboardResizeModeMovesGrowsAcceptsAndRestores) {
    auto* w = Open(TRect(5, 2, 35, 12));
    Command(cmResize);
    // Plain arrows move and shifted ones resize: two right and one down give (7, 3, 37, 13), then
    // one column and one row more give (7, 3, 38, 14).
    driver.key(kbRight).key(kbRight).key(kbDown).key(kbRight, kbLeftShift).key(kbDown, kbLeftShift).key(kbEnter);
    driver.run([&] { EXPECT_EQ(w->GetBounds(), TRect(7, 3, 38, 14)); });
    Run();
    EXPECT_FALSE(w->GetState(sfDragging));
    Command(cmResize);
    driver.key(kbLeft).key(kbUp, kbRightShift).key(kbEsc).key('x');
    Run();
    EXPECT_EQ(w->GetBounds(), TRect(7, 3, 38, 14));  // Esc puts it back
    Command(cmResize);
    // Home goes to the left edge and PgDn to the bottom: the window is 31 x 11, so its top row
    // becomes 23 - 11 = 12.
    driver.key(kbHome).key(kbPgDn).key(kbEnter).key('x');
    Run();
    EXPECT_EQ(w->GetBounds(), TRect(0, 12, 31, 23));
}

TEST_F(WindowTest, KeyboardResizeKeepsTheMinimumSizeAndTheTopRow) {
    auto* w = Open(TRect(5, 2, 35, 12));
    Command(cmResize);
    // Far more presses than needed: 14 reach the smallest width, 4 the smallest height and 2 the
    // top row. The rest must change nothing there.
    for (int i = 0; i < 40; ++i) driver.key(kbLeft, kbLeftShift).key(kbUp, kbLeftShift).key(kbUp);
    driver.key(kbEnter).key('x');
    Run();
    EXPECT_EQ(w->Size, (TPoint{16, 6}));
    EXPECT_EQ(w->Origin.Y, 0);  // dmLimitLoY
}

TEST_F(WindowTest, MouseDragsTheTitleAndTheCornerAndClicksTheIcons) {
    auto* w = Open(TRect(5, 2, 35, 12));  // title row is screen row 3
    // The pointer travels 5 columns and 2 rows, and the window shifts by the same amount.
    driver.mouseDown({15, 3}).mouseMove({20, 5}, mbLeftButton).mouseUp({20, 5});
    driver.run([&] { EXPECT_EQ(w->GetBounds(), TRect(10, 4, 40, 14)); });
    // The resize corner is now at screen (39, 14).
    driver.mouseDown({39, 14}).mouseMove({44, 16}, mbLeftButton).mouseUp({44, 16});
    // Only the right and bottom edges follow the corner, again by 5 and 2.
    driver.run([&] { EXPECT_EQ(w->GetBounds(), TRect(10, 4, 45, 16)); });
    // The zoom icon at columns Size.X-5..Size.X-3.
    driver.advance(1000).mouseDown({41, 5}).mouseUp({41, 5}).key('x');
    // The window is 35 wide at column 10, so the icon spans 40 to 42 and the press at 41 hits its
    // middle. Advancing the clock keeps this press from counting as a double click with an earlier
    // one.
    driver.run([&] { EXPECT_EQ(w->GetBounds(), TRect(0, 0, 80, 23)); });
    // A double click on the title zooms back.
    driver.advance(1000).mouseDown({30, 1}).mouseUp({30, 1}).mouseDown({30, 1}).mouseUp({30, 1}).key('x');
    driver.run([&] { EXPECT_EQ(w->GetBounds(), TRect(10, 4, 45, 16)); });
    // Pressing the close icon and letting go beside it does nothing.
    driver.mouseDown({13, 5}).mouseMove({20, 8}, mbLeftButton).mouseUp({20, 8}).key('x');
    // The press was on the close icon, at 10 + 3 = 13, but the release was elsewhere.
    driver.run([&] { EXPECT_FALSE(destroyed); });
    driver.advance(1000).mouseDown({13, 5}).mouseUp({13, 5}).key('x');
    Run();
    EXPECT_TRUE(destroyed);
}

TEST_F(WindowTest, AltNumberSelectsTheWindowWithThatNumber) {
    auto* first = Open(TRect(0, 0, 30, 10), 1);
    auto* second = new TrackedWindow(TRect(10, 5, 40, 15), 2, secondDestroyed);
    app.InsertWindow(second);
    ASSERT_EQ(TProgram::DeskTop->Current, second);
    driver.key(kbAlt1).run([&] { EXPECT_EQ(TProgram::DeskTop->Current, first); });
    // Selecting by number also raises the window, hence the look at the topmost view.
    driver.key(kbAlt2).run([&] { EXPECT_EQ(TProgram::DeskTop->First(), second); });
    // No window has number 9, so the selection must stay as it is.
    driver.key(kbAlt9).key('x');
    Run();
    EXPECT_EQ(TProgram::DeskTop->Current, second);
}

TEST_F(WindowTest, TabMovesTheFocusInsideTheWindow) {
    auto* w = Open(TRect(0, 0, 30, 10));
    auto* a = new TView(TRect(1, 1, 5, 2));
    auto* b = new TView(TRect(1, 2, 5, 3));
    // A plain view is not selectable by itself, and Tab stops only at selectable ones.
    a->Options |= ofSelectable;
    b->Options |= ofSelectable;
    w->Insert(a);
    w->Insert(b);
    a->Select();
    driver.key(kbTab).run([&] { EXPECT_EQ(w->Current, b); }).key(kbShiftTab).key('x');
    Run();
    EXPECT_EQ(w->Current, a);
}

TEST_F(WindowTest, ATitleLongerThanTheFrameIsCut) {
    auto* w = new TWindow(TRect(0, 0, 20, 6), "Очень длинный заголовок окна"_cp, wnNoNumber);
    app.InsertWindow(w);
    Paint();
    // The 20 columns hold 5 for the corner and close icon, 10 of title and 5 for the zoom icon and
    // corner. The prefix is measured in UTF-8 bytes, so its length comes from the same literal.
    EXPECT_EQ(Row(1).substr(0, std::string("╔═[■]Очень длин[↑]═╗").size()), "╔═[■]Очень длин[↑]═╗");

}

}  // namespace
}  // namespace tv
