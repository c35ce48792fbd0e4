// A paste from the terminal in the running program: an editor takes all of
// it at once, an input line its first line, and no other view types it.
#include "app_screen.h"
#include "text/cp866.h"
#include "tv/app/desktop.h"
#include "tv/editor/edit_window.h"
#include "tv/editor/file_editor.h"

namespace screen_test {
namespace {

using namespace tv;
using namespace std::string_literals;
using namespace text::literals;

TEditWindow* FrontEditWindow() {
    TEditWindow* found = nullptr;
    TProgram::DeskTop->ForEach([&](TView* v) {
        if (found == nullptr) found = dynamic_cast<TEditWindow*>(v);
    });
    return found;
}

TEST_F(AppScreen, APasteGoesIntoTheEditorAsTextAtOnce) {
    std::string screen;
    // Line ends of every kind, a Tab, a character that code page 866 lacks,
    // and what looks like keys: all of it text.
    Start().key(kbShiftF4).paste("Привет, мир\r\nвторая € строка\r\tс\x1b[21~табом\n").run([&] {
        screen = Driver().screenText();
    });
    Run();
    EXPECT_NE(screen.find("║Привет, мир "), std::string::npos) << screen;
    EXPECT_NE(screen.find("║вторая ■ строка "), std::string::npos) << screen;  // € as a placeholder
    EXPECT_NE(screen.find("║        с[21~табом "), std::string::npos) << screen;
    // The cursor stands after the pasted text, at the start of line 4.
    EXPECT_NE(screen.find("4:1"), std::string::npos) << screen;
}

// Indented lines keep their own indents (no auto-indent is added), the text
// keeps every character, and one Undo takes the whole paste back.
TEST_F(AppScreen, APasteIsOneUndoStepWithoutAutoIndent) {
    std::string pasted, undone;
    Start().key(kbShiftF4).type("    ").paste("    a «b»\n        c\nd 😀\n").run([&] {
        pasted = FrontEditWindow()->Editor->Buffer.Text();
    });
    Driver().key(kbAltBack).run([&] { undone = FrontEditWindow()->Editor->Buffer.Text(); });
    Run();
    EXPECT_EQ(pasted, "        a \0«b\0»\n        c\nd \0😀\n"s);
    EXPECT_EQ(undone, "    ");
}

// A paste longer than the memory left for it is refused with the editor's
// out-of-memory message, and the text stays as it was.
TEST_F(AppScreen, APasteOverTheMemoryLimitIsRefusedAndChangesNothing) {
    std::string screen, text;
    Start().setPasteLimit(16);
    Driver().key(kbShiftF4).type("Фидо").paste(std::string(17, 'x')).run([&] { screen = Driver().screenText(); });
    Driver().key(kbEnter).run([&] { text = FrontEditWindow()->Editor->Buffer.Text(); });
    Run();
    EXPECT_NE(screen.find("Hедостаточно памяти для выполнения  ║"), std::string::npos) << screen;
    EXPECT_EQ(text, "Фидо"_cp);
}

TEST_F(AppScreen, AnInputLineTakesThePastesFirstLine) {
    std::string screen;
    Start().key(kbShiftF4).key(kbF7).paste("искомое\tслово\r\nвторая строка").run([&] {
        screen = Driver().screenText();
    });
    Driver().key(kbEsc);
    Run();
    EXPECT_NE(screen.find("искомое слово"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("вторая"), std::string::npos) << screen;
}

TEST_F(AppScreen, APasteWhereNothingTakesTextChangesNothing) {
    // The menu bar but its clock, the desktop, the status line but its heap gauge.
    auto screen = [this] {
        std::string s = Text(0, 0, 60);
        for (int y = 1; y < 24; ++y) s += "\n" + Driver().rowText(y);
        return s + "\n" + Text(0, 24, 60);
    };
    std::string before, after;
    Start().key(kbNoKey).run([&] { before = screen(); }).paste("x\r\x1bx");
    Driver().key(kbNoKey).run([&] { after = screen(); });
    EXPECT_FALSE(Run());  // neither quit nor a menu opened
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace screen_test
