// Characters that code page 866 lacks («, —, …, №, an emoji) in the forms:
// typed into Find and Replace they find and write themselves, and a file
// name holding one shows it as a square.
#include <fstream>
#include <sstream>

#include "app_screen.h"
#include "shell/editor_windows.h"
#include "tv/app/desktop.h"
#include "tv/base/commands.h"
#include "tv/dialogs/input_line.h"
#include "tv/editor/edit_window.h"
#include "tv/editor/file_editor.h"
#include "tv/system/core/file_names.h"

namespace screen_test {
namespace {

using namespace tv;
using namespace std::string_literals;

void Post(uint16_t command) {
    TEvent e;
    e.what = evCommand;
    e.message.command = command;
    TProgram::Application->PutEvent(e);
}

std::string FileBytes(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

constexpr const char* Quote = "Вопрос? «цитата» — пауза… №5 😀 «ещё»?\n";

// Replace All without prompts, then save: every match, and nothing else,
// becomes the replacement, written as its own characters.
// The editors' search state outlives a test; it is put back as it was.
struct KeptSearchState {
    std::string find = TEditor::FindStr, replace = TEditor::ReplaceStr;
    uint16_t flags = TEditor::EditorFlags;
    ~KeptSearchState() {
        TEditor::FindStr = find;
        TEditor::ReplaceStr = replace;
        TEditor::EditorFlags = flags;
    }
};

TEST_F(AppScreen, ReplaceAllWritesTheCharactersItWasGiven) {
    const KeptSearchState kept;
    for (const char* what : {"«", "—", "…", "№", "😀", "«ц"}) {
        SCOPED_TRACE(what);
        std::ofstream("quote.txt", std::ios::binary) << Quote;
        TEditor::EditorFlags = kept.flags;  // Alt+P and Alt+F turn prompting off, Replace All on
        Start().run([] { Post(cmReplace); }).key(kbNoKey).paste(what).key(kbTab).paste("«ёлка»");
        Driver().key(kbAltP).key(kbAltF).key(kbEnter).key(kbF2).key(kbNoKey);
        Run([](shell::MarvolinApp&) { shell::OpenEditorWindow("quote.txt", true); });
        EXPECT_EQ(FileBytes("quote.txt"), Replaced(Quote, what, "«ёлка»"));
    }
}

// An input line holds such a character as one: one cell, one step of the
// cursor, one Backspace; it is drawn as a square.
TEST_F(AppScreen, AnInputLineKeepsACharacterThatCp866LacksAsOne) {
    std::string data, screen;
    Start().key(kbShiftF4).key(kbF7).paste("a«😀»b").key(kbLeft).key(kbLeft).key(kbBack).run([&] {
        auto* dialog = dynamic_cast<TGroup*>(TProgram::DeskTop->Current);
        ASSERT_NE(dialog, nullptr);
        data = dynamic_cast<TInputLine&>(*dialog->Current).Data;
        screen = Driver().screenText();
    });
    Driver().key(kbEsc);
    Run();
    EXPECT_EQ(data, "a\0«\0»b"s);
    EXPECT_NE(screen.find(" a■■b "), std::string::npos) << screen;
}

// The Find history keeps the text, and its list shows it as the line does.
TEST_F(AppScreen, TheFindHistoryKeepsACharacterThatCp866Lacks) {
    const KeptSearchState kept;
    std::string screen;
    Start().key(kbShiftF4).key(kbF7).paste("«x»").key(kbEnter).key(kbEnter);
    Driver().key(kbF7).key(kbDown).key(kbNoKey).run([&] { screen = Driver().screenText(); });
    Driver().key(kbEsc).key(kbEsc);
    Run();
    EXPECT_NE(screen.find("║ ║ ■x■ "), std::string::npos) << screen;  // the list, over the line
}

TEST_F(AppScreen, ATitleShowsEachCharacterOutsideCp866AsOneSquare) {
    std::ofstream("смайл😀«x».txt", std::ios::binary) << "текст\n";
    std::string screen;
    Start().key(kbNoKey).run([&] { screen = Driver().screenText(); });
    Run([](shell::MarvolinApp&) { shell::OpenEditorWindow(FileNameToCp866("смайл😀«x».txt"), true); });
    EXPECT_NE(screen.find("смайл■■x■.txt (UTF-8)"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("F0"), std::string::npos) << screen;
}

// The open dialog lists such a name with its squares, and the file opens
// under its real name.
TEST_F(AppScreen, TheOpenDialogListsANameWithSquaresAndOpensIt) {
    std::ofstream("«книга».txt", std::ios::binary) << "текст\n";
    std::string listed, opened;
    Start().key(kbF3).key(kbTab).key(kbNoKey).run([&] { listed = Driver().screenText(); });
    Driver().key(kbEnter).key(kbNoKey).run([&] { opened = Driver().screenText(); });
    Run();
    EXPECT_NE(listed.find("■книга■.txt"), std::string::npos) << listed;
    EXPECT_NE(opened.find("■книга■.txt (UTF-8)"), std::string::npos) << opened;
    EXPECT_NE(opened.find("║текст"), std::string::npos) << opened;
}

}  // namespace
}  // namespace screen_test
