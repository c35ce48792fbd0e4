// The modal run of a menu bar and the boxes it opens: what a sequence of
// keys and mouse actions chooses, or which item it leaves highlighted when
// the menus are still open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tv/app/application.h"
#include "tv/base/commands.h"
#include "tv/menus/menu_bar.h"
#include "tv/menus/status_line.h"
#include "tv/system/core/headless_driver.h"

namespace {

using namespace tv;

// Titles at x 1-6, 7-12 and 13-20 of the top row. File's box is x 0-13, its
// items on rows 2 (New), 3 (the separator), 4 (Open) and 5 (Save).
std::unique_ptr<TMenu> TestMenu() {
    // Each title and item has a help context of its own, so the context read at the end of a
    // script tells which one is highlighted: 20 is the Edit title, 21 its Cut, 33 the nested Next.
    return NewMenu({
        NewSubMenu("~F~ile", 10,
                   {NewItem("~N~ew", "", kbNoKey, cmNew, 11), NewLine(),
                    NewItem("~O~pen", "F3", kbF3, cmOpen, 12), NewItem("~S~ave", "", kbNoKey, cmSave, 13)}),
        NewSubMenu("~E~dit", 20,
                   {NewItem("~C~ut", "", kbNoKey, cmCut, 21), NewItem("~U~ndo", "F4", kbF4, cmUndo, 22),
                    NewItem("~P~aste", "", kbNoKey, cmPaste, 23)}),
        NewSubMenu("~W~indow", 30,
                   {NewItem("~Z~oom", "", kbNoKey, cmZoom, 31),
                    NewSubMenu("~M~ore", 32, {NewItem("~N~ext", "", kbNoKey, cmNext, 33)})}),
    });
}

// One scripted input. Key uses only the key field; the mouse kinds use the position, and Press and
// Move also the buttons held.
struct Step {
    enum Kind { Key, Press, Release, Move } kind;
    uint16_t key = 0;
    TPoint at{};
    uint8_t buttons = 0;
};
Step K(uint16_t key) { return {Step::Key, key}; }
Step Press(TPoint at) { return {Step::Press, 0, at, mbLeftButton}; }
Step Release(TPoint at) { return {Step::Release, 0, at}; }
// Drag and Hover are the same move, told apart by the button: the menus follow the first and
// ignore the second.
Step Drag(TPoint at) { return {Step::Move, 0, at, mbLeftButton}; }
Step Hover(TPoint at) { return {Step::Move, 0, at, 0}; }

// The expected outcomes have at most one field set. {cmNew, 0} is a choice, {0, 13} menus left
// open on Save, and {0, 0} a run that ended with nothing chosen.
struct Outcome {
    uint16_t chosen = 0;  // what the bar's run returned
    uint16_t openAt = 0;  // the help context shown when the steps ran out with the menus open
    bool operator==(const Outcome&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints both numbers when a comparison
// fails.
void PrintTo(const Outcome& o, std::ostream* os) { *os << "{chosen " << o.chosen << ", open at " << o.openAt << "}"; }

// F10 and Alt-X come to the menus as commands, made so by the status line.
class MenuTestApp : public TApplication {
public:
    using TApplication::TApplication;
    void InitStatusLine() override {
        // The range 0 to 0xFFFF takes in every help context, so both keys keep working whichever
        // item is highlighted.
        StatusLine = new TStatusLine(
            TRect(0, 24, 80, 25),
            {NewStatusDef(0, 0xFFFF, {NewStatusKey("", kbF10, cmMenu), NewStatusKey("", kbAltX, cmQuit)})});
    }
};

// Builds a new driver, application and menu for each case, so nothing highlighted or opened in one
// carries over to the next.
Outcome RunBar(const std::vector<Step>& steps) {
    HeadlessDriver driver;
    MenuTestApp app(driver);
    app.InitViews();
    for (const Step& s : steps) {
        switch (s.kind) {
            case Step::Key: driver.key(s.key); break;
            case Step::Press: driver.mouseDown(s.at, s.buttons); break;
            case Step::Release: driver.mouseUp(s.at); break;
            case Step::Move: driver.mouseMove(s.at, s.buttons); break;
        }
    }
    Outcome out;
    // Queued after all the steps, so it is reached only if the menus are still open by then. The
    // script then runs out, the exception ends the run and chosen stays 0. If the menus close
    // earlier, this is not called and openAt stays 0.
    driver.run([&] { out.openAt = app.GetHelpCtx(); });
    auto bar = std::make_unique<TMenuBar>(TRect(0, 0, 80, 1), TestMenu());
    try {
        out.chosen = app.ExecView(bar.get());
    } catch (const HeadlessScriptEnd&) {
    }
    return out;
}

class MenuRun : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = TView::CurCommandSet;
        TView::CurCommandSet = TCommandSet::All();
        // Makes Undo the disabled item of the tests. It has to happen before RunBar builds the
        // menu.
        TView::DisableCommand(cmUndo);
    }
    void TearDown() override { TView::CurCommandSet = saved_; }

    TCommandSet saved_;
};

struct Case {
    const char* what;
    std::vector<Step> steps;
    Outcome expected;
};

void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(RunBar(c.steps), c.expected) << c.what;
}

// The bar starts with File highlighted, so Left wraps to Window. In the last nested case Left,
// Down, Down and Enter open More; one more Left closes both boxes and opens the title before
// Window, which is Edit, at 21.
TEST_F(MenuRun, Keys) {
    Check({
        {"Esc leaves the bar", {K(kbEsc)}, {0, 0}},
        {"Down opens the title, Enter chooses", {K(kbDown), K(kbEnter)}, {cmNew, 0}},
        {"Enter on the bar opens too", {K(kbEnter), K(kbEnter)}, {cmNew, 0}},
        {"Down skips the separator", {K(kbDown), K(kbDown), K(kbEnter)}, {cmOpen, 0}},
        {"Up wraps round", {K(kbDown), K(kbUp), K(kbEnter)}, {cmSave, 0}},
        {"End and Home", {K(kbDown), K(kbEnd)}, {0, 13}},
        {"Home after End", {K(kbDown), K(kbEnd), K(kbHome), K(kbEnter)}, {cmNew, 0}},
        {"Right on the bar, then down", {K(kbRight), K(kbDown)}, {0, 21}},
        {"Left on the bar wraps", {K(kbLeft), K(kbEnter)}, {0, 31}},
        {"Right in a box moves to the next title's box", {K(kbDown), K(kbRight), K(kbEnter)}, {cmCut, 0}},
        {"Left in a box moves to the previous title's box", {K(kbDown), K(kbLeft)}, {0, 31}},
        {"Esc in a box under the bar leaves both", {K(kbDown), K(kbEsc)}, {0, 0}},
        {"Enter on a disabled item keeps the box open", {K(kbRight), K(kbDown), K(kbDown), K(kbEnter)}, {0, 22}},
        {"a nested box chooses", {K(kbLeft), K(kbDown), K(kbDown), K(kbEnter), K(kbEnter)}, {cmNext, 0}},
        {"Esc in a nested box goes back to its parent box",
         {K(kbLeft), K(kbDown), K(kbDown), K(kbEnter), K(kbEsc)},
         {0, 32}},
        {"Left in a nested box reaches the bar", {K(kbLeft), K(kbDown), K(kbDown), K(kbEnter), K(kbLeft)}, {0, 21}},
        {"Up and Down on the bar", {K(kbUp)}, {0, 10}},
    });
}

// F3 works on the bar with File's box closed, as the search goes through the submenus. Alt with a
// letter is matched against the titles, so Alt-O inside File's box does not choose Open and the
// highlight stays on New, 11.
TEST_F(MenuRun, LettersAndHotkeys) {
    Check({
        {"a letter in the box chooses", {K(kbDown), K('o')}, {cmOpen, 0}},
        {"a letter without an item does nothing", {K(kbDown), K('x')}, {0, 11}},
        {"a disabled item's letter does nothing", {K(kbRight), K(kbDown), K('u')}, {0, 21}},
        {"a letter on the bar opens its title", {K('e'), K(kbEnter)}, {cmCut, 0}},
        {"a hotkey in a box", {K(kbDown), K(kbF3)}, {cmOpen, 0}},
        {"a hotkey on the bar", {K(kbF3)}, {cmOpen, 0}},
        {"a disabled item's hotkey does nothing", {K(kbDown), K(kbF4)}, {0, 11}},
        {"Alt and a title's letter on the bar", {K(kbAltE), K(kbEnter)}, {cmCut, 0}},
        {"Alt and another title's letter in a box", {K(kbDown), K(kbAltW), K(kbEnter)}, {cmZoom, 0}},
        {"Alt and the open title's letter", {K(kbDown), K(kbAltF)}, {0, 11}},
        {"Alt and an item's letter in a box", {K(kbDown), K(kbAltO)}, {0, 11}},
    });
}

// F10 in a box ends on the title, 10, and not on an item. It also stops boxes from opening by
// themselves: the Right that follows gives 20, the bare Edit title, where Right inside a box would
// open Edit at 21. Alt-X closes the menus, but its command is not returned as a choice.
TEST_F(MenuRun, Commands) {
    Check({
        {"F10 on the bar keeps it", {K(kbF10)}, {0, 10}},
        {"F10 in a box goes back to the bar", {K(kbDown), K(kbF10)}, {0, 10}},
        {"the bar stops opening after F10", {K(kbDown), K(kbF10), K(kbRight)}, {0, 20}},
        {"another command leaves every menu", {K(kbDown), K(kbAltX)}, {0, 0}},
    });
}

TEST_F(MenuRun, Mouse) {
    // The points follow the layout given above TestMenu; boxFrame is the top left corner of File's
    // box.
    const TPoint file{3, 0}, edit{9, 0}, open{4, 4}, save{4, 5}, separator{4, 3}, boxFrame{0, 1}, outside{60, 15};
    // While the button is held on a title, the title itself is the current item, hence 20 for
    // Edit. The release moves the highlight to the first item of its box, 21. A release outside
    // matters only after a press: following keys alone it leaves the box at 11, whereas a press at
    // the same place closes everything.
    Check({
        {"a click on a title opens it", {Press(file), Release(file)}, {0, 11}},
        {"then a click on an item chooses", {Press(file), Release(file), Press(open), Release(open)}, {cmOpen, 0}},
        {"dragging to an item chooses on release", {Press(file), Drag(save), Release(save)}, {cmSave, 0}},
        {"releasing on a separator leaves", {Press(file), Release(file), Press(separator), Release(separator)},
         {0, 0}},
        {"releasing on the box's frame leaves", {Press(file), Release(boxFrame)}, {0, 0}},
        {"a release far away after the keys keeps the box", {K(kbDown), Release(outside)}, {0, 11}},
        {"a press outside leaves", {K(kbDown), Press(outside)}, {0, 0}},
        {"moving without a button changes nothing", {K(kbDown), Hover(save), K(kbEnter)}, {cmNew, 0}},
        {"dragging onto another title opens it", {Press(file), Drag(open), Drag(edit)}, {0, 20}},
        {"and releasing there keeps it open", {Press(file), Drag(open), Drag(edit), Release(edit)}, {0, 21}},
        {"a press on another title goes on to its box", {Press(file), Release(file), Press(edit)}, {0, 20}},
        {"dragging back to the title", {Press(file), Drag(open), Drag(file), Release(file)}, {0, 11}},
    });
}

}  // namespace
