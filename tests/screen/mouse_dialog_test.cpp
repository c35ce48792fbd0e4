// The mouse settings: the dialog as the user sees it, the double-click
// interval that changes as its bar moves and goes back on Cancel, and the
// swapped buttons that the whole program then obeys.
#include "app_screen.h"
#include "shell/commands.h"
#include "tv/app/program.h"

namespace screen_test {
namespace {

using namespace tv;

// The 34 x 12 dialog centred on the 80 x 23 desktop.
constexpr int DialogX = 23, DialogY = 6;
constexpr TPoint TestField{DialogX + 10, DialogY + 3};
constexpr TPoint OkButton{DialogX + 13, DialogY + 9}, CancelButton{DialogX + 25, DialogY + 9};

class MouseDialogScreen : public AppScreen {
protected:
    void SetUp() override {
        AppScreen::SetUp();
        DoubleDelay = 8;
        MouseReverse = false;
    }
    void TearDown() override {
        DoubleDelay = 8;
        MouseReverse = false;
        AppScreen::TearDown();
    }
    HeadlessDriver& Open() { return Start().key(kbAltY).type("м"); }
    static void Click(HeadlessDriver& d, TPoint at) { d.mouseDown(at).mouseUp(at); }
    // Two presses on the test field, ms apart.
    static void DoubleClickTest(HeadlessDriver& d, uint64_t ms) {
        Click(d, TestField);
        d.advance(ms);
        Click(d, TestField);
    }
};

TEST_F(MouseDialogScreen, Golden) {
    Open().run([&] {
        EXPECT_EQ(Text(DialogX, DialogY, 34), "╔═[■]════ Установки мыши ════════╗");
        EXPECT_EQ(App().GetHelpCtx(), shell::hcMouseDialog);
        ExpectGolden("mouse_dialog");
    });
    Run();
}

TEST_F(MouseDialogScreen, TheBarSetsTheIntervalAtOnceAndCancelPutsItBack) {
    struct Case {
        const char* what;
        std::function<void(HeadlessDriver&)> move;
        int whileOpen;
        std::function<void(HeadlessDriver&)> close;
        int after;
    };
    auto right3 = [](HeadlessDriver& d) { d.key(kbRight).key(kbRight).key(kbRight); };
    const Case cases[] = {
        {"three steps, Esc", right3, 11, [](HeadlessDriver& d) { d.key(kbEsc); }, 8},
        {"three steps, Отмена", right3, 11, [](HeadlessDriver& d) { Click(d, CancelButton); }, 8},
        {"three steps, Enter", right3, 11, [](HeadlessDriver& d) { d.key(kbEnter); }, 11},
        {"three steps, О~К~", right3, 11, [](HeadlessDriver& d) { Click(d, OkButton); }, 11},
        {"a page up to the end", [](HeadlessDriver& d) { d.key(kbCtrlRight); }, 20,
         [](HeadlessDriver& d) { d.key(kbEnter); }, 20},
        {"Home to the start", [](HeadlessDriver& d) { d.key(kbHome); }, 1, [](HeadlessDriver& d) { d.key(kbEnter); },
         1},
        {"the bar's left arrow clicked", [](HeadlessDriver& d) { Click(d, {DialogX + 3, DialogY + 4}); }, 7,
         [](HeadlessDriver& d) { d.key(kbEsc); }, 8},
    };
    for (const Case& c : cases) {
        DoubleDelay = 8;
        c.move(Open());
        Driver().run([&] { EXPECT_EQ(DoubleDelay, c.whileOpen) << c.what; });
        c.close(Driver());
        Driver().run([&] { EXPECT_EQ(DoubleDelay, c.after) << c.what; });
        Run();
    }
}

TEST_F(MouseDialogScreen, TheTestFieldSwapsItsColourOnADoubleClickOfTheCurrentInterval) {
    uint8_t normal = 0;
    Open().run([&] { normal = Driver().attrAt(TestField.X, TestField.Y); });
    DoubleClickTest(Driver(), 300);  // within 8 ticks (440 ms)
    Driver().run([&] { EXPECT_NE(Driver().attrAt(TestField.X, TestField.Y), normal); });
    DoubleClickTest(Driver(), 300);
    Driver().run([&] { EXPECT_EQ(Driver().attrAt(TestField.X, TestField.Y), normal); });
    // At one tick (55 ms) the same two presses are no double click.
    Driver().key(kbHome);
    DoubleClickTest(Driver(), 300);
    Driver().run([&] { EXPECT_EQ(Driver().attrAt(TestField.X, TestField.Y), normal); });
    Run();
}

TEST_F(MouseDialogScreen, TheCheckBoxSwapsTheButtonsOnOkOnly) {
    Open().key(kbTab).type(" ").key(kbEsc).run([&] { EXPECT_FALSE(MouseReverse); });
    Driver().key(kbAltY).type("м").key(kbAltH).key(kbEnter).run([&] { EXPECT_TRUE(MouseReverse); });
    // The dialog shows the flag it was given: Alt+Р again turns it off.
    Driver().key(kbAltY).type("м").key(kbAltH).key(kbEnter).run([&] { EXPECT_FALSE(MouseReverse); });
    Run();
}

TEST_F(MouseDialogScreen, SwappedButtonsHoldEverywhere) {
    // With the buttons swapped, the right button opens a menu and the left
    // one is filtered out like a right press would be.
    MouseReverse = true;
    const TPoint fileTitle{6, 0};
    Start().mouseDown(fileTitle, mbLeftButton).mouseUp(fileTitle).run([&] {
        EXPECT_EQ(Text(6, 2, 5), "█████");
    });
    Driver().mouseDown(fileTitle, mbRightButton).mouseUp(fileTitle).run([&] {
        EXPECT_EQ(Text(6, 2, 5), "Новый");
    });
    Run();
}

}  // namespace
}  // namespace screen_test
