// The editor's dialogs on the screen: Find and Replace as they first open,
// the replace prompt kept clear of the match, and the "not found" box.
#include <fstream>

#include "app_screen.h"
#include "shell/editor_windows.h"
#include "tv/app/desktop.h"
#include "tv/base/commands.h"
#include "tv/editor/edit_window.h"
#include "tv/editor/file_editor.h"

namespace screen_test {
namespace {

using namespace tv;

void Post(uint16_t command) {
    TEvent e;
    e.what = evCommand;
    e.message.command = command;
    TProgram::Application->PutEvent(e);
}

// The first screen row, from 0, whose text holds `what`; -1 when none.
int RowOf(const HeadlessDriver& d, std::string_view what) {
    for (int y = 0; y < d.size().Y; ++y)
        if (d.rowText(y).find(what) != std::string::npos) return y;
    return -1;
}

// An editor window on a file of `lines` lines, "XX" alone on line `matchLine`.
void OpenTextWithMatchOn(int lines, int matchLine) {
    std::ofstream out("text.txt", std::ios::binary);
    for (int i = 0; i < lines; ++i) out << (i == matchLine ? "  XX\n" : "line\n");
    out.close();
    shell::OpenEditorWindow("text.txt", true);
}

TEST_F(AppScreen, FindDialogFirstOpensEmptyWithBothBoxesClear) {
    Start().key(kbShiftF4).key(kbF7).run([&] { ExpectGolden("editor_find_dialog"); }).key(kbEsc);
    Run();
}

TEST_F(AppScreen, FindDialogIsCentredAgainWhenTheScreenChangesSize) {
    // 50 x 16: a desktop of 50 x 14, the 38 x 12 dialog at (6, 1) of it.
    Start().key(kbShiftF4).key(kbF7).resize({50, 16}).key(kbNoKey).run([&] {
        EXPECT_TRUE(Driver().rowText(2).starts_with("║     ╔═[■]══════════ Поиск ═")) << Driver().screenText();
        EXPECT_NE(Driver().screenText().find("Отмена"), std::string::npos) << Driver().screenText();
    });
    Driver().key(kbEsc);
    Run();
}

TEST_F(AppScreen, ReplaceDialogFirstOpensWithOnlyThePromptMarked) {
    Start().key(kbShiftF4).run([] { Post(cmReplace); }).key(kbNoKey).run([&] {
        ExpectGolden("editor_replace_dialog");
    });
    Driver().key(kbEsc);
    Run();
}

TEST_F(AppScreen, FindKeepsItsTextAndOptionsForTheNextTime) {
    std::string second;
    Start().key(kbShiftF4).key(kbF7).type("abc").key(kbAltH).key(kbEnter);  // "~Р~азличать регистр": Р is on the H key
    Driver().key(kbNoKey).type(" ").key(kbF7).run([&] { second = Driver().screenText(); }).key(kbEsc);
    Run();
    EXPECT_NE(second.find("abc"), std::string::npos) << second;
    EXPECT_NE(second.find("[X] Различать регистр"), std::string::npos) << second;
    EXPECT_EQ(TEditor::FindStr, "abc");
    EXPECT_EQ(TEditor::EditorFlags & efCaseSensitive, efCaseSensitive);
}

struct PromptCase {
    const char* name;
    TPoint screen;
    int lines, matchLine;
    int boxTop;  // screen row of the box's top frame line
};

class ReplacePromptScreen : public AppScreen, public ::testing::WithParamInterface<PromptCase> {};

// The editor's first text row is screen row 2, so line n shows on row n + 2.
TEST_P(ReplacePromptScreen, BoxStaysClearOfTheMatch) {
    const PromptCase& c = GetParam();
    int top = -2, matchRow = -2;
    Start(c.screen).run([] { Post(cmReplace); }).key(kbNoKey).type("XX").key(kbTab).type("yy").key(kbEnter);
    Driver().run([&] {
        top = RowOf(Driver(), "Информация");
        TProgram::DeskTop->ForEach([&](TView* v) {
            auto* w = dynamic_cast<TEditWindow*>(v);
            if (w != nullptr && w->GetState(sfVisible) && matchRow == -2)
                matchRow = w->Editor->MakeGlobal(w->Editor->Cursor).Y;
        });
    });
    Driver().type(" ");  // "Да": replace it
    Driver().key(kbNoKey).run([&] {
        auto* w = dynamic_cast<TEditWindow*>(TProgram::DeskTop->Current);
        ASSERT_NE(w, nullptr);
        EXPECT_NE(w->Editor->Buffer.Text().find("  yy\n"), std::string::npos);
    });
    Run([&](shell::MarvolinApp&) { OpenTextWithMatchOn(c.lines, c.matchLine); });
    EXPECT_EQ(matchRow, c.matchLine + 2);
    EXPECT_EQ(top, c.boxTop);
}

INSTANTIATE_TEST_SUITE_P(
    Places, ReplacePromptScreen,
    ::testing::Values(PromptCase{"MatchOnTheThirdScreenRowPutsItAtTheBottom", {80, 25}, 5, 1, 15},
                      PromptCase{"MatchOnTheLastTextRowPutsItAtTheTop", {80, 25}, 30, 20, 2},
                      PromptCase{"MatchJustBelowTheBoxStillPushesItDown", {80, 25}, 30, 8, 15},
                      PromptCase{"TallScreenBottom", {100, 40}, 5, 1, 30},
                      PromptCase{"TallScreenTop", {100, 40}, 40, 30, 2}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AppScreen, FailedSearchShowsNotFoundOnceButReplaceAllEndsSilently) {
    int boxes = 0;
    auto count = [&] {
        if (RowOf(Driver(), "Строка не найдена.") >= 0) ++boxes;
    };
    // Replace All ("З~а~менить все": а is on the F key) with nothing to find: no box.
    Start().key(kbShiftF4).run([] { Post(cmReplace); }).key(kbNoKey).type("zz").key(kbAltF).key(kbEnter);
    Driver().key(kbNoKey).run(count);
    // Find for the same text: one box, closed with its button.
    Driver().key(kbF7).key(kbEnter).run(count).type(" ").key(kbNoKey).run(count);
    Run();
    EXPECT_EQ(boxes, 1);
}

}  // namespace
}  // namespace screen_test
