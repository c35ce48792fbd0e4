// The colour settings: the dialog in colour and in monochrome, what OK and
// Cancel do to the palette and the screen, the groups and items it offers,
// and its memory of the last choices.
#include <algorithm>
#include <map>

#include "app_screen.h"
#include "shell/colour_settings.h"
#include "shell/commands.h"
#include "shell/palettes.h"
#include "text/cp866.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/gadgets/color_dialog.h"
#include "tv/gadgets/color_lists.h"
#include "tv/streams/stream_memory.h"

namespace screen_test {
namespace {

using namespace tv;

class ColourDialogScreen : public AppScreen {
protected:
    void SetUp() override {
        AppScreen::SetUp();
        saved_ = shell::AppPalettes();
        ForgetIndexes();
    }
    void TearDown() override {
        RestorePalettes();
        ForgetIndexes();
        AppScreen::TearDown();
    }
    void RestorePalettes() { shell::AppPalettes() = saved_; }
    static void ForgetIndexes() {
        TMemoryStream never(std::string(1, '\0'));
        TColorDialog::LoadIndexes(never);
    }
    HeadlessDriver& Open(DisplayMode mode = DisplayMode::Color) {
        Start().setDisplayMode(mode);
        return Driver().key(kbAltY).type("ц");
    }

private:
    std::array<TPalette, 3> saved_;
};

TEST_F(ColourDialogScreen, ColourGolden) {
    Open().run([&] {
        EXPECT_EQ(App().GetHelpCtx(), shell::hcColorDialog);
        ExpectGolden("colour_dialog");
    });
    Run();
}

TEST_F(ColourDialogScreen, MonochromeGolden) {
    Open(DisplayMode::Monochrome).run([&] { ExpectGolden("colour_dialog_monochrome"); });
    Run();
}

// The desktop's pattern, entry 1 of the palette.
constexpr TPoint DesktopCell{0, 22};

TEST_F(ColourDialogScreen, OkRepaintsTheScreenInTheNewColoursAndCancelLeavesThePaletteAlone) {
    struct Case {
        const char* what;
        uint16_t close;
        uint8_t desktop;  // entry 1 afterwards
    };
    const Case cases[] = {{"OK", kbEnter, 0x72}, {"Cancel", kbEsc, 0x71}};
    for (const Case& c : cases) {
        RestorePalettes();
        const TPalette before = shell::AppPalettes()[apColor];
        // Alt+Ц: the foreground selector; one step right, from blue to green.
        Open().key(kbAltW).key(kbRight).run([&] {
            EXPECT_EQ(Driver().attrAt(DesktopCell.X, DesktopCell.Y), 0x71) << c.what << ": only the sample changes";
        });
        Driver().key(c.close).run([&] {
            EXPECT_EQ(Driver().attrAt(DesktopCell.X, DesktopCell.Y), c.desktop) << c.what;
            TPalette expected = before;
            expected[0] = char(c.desktop);
            EXPECT_EQ(shell::AppPalettes()[apColor], expected) << c.what;
        });
        Run();
    }
}

TEST_F(ColourDialogScreen, TheSelectorsEditOnlyTheFocusedItemsEntry) {
    // Menus, third item ("Подсветка", entry 4, red on gray 0x74): the
    // background one step left (to 6), the foreground one row down (to 8).
    const TPalette before = shell::AppPalettes()[apColor];
    Open().key(kbDown).key(kbTab).key(kbDown).key(kbDown).key(kbAltA).key(kbLeft).key(kbAltW).key(kbDown);
    Driver().key(kbEnter).run([&] {
        TPalette expected = before;
        ASSERT_EQ(uint8_t(expected[3]), 0x74);
        expected[3] = char(0x68);
        EXPECT_EQ(shell::AppPalettes()[apColor], expected);
    });
    Run();
}

TEST_F(ColourDialogScreen, MonochromeSelectorSetsOneOfTheFourAttributes) {
    // The desktop's 0x70 is "Обратный"; two steps up is "Отмеченный".
    const TPalette before = shell::AppPalettes()[apMonochrome];
    Open(DisplayMode::Monochrome).key(kbAltW).key(kbUp).key(kbUp).key(kbEnter).run([&] {
        TPalette expected = before;
        expected[0] = char(0x0F);
        EXPECT_EQ(shell::AppPalettes()[apMonochrome], expected);
    });
    Run();
}

TEST_F(ColourDialogScreen, TheDialogRemembersTheLastGroupAndEachGroupsItem) {
    // Menus, third item; then Dialogs, second item; closed with Esc.
    Open().key(kbDown).key(kbTab).key(kbDown).key(kbDown).key(kbShiftTab).key(kbDown).key(kbTab).key(kbDown);
    Driver().key(kbEsc);
    // Reopened: Dialogs and its second item; back to Menus: its third item.
    Driver().key(kbAltY).type("ц").run([&] { EXPECT_NE(Driver().screenText().find("Рамка иконки"), std::string::npos); });
    Driver().key(kbUp).run([&] {
        auto* d = dynamic_cast<TColorDialog*>(App().DeskTop->Current);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->ItemList->Focused, 2);
    });
    Driver().key(kbEsc);
    Run();

    // Menus was chosen last.
    TMemoryStream out;
    TColorDialog::StoreIndexes(out);
    EXPECT_EQ(out.Bytes(), std::string("\x07\x01\x05\x00\x02\x01\x00\x00", 8));
}

TEST_F(ColourDialogScreen, AStoredMemoryComesBackAndAMemoryForOtherGroupsStartsFresh) {
    struct Case {
        const char* what;
        std::string bytes;
        int group, item;  // focused when the dialog opens
    };
    const Case cases[] = {
        {"five groups, Editor's fourth item", std::string("\x07\x03\x05\x00\x00\x00\x03\x00", 8), 3, 3},
        {"never opened", std::string(1, '\0'), 0, 0},
        {"four groups", std::string("\x06\x03\x04\x00\x00\x00\x03", 7), 0, 0},
        {"a count that disagrees with the length", std::string("\x07\x03\x09\x00\x00\x00\x03\x00", 8), 0, 0},
        {"indexes past the ends", std::string("\x07\x09\x05\x09\x00\x00\x00\x00", 8), 0, 0},
    };
    for (const Case& c : cases) {
        TMemoryStream in(c.bytes);
        TColorDialog::LoadIndexes(in);
        EXPECT_EQ(in.Status, stOk) << c.what;
        Open().run([&] {
            auto* d = dynamic_cast<TColorDialog*>(App().DeskTop->Current);
            ASSERT_NE(d, nullptr) << c.what;
            EXPECT_EQ(d->GroupList->Focused, c.group) << c.what;
            EXPECT_EQ(d->ItemList->Focused, c.item) << c.what;
        });
        Run();
    }
    // A memory cut short leaves the stream in its error state, and the
    // memory as it was.
    TMemoryStream cut(std::string("\x07\x01\x05", 3));
    TColorDialog::LoadIndexes(cut);
    EXPECT_NE(cut.Status, stOk);
}

TEST(ColourGroups, OfferEveryEntryOfTheTableAndNoneOfTheHelpWindows) {
    std::vector<int> entries;
    std::map<std::string, int> byName;
    for (const TColorGroup& g : shell::ColourGroups())
        for (const TColorItem& item : g.Items) {
            entries.push_back(item.Index);
            byName[text::Cp866ToUtf8(g.Name) + "/" + text::Cp866ToUtf8(item.Name)] = item.Index;
        }
    std::vector<int> expected;
    for (int i = 1; i <= 13; ++i) expected.push_back(i);
    for (int i = 16; i <= 22; ++i) expected.push_back(i);
    for (int i = 33; i <= 61; ++i) expected.push_back(i);
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, expected);
    // The spellings users have always seen, Latin H and single н included.
    EXPECT_EQ(byName["Меню/Hорма"], 2);
    EXPECT_EQ(byName["Меню/Hе активно"], 3);
    EXPECT_EQ(byName["Меню/Подсветка отметки  "], 7);
    EXPECT_EQ(byName["Диалоги/Рамка/фон"], 33);
    EXPECT_EQ(byName["Диалоги/Поле отмеченое"], 48);
    EXPECT_EQ(byName["Диалоги/Поле подсвеченое"], 49);
    EXPECT_EQ(byName["Диалоги/Информационная панель"], 61);
    EXPECT_EQ(byName["Редактор/Рамка пассивная"], 8);
    EXPECT_EQ(byName["Редактор/Нормальный текст"], 13);
    EXPECT_EQ(byName["Календарь/Рамка пассивная"], 16);
    EXPECT_EQ(byName["Календарь/Текущий день"], 22);
}

}  // namespace
}  // namespace screen_test
