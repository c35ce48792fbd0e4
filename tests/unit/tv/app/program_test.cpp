/*
 * Drives a whole program from a scripted HeadlessDriver and checks modal runs, posted events, idle
 * work, dialogs, low memory, the status line and screen resizes. A script is queued first and is
 * used up when an event loop asks for input; driver.run callbacks sit in the same queue, so they
 * can look at the state in the middle of a run. A loop that still wants input when the script is
 * empty is left by HeadlessScriptEnd. Commands, the desktop and the low memory state are shared by
 * the program, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "program_fixture.h"
#include "tv/base/commands.h"
#include "tv/menus/status_line.h"
#include "tv/views/window.h"

namespace tv {
namespace {

using testing::ProgramTest;

// A modal group that ends its run on 'q' and, on 'n', runs a nested one.
class ModalBox : public TGroup {
public:
    ModalBox(uint16_t result, std::vector<std::string>& log, std::string name)
        : TGroup(TRect(5, 5, 20, 10)), result_(result), log_(log), name_(std::move(name)) {}
    // The group's own views see the event first; only a key they have not taken gets to the box.
    // Any such key is cleared at the end, whether or not it did something.
    void HandleEvent(TEvent& event) override {
        TGroup::HandleEvent(event);
        if (event.what != evKeyDown) return;
        if (event.keyDown.keyCode == 'q') {
            log_.push_back(name_ + " ends");
            EndModal(result_);
        } else if (event.keyDown.keyCode == 'n' && nested) {
            TView::DisableCommand(cmTile);
            // ExecView is called from inside this box's own run and returns only when the nested
            // box has ended, so the log shows the order of the endings. The command is disabled
            // before the nested run starts, so it is the end of the outer run that has to bring it
            // back.
            const uint16_t r = Owner->ExecView(nested);
            log_.push_back(name_ + " got " + std::to_string(r));
        }
        ClearEvent(event);
    }
    // Not owned. While it is null, 'n' is cleared and does nothing else.
    TView* nested = nullptr;

private:
    uint16_t result_;
    std::vector<std::string>& log_;
    std::string name_;
};

class ProgramModal : public ProgramTest {};

TEST_F(ProgramModal, NestedExecViewsEndInTurnAndRestoreTheGroup) {
    std::vector<std::string> log;
    auto* window = new TWindow(TRect(0, 0, 30, 10), "", wnNoNumber);
    TProgram::DeskTop->Insert(window);
    ASSERT_EQ(TProgram::DeskTop->Current, window);
    // These can live on the stack because ExecView inserts them for the run only and takes them
    // out again.
    ModalBox outer(201, log, "outer");
    ModalBox inner(202, log, "inner");
    ModalBox innermost(203, log, "innermost");
    outer.nested = &inner;
    inner.nested = &innermost;
    // The first 'n' reaches outer and starts inner, the second reaches inner and starts innermost,
    // so the callback runs with all three open.
    driver.key('n').key('n').run([&] {
        EXPECT_TRUE(innermost.GetState(sfModal));
        EXPECT_EQ(TProgram::DeskTop->Current, &innermost);
        EXPECT_FALSE(TView::CommandEnabled(cmTile));
    });
    // Each 'q' ends the box that is innermost at that moment: 203 goes to inner, 202 to outer and
    // 201 to the test.
    driver.key('q').key('q').key('q');
    const uint16_t r = TProgram::DeskTop->ExecView(&outer);
    EXPECT_EQ(r, 201);
    EXPECT_EQ(log, (std::vector<std::string>{"innermost ends", "inner got 203", "inner ends", "outer got 202",
                                             "outer ends"}));
    EXPECT_EQ(outer.Owner, nullptr);  // inserted for the run only
    EXPECT_EQ(TProgram::DeskTop->Current, window);
    EXPECT_TRUE(window->GetState(sfSelected));
    EXPECT_FALSE(outer.GetState(sfModal));
    EXPECT_TRUE(TView::CommandEnabled(cmTile));  // the command set of before the run
}

TEST_F(ProgramModal, AnExceptionFromTheLoopLeavesTheGroupAsItWas) {
    std::vector<std::string> log;
    ModalBox box(1, log, "box");
    const uint16_t options = box.Options;
    // The script is empty, so the modal loop throws at its first wait for input. ExecView must
    // undo its changes on this way out too, or the desktop would keep a pointer to a box on this
    // stack.
    EXPECT_THROW(TProgram::DeskTop->ExecView(&box), HeadlessScriptEnd);
    EXPECT_EQ(box.Owner, nullptr);
    EXPECT_EQ(box.Options, options);
    EXPECT_FALSE(box.GetState(sfModal));
}

TEST_F(ProgramTest, PutEventHoldsOneEventAndTheLaterOneWins) {
    TEvent first, second;
    first.what = second.what = evCommand;
    first.message.command = 1001;
    second.message.command = 1002;
    // There is one slot and no queue: 1002 replaces 1001, which is lost. The slot is read before
    // the driver, so the key comes second.
    app.PutEvent(first);
    app.PutEvent(second);
    driver.key('k');
    TEvent got;
    app.GetEvent(got);
    EXPECT_EQ(got.what, evCommand);
    EXPECT_EQ(got.message.command, 1002);
    app.GetEvent(got);
    EXPECT_EQ(got.what, evKeyDown);
    EXPECT_EQ(got.keyDown.keyCode, 'k');
}

TEST(MessageTest, ReturnsTheInfoOfAClearedEventElseNothing) {
    class Taker : public TView {
    public:
        Taker() : TView(TRect(0, 0, 1, 1)) { EventMask |= evBroadcast; }
        void HandleEvent(TEvent& e) override {
            if (e.message.command == 7) ClearEvent(e);
        }
    };
    Taker t;
    int info = 0;
    // The result is the view that cleared the event, not the &info passed in. Command 8 is left
    // uncleared and gives null, as does a null receiver.
    EXPECT_EQ(Message(&t, evBroadcast, 7, &info), &t);
    EXPECT_EQ(Message(&t, evBroadcast, 8, &info), nullptr);
    EXPECT_EQ(Message(nullptr, evBroadcast, 7, &info), nullptr);
}

TEST_F(ProgramTest, QuitEndsTheRunWithCmQuit) {
    TEvent quit;
    quit.what = evCommand;
    quit.message.command = cmQuit;
    // Posted before the run, so Run finds it without any script. If cmQuit did not end the loop,
    // HeadlessScriptEnd would fail the test.
    app.PutEvent(quit);
    app.Run();  // returns without the script running out
    EXPECT_EQ(app.EndState, cmQuit);
}

TEST_F(ProgramTest, IdleBroadcastsACommandSetChangeOnce) {
    class Listener : public TView {
    public:
        Listener() : TView(TRect(0, 0, 1, 1)) { EventMask = evBroadcast; }
        // Adds 1 for the wanted command and 0 for others. The event is not cleared, so other views
        // still get it.
        void HandleEvent(TEvent& e) override { heard += e.message.command == cmCommandSetChanged; }
        int heard = 0;
    };
    auto* listener = new Listener;
    app.Insert(listener);
    // The flag is static and may be left set by earlier work, which would give a broadcast not
    // caused by this test.
    TView::CommandSetChanged = false;
    TView::DisableCommand(cmTile);
    TView::DisableCommand(cmTile);  // no change the second time
    app.Idle();
    // The first call has sent the broadcast and dropped the flag, so this one has nothing to tell.
    app.Idle();
    EXPECT_EQ(listener->heard, 1);
    // The command set is shared too, so the command must be enabled again for later tests.
    TView::EnableCommand(cmTile);
}

TEST_F(ProgramTest, ValidViewDiscardsOnLowMemoryAndOnInvalid) {
    class Counted : public TView {
    public:
        Counted(int& alive, bool valid) : TView(TRect(0, 0, 1, 1)), alive_(alive), valid_(valid) { ++alive_; }
        ~Counted() override { --alive_; }
        bool Valid(uint16_t) override { return valid_; }
        int& alive_;
        bool valid_;
    };
    class App : public TApplication {
    public:
        using TApplication::TApplication;
        // Counts the calls in place of the program's own reaction, so the test can tell the two
        // reasons for a discard apart.
        void OutOfMemory() override { ++told; }
        int told = 0;
    };
    HeadlessDriver d;
    App a(d);
    int alive = 0;
    TView* ok = a.ValidView(new Counted(alive, true));
    EXPECT_NE(ok, nullptr);
    // An invalid view is deleted without a call to OutOfMemory.
    EXPECT_EQ(a.ValidView(new Counted(alive, false)), nullptr);
    EXPECT_EQ(a.told, 0);
    ForceLowMemory(true);
    EXPECT_TRUE(LowMemory());
    // This view is valid, but low memory alone is enough to discard it, and this time OutOfMemory
    // is called.
    EXPECT_EQ(a.ValidView(new Counted(alive, true)), nullptr);
    ForceLowMemory(false);
    EXPECT_EQ(a.told, 1);
    // Three views were made and the two refused ones deleted, which leaves ok. It was never
    // inserted, so the test deletes it.
    EXPECT_EQ(alive, 1);
    delete ok;
}

TEST_F(ProgramTest, ExecuteDialogLoadsRunsReadsBackAndDeletes) {
    struct Record {
        int value;
    };
    class Box : public TGroup {
    public:
        Box(bool& deleted, int answer) : TGroup(TRect(0, 0, 10, 5)), deleted_(deleted), answer_(answer) {}
        ~Box() override { deleted_ = true; }
        uint16_t DataSize() override { return sizeof(Record); }
        void SetData(const void* rec) override { value = static_cast<const Record*>(rec)->value; }
        // Multiplied so that a record read back differs from the one loaded: 4 goes in and 40
        // comes out.
        void GetData(void* rec) override { static_cast<Record*>(rec)->value = value * 10; }
        void HandleEvent(TEvent& e) override {
            TGroup::HandleEvent(e);
            if (e.what == evKeyDown) EndModal(uint16_t(answer_));
        }
        int value = 0;
        // Refers to a flag of the test, which can still be read once the box is gone.
        bool& deleted_;
        int answer_;
    };
    bool deleted = false;
    Record rec{4};
    driver.key('x');
    EXPECT_EQ(app.ExecuteDialog(new Box(deleted, cmOK), &rec), cmOK);
    EXPECT_EQ(rec.value, 40);
    EXPECT_TRUE(deleted);
    deleted = false;
    driver.key('x');
    EXPECT_EQ(app.ExecuteDialog(new Box(deleted, cmCancel), &rec), cmCancel);
    // The box was loaded with 40, so a read back would have made it 400.
    EXPECT_EQ(rec.value, 40);  // not read back
    EXPECT_TRUE(deleted);
}

TEST_F(ProgramTest, InsertWindowPutsItOnTheDesktopInFront) {
    auto* w = new TWindow(TRect(0, 0, 20, 8), "", wnNoNumber);
    EXPECT_EQ(app.InsertWindow(w), w);
    EXPECT_EQ(w->Owner, TProgram::DeskTop);
    EXPECT_EQ(TProgram::DeskTop->Current, w);
    EXPECT_TRUE(w->GetState(sfActive | sfSelected | sfFocused));
}

class ProgramResize : public ProgramTest {};

TEST_F(ProgramResize, OneByOneAndBackRestoresTheLayout) {
    auto* w = new TWindow(TRect(10, 3, 50, 15), "", 1);
    app.InsertWindow(w);
    const TRect desktopBefore = TProgram::DeskTop->GetBounds();
    driver.resize({1, 1})
        .run([&] {
            EXPECT_EQ(app.Size, (TPoint{1, 1}));
            // The rows above and below the desktop take two, so a screen of one row would leave it
            // 1 - 2 = -1 without a lower limit.
            EXPECT_GE(TProgram::DeskTop->Size.Y, 0);
            EXPECT_EQ(driver.presentCount() > 0, true);
        })
        .resize({0, 0})
        .key('x')
        .resize({80, 25})
        .key('x');
    Run();
    EXPECT_EQ(app.Size, (TPoint{80, 25}));
    EXPECT_EQ(TProgram::DeskTop->GetBounds(), desktopBefore);
    // Only a least size is asked for here, not the 40 by 12 the window started with.
    EXPECT_GE(w->Size.X, 16);
    EXPECT_GE(w->Size.Y, 6);
}

TEST_F(ProgramResize, DesktopFollowsALargerScreen) {
    driver.resize({132, 43}).key('x');
    Run();
    // Of the 43 rows, row 0 and row 42 stay outside the desktop.
    EXPECT_EQ(TProgram::DeskTop->GetBounds(), TRect(0, 1, 132, 42));
    EXPECT_EQ(driver.rowText(20).size() >= 132u, true);
}

}  // namespace
}  // namespace tv

namespace tv {
namespace {

class AppWithStatusLine : public TApplication {
public:
    // InitViews has to be called from here: during the base constructor a virtual call would not
    // reach the InitStatusLine below.
    explicit AppWithStatusLine(ScreenDriver& d) : TApplication(d) { InitViews(); }
    void InitStatusLine() override {
        TRect r = GetExtent();
        // Keeps only the last row of the extent: on 80 by 25 that is (0, 24, 80, 25).
        r.A.Y = r.B.Y - 1;
        StatusLine = new TStatusLine(r, {NewStatusDef(0, 0xFFFF, {NewStatusKey("~Alt-X~ Exit", kbAltX, cmQuit)})});
    }
};

TEST(ProgramStatusLine, KeysAndClicksPassTheStatusLineFirst) {
    HeadlessDriver driver;
    AppWithStatusLine app(driver);
    driver.key(kbAltX).mouseDown({2, 24}).mouseUp({2, 24}).mouseDown({2, 10});
    TEvent e;
    auto next = [&] {
        // GetEvent may return with nothing, so it is called until an event is left.
        do app.GetEvent(e);
        while (e.what == evNothing);
    };
    next();
    EXPECT_EQ(e.what, evCommand);
    EXPECT_EQ(e.message.command, cmQuit);
    next();
    EXPECT_EQ(e.what, evCommand);  // the click on the key
    EXPECT_EQ(e.message.command, cmQuit);
    // The release after the click on the status line does not show up: the next event is already
    // the press on row 10.
    next();
    EXPECT_EQ(e.what, evMouseDown);  // a click elsewhere is left alone
    TEvent pending;
    pending.what = evKeyDown;
    pending.keyDown.keyCode = kbAltX;
    app.PutEvent(pending);  // a posted key passes it too
    app.GetEvent(e);
    EXPECT_EQ(e.what, evCommand);
}

TEST(ProgramStatusLine, FollowsAResizeToTheLastRow) {
    HeadlessDriver driver;
    AppWithStatusLine app(driver);
    driver.resize({100, 40}).key('x');
    try {
        app.Run();
    } catch (const HeadlessScriptEnd&) {
    }
    EXPECT_EQ(TProgram::StatusLine->GetBounds(), TRect(0, 39, 100, 40));
    EXPECT_EQ(TProgram::DeskTop->GetBounds(), TRect(0, 1, 100, 39));
    EXPECT_NE(driver.rowText(39).find("Alt-X Exit"), std::string::npos);
}

}  // namespace
}  // namespace tv

namespace tv {
namespace {

class ProgramResizeAnyTime : public testing::ProgramTest {};

TEST_F(ProgramResizeAnyTime, DuringTheKeyboardResizeModeAndAModalRun) {
    auto* w = new TWindow(TRect(10, 3, 50, 15), "", 1);
    app.InsertWindow(w);
    TEvent resize;
    resize.what = evCommand;
    resize.message.command = cmResize;
    app.PutEvent(resize);
    // The window is in its keyboard resize mode here, so the screen changes size while that mode
    // is reading keys. Enter ends it, which the callback then checks.
    driver.key(kbRight).resize({1, 1}).key(kbRight).key(kbDown, kbLeftShift).resize({80, 25}).key(kbEnter);
    driver.run([&] { EXPECT_FALSE(w->GetState(sfDragging)); });
    Run();

    std::vector<std::string> log;
    ModalBox box(77, log, "box");
    // The box clears each 'x' and runs on, so the keys only make it handle input at each odd size;
    // 'q' ends it with 77.
    driver.resize({2, 1}).key('x').resize({0, 3}).key('x').resize({90, 30}).key('q');
    EXPECT_EQ(TProgram::DeskTop->ExecView(&box), 77);
    EXPECT_EQ(TProgram::DeskTop->GetBounds(), TRect(0, 1, 90, 29));
    // On 90 by 30 the desktop ends before column 90 and row 29, so this is its last cell: the
    // background has grown with it.
    EXPECT_EQ(driver.cell(89, 28).ch, TProgram::DeskTop->Background->Pattern);
}

TEST_F(ProgramResizeAnyTime, WhileAFrameIconIsHeld) {
    auto* w = new TWindow(TRect(10, 3, 50, 15), "", 1);
    w->GrowMode = 0;  // stays where it is, so the icon is under the mouse again at the end
    app.InsertWindow(w);
    // The window's top row is 3 on the desktop and 4 on the screen. The button stays down for a
    // second while the screen is 1 by 1, and is released over the same cell at full size.
    driver.mouseDown({13, 4}).resize({1, 1}).advance(1000).resize({80, 25}).mouseUp({13, 4}).key('x');
    Run();
    // With the background as the first view, no window is left on the desktop.
    EXPECT_EQ(TProgram::DeskTop->First(), TProgram::DeskTop->Background);  // it was the close icon
}

}  // namespace
}  // namespace tv

namespace tv {
namespace {

TEST_F(ProgramTest, TheSafetyPoolIsGivenUpOnceThenLowMemoryUntilItIsTakenBack) {
    std::new_handler handler = std::get_new_handler();
    ASSERT_NE(handler, nullptr);  // installed by the program
    EXPECT_FALSE(LowMemory());
    // Called directly, so no memory has to run out. A new handler must free something or throw,
    // since operator new tries again each time it returns: the first call gives up the pool, the
    // second can only throw.
    handler();  // what an allocation that failed does first
    EXPECT_TRUE(LowMemory());
    EXPECT_THROW(handler(), std::bad_alloc);  // nothing more to give
    app.Idle();  // memory is back: the pool is reserved again
    EXPECT_FALSE(LowMemory());
}

}  // namespace
}  // namespace tv
