// How menus find items: hotkeys folded through HotkeyLetter on both sides,
// Alt codes, key codes through submenus, and the help context shown.
#include <gtest/gtest.h>

#include "text/cp866.h"
#include "tv/base/commands.h"
#include "tv/base/menu_keys.h"
#include "tv/menus/menu_box.h"
#include "tv/views/view.h"

namespace {

using namespace text::literals;
using namespace tv;

// Runs tables of key codes and CP866 characters through the key functions, then looks up the same
// kinds of keys in small menus. A Cyrillic letter and the Latin letter on its key fold to one
// value, so either finds an item marked with the other. The menus are built with NewMenu and given
// to a TMenuBox, whose FindItem works on characters and HotKey on key codes. Whether an item is
// enabled depends on the static TView::CurCommandSet, which the fixture therefore sets and
// restores around each test.
uint8_t Cp(std::string_view cp866) { return uint8_t(cp866[0]); }

TEST(MenuKeys, AltCharOfKeyCodes) {
    struct Case { uint16_t key; uint8_t expected; };
    // A key code with a character in its low byte was typed without Alt: 0x1E61 carries 'a' and
    // gives 0, although it comes from the same key as kbAltA.
    const Case cases[] = {
        {kbAltA, 'A'}, {kbAltQ, 'Q'}, {kbAltM, 'M'}, {kbAltX, 'X'}, {kbAlt1, '1'}, {kbAlt0, '0'},
        {kbAltMinus, '-'}, {kbAltEqual, '='}, {kbAltSpace, 0xF0},
        {kbF1, 0}, {kbAltF1, 0}, {0x1E61 /* a */, 0}, {kbEnter, 0}, {0x1A00, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(GetAltChar(c.key), c.expected) << std::hex << c.key;
}

TEST(MenuKeys, AltCodeOfHotkeysFollowsTheKeyboardLayout) {
    struct Case { uint8_t ch; uint16_t expected; };
    // Ф shares a key with A and gets its Alt code. Letters on punctuation keys, such as Ж and Б,
    // have none and give 0, while ё goes with Alt-Space in either case.
    const Case cases[] = {
        {'a', kbAltA}, {'A', kbAltA}, {Cp("ф"_cp), kbAltA}, {Cp("Ф"_cp), kbAltA}, {Cp("к"_cp), kbAltR},
        {'7', kbAlt7}, {'-', kbAltMinus}, {Cp("ё"_cp), kbAltSpace}, {0xF0, kbAltSpace},
        {Cp("ж"_cp), 0}, {Cp("Б"_cp), 0}, {Cp("х"_cp), 0}, {Cp("ъ"_cp), 0}, {Cp("Э"_cp), 0}, {Cp("ю"_cp), 0},
        {0, 0}, {'!', 0},
    };
    for (const auto& c : cases) EXPECT_EQ(GetAltCode(c.ch), c.expected) << int(c.ch);
}

// Tab and Enter send the same low bytes as Ctrl-I and Ctrl-M, so the character alone can't tell
// them apart.
TEST(MenuKeys, CtrlCharOnlyFromTheLettersOwnKey) {
    EXPECT_EQ(GetCtrlChar(kbCtrlA), 'A');
    EXPECT_EQ(GetCtrlChar(kbCtrlZ), 'Z');
    EXPECT_EQ(GetCtrlChar(kbTab), 0);    // 0x09 under the Tab key
    EXPECT_EQ(GetCtrlChar(kbEnter), 0);  // 0x0D under Enter
    EXPECT_EQ(GetCtrlChar(kbBack), 0);
    EXPECT_EQ(GetCtrlChar(kbAltA), 0);
}

// The mark may stand inside the word: the л of "Ка~л~ендарь" is on the K key. Ж has no Latin
// partner and comes back as itself. A lone tilde at the end has nothing after it to return.
TEST(MenuKeys, HotKeyOfAText) {
    EXPECT_EQ(HotKey("~Ф~айл"_cp), 'A');
    EXPECT_EQ(HotKey("Ка~л~ендарь"_cp), 'K');
    EXPECT_EQ(HotKey("~Ж~урнал"_cp), Cp("Ж"_cp));
    EXPECT_EQ(HotKey("Без метки"_cp), 0);
    EXPECT_EQ(HotKey("~"), 0);
}

class MenuLookup : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = TView::CurCommandSet;
        // With all commands enabled, an item is missed in a lookup only for its letter or because
        // the test disabled it.
        TView::CurCommandSet = TCommandSet::All();
    }
    void TearDown() override { TView::CurCommandSet = saved_; }

    TCommandSet saved_;
};

TEST_F(MenuLookup, TypedLettersOfEitherLayoutAndCasePickTheItem) {
    auto menu = NewMenu({
        NewItem("~Ф~айл"_cp, "", kbNoKey, 100, 1),
        NewLine(),
        NewItem("~Б~уфер"_cp, "", kbNoKey, 101, 2),
        NewItem("~Ж~урнал"_cp, "", kbNoKey, 102, 3),
        NewItem("~Х~ранить"_cp, "", kbNoKey, 103, 4),
        NewItem("~Ъ~"_cp, "", kbNoKey, 104, 5),
        NewItem("~Э~кран"_cp, "", kbNoKey, 105, 6),
        NewItem("~Ю~г"_cp, "", kbNoKey, 106, 7),
        NewItem("~D~OS"_cp, "", kbNoKey, 107, 8),
    });
    TMenuBox box(TRect(0, 0, 80, 25), menu.get(), nullptr);
    struct Case { std::string_view typed; int command; };
    // The letter в folds to D, the same value as the mark of "~D~OS", so it picks 107. A null item
    // is compared as command 0.
    const Case cases[] = {
        {"ф"_cp, 100}, {"Ф"_cp, 100}, {"a", 100}, {"A", 100},
        {"б"_cp, 101}, {"Б"_cp, 101}, {"ж"_cp, 102}, {"Ж"_cp, 102}, {"х"_cp, 103}, {"ъ"_cp, 104},
        {"э"_cp, 105}, {"Ю"_cp, 106}, {"d", 107}, {"в"_cp, 107} /* В sits on the D key */,
        {",", 0} /* Б's key carries no letter */, {";", 0}, {"z", 0}, {"\0", 0},
    };
    for (const auto& c : cases) {
        TMenuItem* item = box.FindItem(uint8_t(c.typed[0]));
        EXPECT_EQ(item ? item->Command : 0, c.command) << text::Cp866ToUtf8(c.typed);
    }
}

TEST_F(MenuLookup, AltLetterOpensTheTitleOnItsKeyButNotTheSixWithoutOne) {
    auto menu = NewMenu({
        NewSubMenu("~\xF0~", 5, {NewItem("x", "", kbNoKey, 100, 0)}),
        NewSubMenu("~Ф~айл"_cp, 6, {NewItem("x", "", kbNoKey, 101, 0)}),
        NewSubMenu("~Ж~урнал"_cp, 7, {NewItem("x", "", kbNoKey, 102, 0)}),
    });
    TMenuBox bar(TRect(0, 0, 80, 1), menu.get(), nullptr);
    EXPECT_EQ(bar.FindItem(GetAltChar(kbAltA)), &menu->Items[1]);
    EXPECT_EQ(bar.FindItem(GetAltChar(kbAltSpace)), &menu->Items[0]);
    // Steps through the scan codes in the high byte, including those that are no letter key.
    // GetAltChar gives 0 for such codes, and that must not match Ж, whose title has no Alt key.
    for (uint16_t key = kbAltQ; key <= kbAltM; key += 0x100) {
        if (key == kbAltA) continue;
        EXPECT_EQ(bar.FindItem(GetAltChar(key)), nullptr) << std::hex << key;
    }
}

TEST_F(MenuLookup, DisabledItemsAreSkipped) {
    auto menu = NewMenu({
        NewItem("~К~опировать"_cp, "", kbNoKey, cmCopy, 1),
        NewItem("~К~алькулятор"_cp, "", kbNoKey, 1006, 2),
    });
    // Both items answer to К and the first would win. Once it is disabled and UpdateMenu has
    // carried that into the menu, the search goes on to the second.
    TView::DisableCommand(cmCopy);
    UpdateMenu(*menu);
    TMenuBox box(TRect(0, 0, 80, 25), menu.get(), nullptr);
    TMenuItem* item = box.FindItem(Cp("к"_cp));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Command, 1006);
}

TEST_F(MenuLookup, KeyCodesAreFoundThroughSubmenusWhileEnabled) {
    auto menu = NewMenu({
        NewSubMenu("~A~", 0, {NewItem("~N~ew", "Shift+F4", kbShiftF4, cmNew, 0)}),
        NewSubMenu("~B~", 0,
                   {NewSubMenu("~C~", 0, {NewItem("~S~ave", "F2", kbF2, cmSave, 0)}),
                    NewItem("~O~pen", "F3", kbF3, cmOpen, 0)}),
    });
    TMenuBox box(TRect(0, 0, 80, 25), menu.get(), nullptr);
    // Save lies two levels down, under B and then C, and is found without any box being opened.
    ASSERT_NE(box.HotKey(kbF2), nullptr);
    EXPECT_EQ(box.HotKey(kbF2)->Command, cmSave);
    EXPECT_EQ(box.HotKey(kbF3)->Command, cmOpen);
    EXPECT_EQ(box.HotKey(kbNoKey), nullptr);
    EXPECT_EQ(box.HotKey(kbF9), nullptr);

    TView::DisableCommand(cmSave);
    // The first call changes the Save item and reports it; the second finds nothing left to
    // change.
    EXPECT_TRUE(UpdateMenu(*menu));
    EXPECT_FALSE(UpdateMenu(*menu));
    EXPECT_EQ(box.HotKey(kbF2), nullptr);
    TView::EnableCommand(cmSave);
    EXPECT_TRUE(UpdateMenu(*menu));
    EXPECT_NE(box.HotKey(kbF2), nullptr);
}

TEST_F(MenuLookup, HelpContextIsTheHighlightedItemsElseTheTitlesBelowIt) {
    auto menu = NewMenu({
        NewSubMenu("~F~idoNet", 9,
                   {NewItem("~A~", "", kbNoKey, 1016, 3), NewLine(), NewItem("~B~", "", kbNoKey, 1003, 0)}),
    });
    TMenuBox bar(TRect(0, 0, 80, 1), menu.get(), nullptr);
    TMenuBox box(TRect(0, 1, 80, 25), menu->Items[0].SubMenu.get(), &bar);
    EXPECT_EQ(bar.GetHelpCtx(), hcNoContext);
    // The box below falls back on this highlighted title, so Current has to stay 0 for the later
    // checks to give 9.
    bar.Current = 0;
    EXPECT_EQ(bar.GetHelpCtx(), 9);
    box.Current = 0;
    EXPECT_EQ(box.GetHelpCtx(), 3);
    box.Current = 1;  // a separator
    EXPECT_EQ(box.GetHelpCtx(), 9);
    box.Current = 2;  // an item without a context
    EXPECT_EQ(box.GetHelpCtx(), 9);
}

TEST_F(MenuLookup, CopiedTreesOwnTheirSubmenus) {
    TMenuItem title = NewSubMenu("~A~", 1, {NewItem("~B~", "", kbNoKey, 100, 2)});
    TMenuItem copy = title;
    // Renaming through the copy would show up in the original if the two shared one submenu.
    copy.SubMenu->Items[0].Name = "~C~";
    EXPECT_EQ(title.SubMenu->Items[0].Name, "~B~");
    EXPECT_NE(title.SubMenu.get(), copy.SubMenu.get());
}

}  // namespace
