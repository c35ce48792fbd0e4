// The status line of the running program: its keys, shown or hidden, act
// on the current window; the key of a disabled command does nothing.
#include "app_screen.h"
#include "tv/app/desktop.h"
#include "tv/base/commands.h"
#include "tv/views/window.h"

namespace screen_test {
namespace {

using namespace tv;

class StatusKeys : public AppScreen {
protected:
    // Runs the script with one window on the desktop; checks happen in
    // run() callbacks while it still exists.
    void RunWithWindow() {
        Run([&](shell::MarvolinApp& app) { window_ = app.InsertWindow(new TWindow(TRect(10, 3, 40, 12), "Test", 1)); });
    }
    TWindow* window_ = nullptr;
};

TEST_F(StatusKeys, HiddenF5ZoomsAndUnzoomsTheWindow) {
    Start().key(kbF5).run([&] {
        EXPECT_EQ(window_->GetBounds(), TProgram::DeskTop->GetExtent());
    });
    Driver().key(kbF5).run([&] { EXPECT_EQ(window_->GetBounds(), TRect(10, 3, 40, 12)); });
    RunWithWindow();
}

TEST_F(StatusKeys, HiddenCtrlF5MovesTheWindowByKeyboard) {
    Start().key(kbCtrlF5).key(kbRight).key(kbRight).key(kbDown).key(kbEnter).run([&] {
        EXPECT_EQ(window_->GetBounds(), TRect(12, 4, 42, 13));
    });
    RunWithWindow();
}

TEST_F(StatusKeys, AltF3ClosesTheWindow) {
    // Only the pointer is compared: the closed window may already be gone.
    Start().key(kbAltF3).run([&] {
        EXPECT_EQ(TProgram::DeskTop->FirstThat([&](TView* v) { return v == window_; }), nullptr);
    });
    RunWithWindow();
}

TEST_F(StatusKeys, AltF1DoesNothingOutsideHelp) {
    std::string before;
    Start().advance(10).run([&] { before = ScreenText(); });
    Driver().key(kbAltF1).run([&] { EXPECT_EQ(ScreenText(), before); });
    RunWithWindow();
    EXPECT_EQ(Driver().attrAt(25, 24), 0x78);
}

TEST_F(StatusKeys, ClickOnAShownKeyRunsItsCommand) {
    Start().mouseDown({3, 24}).mouseUp({3, 24});
    EXPECT_TRUE(Run());
}

TEST_F(StatusKeys, OnlyTheLeftButtonRunsAKeysCommand) {
    for (uint8_t buttons : {mbRightButton, mbMiddleButton, uint8_t(mbLeftButton | mbRightButton)}) {
        Start().mouseDown({3, 24}, buttons).mouseUp({3, 24});  // "Alt-X Выход"
        EXPECT_FALSE(Run()) << int(buttons);
    }
}

TEST_F(StatusKeys, ClickOnADimmedKeyDoesNothing) {
    Start().mouseDown({28, 24}).mouseUp({28, 24});
    EXPECT_FALSE(Run());
}

}  // namespace
}  // namespace screen_test
