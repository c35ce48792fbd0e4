// The menu bar of the running program: how its menus open from the
// keyboard and the mouse, what they show, and what picks an item.
#include <cctype>

#include "app_screen.h"
#include "shell/commands.h"
#include "shell/marvolin_app.h"
#include "text/cp866.h"
#include "tv/app/desktop.h"
#include "tv/base/commands.h"
#include "tv/menus/menu_standard_items.h"
#include "tv/system/core/key_map.h"
#include "tv/views/window.h"

namespace screen_test {
namespace {

using namespace tv;

// The Alt code the terminal driver makes of Alt with a Cyrillic letter.
uint16_t AltCyrillic(std::string_view utf8) {
    auto cp = text::Utf8ToCp866(utf8);
    return AltKeyEvent(Cp866KeyEvent(uint8_t((*cp)[0]))).keyCode;
}

TEST_F(AppScreen, AltAOpensTheFileMenu) {
    Start().key(kbAltA);
    Run();
    EXPECT_EQ(Text(3, 1, 28), " ┌────────────────────────┐ ");
    EXPECT_EQ(Text(3, 2, 28), " │ Новый         Shift+F4 │ ");
    EXPECT_EQ(Text(3, 9, 28), " │ Выход            Alt+X │ ");
    EXPECT_EQ(Driver().attrAt(6, 2), 0x24);  // "Н", highlighted
    EXPECT_EQ(Driver().attrAt(7, 2), 0x20);
    EXPECT_EQ(Driver().attrAt(4, 0), 0x20);  // the title is highlighted too
    ExpectGolden("menu_file");
}

TEST_F(AppScreen, AltWithTheCyrillicLetterOpensTheSameMenu) {
    ASSERT_EQ(AltCyrillic("ф"), kbAltA);
    Start().key(AltCyrillic("ф"));
    Run();
    EXPECT_EQ(Text(6, 2, 5), "Новый");
}

TEST_F(AppScreen, AltSpaceOpensTheFirstMenu) {
    Start().key(kbAltSpace);
    Run();
    EXPECT_EQ(Text(0, 2, 17), " │ О программе │ ");
    EXPECT_EQ(Text(0, 4, 17), " │ Календарь   │ ");
    EXPECT_EQ(Text(0, 5, 17), " │ Калькулятор │ ");
    ExpectGolden("menu_system");
}

TEST_F(AppScreen, F10HighlightsATitleAndEnterOpensIt) {
    Start().key(kbF10);
    Driver().run([&] {
        EXPECT_EQ(Driver().attrAt(2, 0), 0x24);  // the first title's "Ё"
        EXPECT_EQ(Text(0, 2, 5), "█████");      // nothing dropped down yet
        EXPECT_EQ(App().GetHelpCtx(), shell::hcSystemMenu);
    });
    Driver().key(kbRight).key(kbEnter).run([&] {
        EXPECT_EQ(Text(6, 2, 5), "Новый");
        EXPECT_EQ(App().GetHelpCtx(), hcNew);
    });
    Driver().key(kbDown).run([&] { EXPECT_EQ(App().GetHelpCtx(), hcOpen); });
    Driver().key(kbEsc).run([&] { EXPECT_EQ(App().GetHelpCtx(), hcNoContext); });
    Run();
    EXPECT_EQ(Text(6, 2, 5), "█████");
}

TEST_F(AppScreen, EachMenuShowsItsItemsWithTheDisabledOnesDimmed) {
    struct Case { uint16_t key; const char* golden; };
    for (const Case& c : {Case{kbAltH, "menu_editor"}, Case{kbAltG, "menu_search"}, Case{kbAltF, "menu_fidonet"},
                          Case{kbAltJ, "menu_windows"}, Case{kbAltY, "menu_settings"}}) {
        SCOPED_TRACE(c.golden);
        TView::CurCommandSet = TCommandSet::All();
        Start().key(c.key);
        Run();
        ExpectGolden(c.golden);
    }
}

TEST_F(AppScreen, EditingItemsAreDimmedAtStart) {
    constexpr uint8_t dimmed = 0x78, normal = 0x70;
    Start().key(kbAltH);
    Run();
    // Редактор: Откат, Вырезать, Копировать, Вставить, Удалить; not the clipboard.
    EXPECT_EQ(Driver().attrAt(13, 2), 0x28) << "highlighted and disabled";
    for (int y : {4, 5, 6, 7}) EXPECT_EQ(Driver().attrAt(13, y), dimmed) << Text(12, y, 20);
    EXPECT_EQ(Driver().attrAt(13, 9), normal) << Text(12, 9, 20);

    Start().key(kbAltA);
    Run();
    // Файл: Сохранить and Сохранить как; Новый is highlighted, Открыть normal.
    EXPECT_EQ(Driver().attrAt(7, 3), normal);
    for (int y : {4, 5}) EXPECT_EQ(Driver().attrAt(7, y), dimmed) << Text(6, y, 20);

    Start().key(kbAltG);
    Run();
    // Поиск: every item; the first one is highlighted and disabled.
    EXPECT_EQ(Driver().attrAt(23, 2), 0x28) << Text(22, 2, 20);
    for (int y : {3, 4}) EXPECT_EQ(Driver().attrAt(23, y), dimmed) << Text(22, y, 20);
}

TEST_F(AppScreen, DisabledItemsCannotBeChosen) {
    // Enter on Сохранить (disabled) must neither close the menu with a
    // command nor reach the application.
    Start().key(kbAltA).key(kbDown).key(kbDown).key(kbEnter).run([&] {
        EXPECT_EQ(Text(6, 4, 9), "Сохранить");
    });
    Run();
}

class PickByLetter : public AppScreen, public ::testing::WithParamInterface<const char*> {};

// Окна / Максимизировать (М, on the V key) zooms the window.
TEST_P(PickByLetter, TypedLetterPicksTheItemInTheOpenMenu) {
    TWindow* window = nullptr;
    Start().key(kbAltJ).type(GetParam()).run([&] {
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetBounds(), TProgram::DeskTop->GetExtent());
        EXPECT_EQ(Text(0, 1, 1), "╔");
    });
    Run([&](shell::MarvolinApp& app) { window = app.InsertWindow(new TWindow(TRect(10, 3, 40, 12), "Test", 1)); });
}

INSTANTIATE_TEST_SUITE_P(Letters, PickByLetter, ::testing::Values("м", "М", "v", "V"),
                         [](const auto& p) { return "Case" + std::to_string(p.index); });

TEST_F(AppScreen, LettersWithoutAnItemDoNothing) {
    Start().key(kbAltJ).type("ж").run([&] { EXPECT_EQ(Text(36, 2, 20), "│ Уложить черепицей "); });
    Run();
}

TEST_F(AppScreen, ArrowsMoveBetweenMenusAndEscClosesThem) {
    Start().key(kbAltA).key(kbRight).run([&] { EXPECT_EQ(Text(12, 2, 5), "Откат"); });
    Driver().key(kbLeft).key(kbLeft).run([&] { EXPECT_EQ(Text(3, 2, 11), "О программе"); });
    Driver().key(kbEsc);
    Run();
    EXPECT_EQ(Text(0, 2, 20), std::string("████████████████████"));
    EXPECT_EQ(Driver().attrAt(2, 0), 0x74);  // no title highlighted any more
}

TEST_F(AppScreen, AltLetterWhileAMenuIsOpenSwitchesToThatMenu) {
    Start().key(kbAltA).key(kbAltJ);
    Run();
    EXPECT_EQ(Text(38, 2, 17), "Уложить черепицей");
    EXPECT_EQ(Text(6, 2, 5), "█████");
}

TEST_F(AppScreen, MouseOnATitleOpensItsMenuAndAClickOnAnItemChoosesIt) {
    Start().mouseDown({6, 0}).mouseUp({6, 0}).run([&] { EXPECT_EQ(Text(6, 2, 5), "Новый"); });
    Driver().mouseDown({8, 9}).mouseUp({8, 9});  // Выход
    EXPECT_TRUE(Run());
}

TEST_F(AppScreen, DraggingFromATitleToAnItemChoosesItOnRelease) {
    Start().mouseDown({6, 0}).mouseMove({7, 5}, mbLeftButton).mouseMove({8, 9}, mbLeftButton).run([&] {
        EXPECT_EQ(Driver().attrAt(8, 9), 0x20);  // Выход follows the mouse
    });
    Driver().mouseUp({8, 9});
    EXPECT_TRUE(Run());
}

TEST_F(AppScreen, AnOpenMenuRedimsWhenCommandsChange) {
    // Окна: Максимизировать is the fifth item, below a separator.
    Start().key(kbAltJ).run([&] {
        EXPECT_EQ(Driver().attrAt(39, 7), 0x70) << Text(38, 7, 16);
        TView::DisableCommand(cmZoom);
    });
    Driver().advance(1000).run([&] { EXPECT_EQ(Driver().attrAt(39, 7), 0x78) << Text(38, 7, 16); });
    Run();
}

TEST_F(AppScreen, TileAndCascadeFollowWhetherATileableWindowExists) {
    // Окна: the first two items; the idle turn decides.
    Start().advance(1000).key(kbAltJ).run([&] {
        EXPECT_EQ(Driver().attrAt(39, 3), 0x70) << "the hidden clipboard window counts";
        shell::ClipboardWindow->Options &= ~ofTileable;
    });
    // Two idle turns: the change made in one is broadcast in the next.
    Driver().advance(1000).advance(1000).run([&] {
        EXPECT_EQ(Driver().attrAt(39, 3), 0x78) << Text(38, 3, 20);
        shell::ClipboardWindow->Options |= ofTileable;
    });
    Driver().advance(1000).advance(1000).run([&] { EXPECT_EQ(Driver().attrAt(39, 3), 0x70) << Text(38, 3, 20); });
    Run();
}

TEST_F(AppScreen, AClickOutsideClosesTheMenu) {
    Start().key(kbAltA).mouseDown({60, 15}).mouseUp({60, 15});
    Run();
    EXPECT_EQ(Text(6, 2, 5), "█████");
}

TEST_F(AppScreen, AltXQuitsWhileAMenuIsOpen) {
    Start().key(kbAltA).key(kbAltX);
    EXPECT_TRUE(Run());
}

TEST_F(AppScreen, ResizeWhileAMenuIsOpenIsSafe) {
    Start().key(kbAltA).resize({40, 10}).resize({1, 1}).resize({132, 43}).key(kbRight);
    Run();
    EXPECT_EQ(Text(12, 2, 5), "Откат");
    EXPECT_EQ(Text(0, 42, 12), " Alt-X Выход");
}

TEST_F(AppScreen, MovingInAnOpenMenuRepaintsOnlyTheTwoItems) {
    // Файл is 28 cells wide; an item row inside its frame is 24.
    Start().key(kbAltA).key(kbDown).run([&] { EXPECT_EQ(Driver().cellsChangedByLastPresent(), 2u * 24u); });
    int presents = 0;
    Driver().run([&] { presents = Driver().presentCount(); }).type("q").key(kbAltF1).run([&] {
        EXPECT_EQ(Driver().presentCount(), presents) << "keys that change nothing paint nothing";
    });
    Run();
}

TEST_F(AppScreen, AnOpenMenuAndTheGadgetsComeBackFromAOneByOneScreen) {
    Start().key(kbAltA).resize({1, 1}).resize({100, 30}).run([&] {
        EXPECT_EQ(Text(3, 1, 28), " ┌────────────────────────┐ ");
        EXPECT_EQ(Text(3, 9, 28), " │ Выход            Alt+X │ ");
        EXPECT_EQ(Text(91, 0, 9).substr(2, 1), ":") << "the clock, nine cells at the right end";
        EXPECT_TRUE(std::isdigit(Text(98, 29, 1)[0])) << "the gauge, right-aligned in columns W-10..W-2";
    });
    Run();
}

TEST_F(AppScreen, ATinyScreenStartsAndGrowsBack) {
    Start({1, 1}).key(kbAltA).key(kbRight).resize({3, 2}).key(kbEsc).resize({80, 25}).key(kbAltA);
    Run();
    EXPECT_EQ(Text(6, 2, 5), "Новый");
    EXPECT_EQ(Text(0, 24, 12), " Alt-X Выход");
}

}  // namespace
}  // namespace screen_test
