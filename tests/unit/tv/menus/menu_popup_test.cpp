// A pop-up menu runs modally and answers to Ctrl with the Latin letter on
// the key of an item's hotkey, as well as to the typed hotkey itself.
#include <gtest/gtest.h>

#include <memory>

#include "text/cp866.h"
#include "tv/app/application.h"
#include "tv/base/commands.h"
#include "tv/menus/menu_popup.h"
#include "tv/system/core/headless_driver.h"

namespace {

using namespace text::literals;
using namespace tv;

// The command the pop-up returns for one key, or 0 when the key chose
// nothing (the menu is then still open when the script runs out).
uint16_t ChosenBy(uint16_t keyCode, uint8_t typed = 0) {
    TView::CurCommandSet = TCommandSet::All();
    HeadlessDriver driver;
    if (typed) driver.key(typed);
    else driver.key(keyCode);
    TApplication app(driver);
    app.InitViews();
    auto popup = std::make_unique<TMenuPopup>(
        TRect(10, 5, 40, 20), NewMenu({NewItem("~Н~овый"_cp, "", kbNoKey, cmNew, 0),
                                       NewItem("~О~ткрыть"_cp, "", kbNoKey, cmOpen, 0),
                                       NewItem("~Ж~урнал"_cp, "", kbNoKey, cmSave, 0)}));
    try {
        return app.ExecView(popup.get());
    } catch (const HeadlessScriptEnd&) {
        return 0;
    }
}

TEST(MenuPopup, CtrlLetterOfTheHotkeysKeyChoosesTheItem) {
    EXPECT_EQ(ChosenBy(kbCtrlY), cmNew);   // Н is on the Y key
    EXPECT_EQ(ChosenBy(kbCtrlJ), cmOpen);  // О is on the J key
    EXPECT_EQ(ChosenBy(kbCtrlZ), 0);
}

TEST(MenuPopup, TypedHotkeysChooseToo) {
    EXPECT_EQ(ChosenBy(0, uint8_t("о"_cp[0])), cmOpen);
    EXPECT_EQ(ChosenBy(0, uint8_t("ж"_cp[0])), cmSave);
    EXPECT_EQ(ChosenBy(0, 'y'), cmNew);
}

TEST(MenuPopup, SizesItselfToItsItems) {
    TMenuPopup popup(TRect(10, 5, 60, 24), NewMenu({NewItem("~Н~овый"_cp, "Shift+F4", kbShiftF4, cmNew, 0)}));
    // Name 5 + 6 of frame and margins, label 8 + 2; one item and two frame rows.
    EXPECT_EQ(popup.GetBounds(), TRect(10, 5, 31, 8));
    TMenuPopup pushed(TRect(70, 23, 80, 25), NewMenu({NewItem("~Н~овый"_cp, "Shift+F4", kbShiftF4, cmNew, 0)}));
    EXPECT_EQ(pushed.GetBounds(), TRect(59, 22, 80, 25));
}

}  // namespace
