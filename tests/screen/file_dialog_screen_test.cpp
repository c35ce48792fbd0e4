// The open-file dialog and the change-directory dialog as the user sees
// them, on a scratch directory of Latin and Cyrillic names.
#include "dialog_screen.h"
#include "shell/ask_change_dir.h"
#include "shell/ask_open_file.h"
#include "tv/base/commands.h"
#include "tv/system/os/dos_files.h"

namespace screen_test {
namespace {

using namespace tv;

// Each test scripts its session first and starts it last: Start() and Driver() queue keys, typed
// text, resizes and checks, and Run then opens the dialog, which works through that queue. A check
// queued with run() therefore sees the screen as the keys before it left it, while checks on
// results stand after Run. Keys queued after Run would come too late for the dialog.
class FileDialogScreen : public DialogScreen {
protected:
    void MakeFixture() {
        // The names and sizes are tied to the expectations: "s" must lead to src, "от" to
        // Отчёт.doc, and the 5 bytes reappear beside that name. A change here also changes what
        // the golden screen has to show.
        File("README", 1200);
        File("notes.txt", 42);
        File("Отчёт.doc", 5);
        File("архив.zip", 77777);
        Dir("src");
        Dir("Документы");
    }
};

TEST_F(FileDialogScreen, OpenFileDialogGolden) {
    MakeFixture();
    Start().run([&] { ExpectGolden("file_dialog_open"); });
    Run([](shell::MarvolinApp&) { shell::AskOpenFile("*.txt"); });
}

TEST_F(FileDialogScreen, FocusedDirectoryShowsItsNameAndKind) {
    MakeFixture();
    Start().key(kbTab).type("s").run([&] {
        EXPECT_NE(Driver().screenText().find("src/*.*"), std::string::npos);
        EXPECT_NE(Driver().screenText().find("src          Каталог"), std::string::npos);
        // The date is compared literally, so the directory's timestamp has to be fixed and not
        // taken from the time of the test run.
        EXPECT_NE(Driver().screenText().find("Май 17, 2024  14:30"), std::string::npos);
    });
    Run([](shell::MarvolinApp&) { shell::AskOpenFile("*.*"); });
}

TEST_F(FileDialogScreen, TypingInTheFileListAndCancelling) {
    MakeFixture();
    // The outer optional tells whether AskOpenFile returned at all, the inner one whether it gave
    // a name. Cancelling must leave the outer set and the inner empty.
    std::optional<std::optional<std::string>> chosen;
    // Typed small Cyrillic letters find the name spelt with a capital.
    Start().key(kbTab).type("от").run([&] {
        EXPECT_NE(Driver().screenText().find("Отчёт.doc    5"), std::string::npos);
    });
    Driver().key(kbEsc).key(kbAltX);
    Run([&](shell::MarvolinApp&) { chosen = shell::AskOpenFile("*.*"); });
    ASSERT_TRUE(chosen.has_value());
    EXPECT_FALSE(chosen->has_value());
}

TEST_F(FileDialogScreen, ChosenFileComesBackAsAFullPath) {
    MakeFixture();
    std::optional<std::string> chosen;
    // The name line has the focus at the start, so no Tab is needed; "\r" accepts the name.
    Start().type("notes.txt\r").key(kbAltX);
    Run([&](shell::MarvolinApp&) { chosen = shell::AskOpenFile("*.*"); });
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, CurrentDirectory() + "/notes.txt");
}

TEST_F(FileDialogScreen, TinyAndResizedScreensAreSurvived) {
    MakeFixture();
    // Smaller than the dialog, then resized while it runs; every key still works.
    Start({30, 10}).key(kbTab).type("no").resize({120, 40}).key(kbTab).resize({12, 4}).type("x").key(kbEsc);
    Driver().key(kbAltX);
    EXPECT_TRUE(Run([](shell::MarvolinApp&) { shell::AskOpenFile("*.*"); }));
    // A second session starts at 12 by 4, so this dialog is laid out for the tiny screen from the
    // beginning and not shrunk to it.
    Start({12, 4}).key(kbEsc).key(kbAltX);
    EXPECT_TRUE(Run([](shell::MarvolinApp&) { shell::AskChangeDir(); }));
}

TEST_F(FileDialogScreen, ChangeDirectoryDialogGolden) {
    Dir("src");
    Dir("Документы");
    Dir("zeta");
    Start().run([&] { ExpectGolden("chdir_dialog"); });
    Run([](shell::MarvolinApp&) { shell::AskChangeDir(); });
}

TEST_F(FileDialogScreen, FileMenuOpensBothDialogs) {
    Start().key(kbF3).run([&] { EXPECT_NE(Driver().rowText(3).find("Открыть файл"), std::string::npos); });
    // Esc has to close the file dialog first, so that Alt+A and the letter reach the menu.
    Driver().key(kbEsc).key(kbAltA).type("и").run([&] {
        EXPECT_NE(Driver().screenText().find("Сменить каталог"), std::string::npos) << Driver().screenText();
    });
    Driver().key(kbEsc).key(kbAltX);
    EXPECT_TRUE(Run());
}

TEST_F(FileDialogScreen, ChangeDirectoryByTheTreeAndAccept) {
    Dir("src");
    Dir("zeta");
    // Taken before Run, because accepting the dialog changes the current directory that the last
    // check reads.
    const std::string start = CurrentDirectory();
    // To the tree, down to the last subdirectory, "~С~менить" (Alt+C), then
    // Enter in the name line accepts.
    Start().key(kbTab).key(kbCtrlPgDn).key(kbAltC).key(kbAltB).key(kbEnter).key(kbAltX);
    Run([](shell::MarvolinApp&) { shell::AskChangeDir(); });
    EXPECT_EQ(CurrentDirectory(), start + "/zeta");
}

TEST_F(FileDialogScreen, SpaceInTheTreeShowsTheFocusedDirectory) {
    Dir("src");
    Dir("zeta");
    const std::string start = CurrentDirectory();
    // The shown directory ends the path in the tree: "└─┬zeta".
    Start().key(kbTab).key(kbCtrlPgDn).type(" ").run([&] {
        EXPECT_NE(Driver().screenText().find("┬zeta"), std::string::npos) << Driver().screenText();
    });
    // Space has only shown zeta; Enter in the name line, reached with Alt+B, makes it current.
    Driver().key(kbAltB).key(kbEnter).key(kbAltX);
    Run([](shell::MarvolinApp&) { shell::AskChangeDir(); });
    EXPECT_EQ(CurrentDirectory(), start + "/zeta");
}

TEST_F(FileDialogScreen, ChangeDirectoryRefusesAMissingOne) {
    const std::string start = CurrentDirectory();
    Start().type("nowhere\r").run([&] {
        EXPECT_NE(Driver().screenText().find("Неправильный каталог."), std::string::npos);
    });
    // Enter dismisses the message, and Esc then leaves the dialog, which stays open after a
    // refusal.
    Driver().key(kbEnter).key(kbEsc).key(kbAltX);
    Run([](shell::MarvolinApp&) { shell::AskChangeDir(); });
    EXPECT_EQ(CurrentDirectory(), start);
}

}  // namespace
}  // namespace screen_test
