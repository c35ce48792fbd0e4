// Editor windows in the running program: titles, the clipboard window,
// the editing commands' enabling, closing modified editors, and files named
// on the command line.
#include <chrono>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "app_screen.h"
#include "shell/commands.h"
#include "shell/editor_windows.h"
#include "shell/marvolin_app.h"
#include "text/cp866.h"
#include "tv/app/desktop.h"
#include "tv/base/commands.h"
#include "tv/dialogs/input_line.h"
#include "tv/editor/edit_window.h"
#include "tv/editor/file_editor.h"
#include "tv/editor/indicator.h"
#include "tv/files/file_dialog.h"

namespace screen_test {
namespace {

using namespace tv;
using namespace text::literals;
using namespace std::string_literals;
namespace fs = std::filesystem;

// Scripts keys, mouse events and callbacks on a headless driver, then lets the program play them,
// so that a callback sees the live windows at its own point in the script. Start() begins a script
// and later Driver() calls add to it; nothing in it happens until Run() or RunWith(). Callbacks
// copy what they find into locals, which are checked after the run. Commands go in through Post(),
// which only queues an event, so a script puts a kbNoKey step between a post and the next look at
// the result. EditWindows() gives the state in memory, Read() the bytes on disk.
void Post(uint16_t command) {
    TEvent e;
    e.what = evCommand;
    e.message.command = command;
    TProgram::Application->PutEvent(e);
}

// The desktop's editor windows, front to back, shown or not.
std::vector<TEditWindow*> EditWindows() {
    std::vector<TEditWindow*> windows;
    TProgram::DeskTop->ForEach([&](TView* v) {
        // The hidden clipboard window passes this cast too, so with no file open the list still
        // has one entry, and the counts in the tests are one more than the editors opened. The
        // pointers belong to the desktop and are good only while their windows exist.
        if (auto* w = dynamic_cast<TEditWindow*>(v)) windows.push_back(w);
    });
    return windows;
}

// Binary mode brings "\r\n" back unchanged. A file that can't be opened gives an empty string, so
// a comparison with non-empty text also proves that the file is there.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(AppScreen, UntitledAndClipboardWindowsAreTitledAndCarryHelpContext7) {
    std::string untitled, clipboard;
    // Row 1 holds the title line of the front window. The untitled editor's title has to be copied
    // before the post, since the clipboard window then comes to the front and covers it.
    Start().key(kbShiftF4).run([&] { untitled = Driver().rowText(1); }).run([] { Post(shell::cmShowClip); });
    Driver().key(kbNoKey).run([&] {
        clipboard = Driver().rowText(1);
        // Two windows are open here, so the loop checks the untitled editor and the clipboard
        // window in one go.
        for (TEditWindow* w : EditWindows()) EXPECT_EQ(w->HelpCtx, 7);
    });
    Run();
    EXPECT_NE(untitled.find(" без имени "), std::string::npos) << untitled;
    EXPECT_NE(clipboard.find(" Clipboard "), std::string::npos) << clipboard;
}

TEST_F(AppScreen, ClipboardWindowHidesInsteadOfClosing) {
    Start().run([] { Post(shell::cmShowClip); }).key(kbNoKey).key(kbAltF3).key(kbNoKey).run([&] {
        // A failed ASSERT leaves only this callback and the rest of the script still plays. It
        // stands first to keep the lines below off a null pointer.
        ASSERT_NE(shell::ClipboardWindow, nullptr);
        EXPECT_FALSE(shell::ClipboardWindow->GetState(sfVisible));
        // The one window left is the clipboard itself: Alt-F3 took it off the screen but not out
        // of the desktop.
        EXPECT_EQ(EditWindows().size(), 1u);
        EXPECT_EQ(Driver().rowText(1).find("Clipboard"), std::string::npos);
    });
    Run();
}

TEST_F(AppScreen, OnlyTheHiddenClipboardMakesTileAndCascadeAvailable) {
    Start().key(kbNoKey).run([] {
        ASSERT_EQ(EditWindows().size(), 1u);
        EXPECT_FALSE(EditWindows()[0]->GetState(sfVisible));
        EXPECT_TRUE(TView::CommandEnabled(cmTile));
        EXPECT_TRUE(TView::CommandEnabled(cmCascade));
        // The shared clipboard is an ordinary editor living in that hidden window, which is why
        // the window must outlast a close command. Its buffer keeps no undo.
        EXPECT_EQ(TEditor::Clipboard, EditWindows()[0]->Editor);
        EXPECT_FALSE(TEditor::Clipboard->Buffer.UndoEnabled());
    });
    Run();
}

// Takes five snapshots of the same commands along one script: no editor, text typed, text
// selected, text copied, editor closed. Cut and copy need a selection, paste needs something on
// the clipboard, and find and save need only an editor.
TEST_F(AppScreen, EditingCommandsFollowTheFocusedEditor) {
    struct State {
        bool cut, copy, paste, undo, find, save;
    };
    auto now = [] {
        return State{TView::CommandEnabled(cmCut), TView::CommandEnabled(cmCopy), TView::CommandEnabled(cmPaste),
                     TView::CommandEnabled(cmUndo), TView::CommandEnabled(cmFind), TView::CommandEnabled(cmSave)};
    };
    State atStart{}, typed{}, selected{}, copied{}, closed{};
    Start().run([&] { atStart = now(); }).key(kbShiftF4).type("ab").run([&] { typed = now(); });
    // Shift-Left from the end of "ab" selects just "b", and that is what Ctrl-Ins leaves on the
    // clipboard.
    Driver().key(kbLeft, kbShift).run([&] { selected = now(); }).key(kbCtrlIns).run([&] { copied = now(); });
    Driver().key(kbCtrlDel).key(kbAltF3);
    Driver().type("н");  // "No" to the save question: the window closes
    std::string clip;
    Driver().key(kbNoKey).run([&] {
        closed = now();
        // Copied inside the run because the clipboard's editor belongs to the running program.
        clip = TEditor::Clipboard->Buffer.Text();
    });
    Run();
    EXPECT_EQ(clip, "b");
    EXPECT_FALSE(atStart.cut || atStart.copy || atStart.paste || atStart.undo || atStart.find || atStart.save);
    EXPECT_TRUE(typed.find && typed.save && typed.undo);
    EXPECT_FALSE(typed.cut || typed.copy || typed.paste);
    EXPECT_TRUE(selected.cut && selected.copy);
    EXPECT_FALSE(selected.paste);
    EXPECT_TRUE(copied.paste);
    // Paste is off again although the clipboard still holds "b": what counts is an editor to paste
    // into, and the last one shown has closed.
    EXPECT_FALSE(closed.cut || closed.copy || closed.paste || closed.undo || closed.find || closed.save);
}

TEST_F(AppScreen, ClosingAModifiedUntitledEditorAsksThenSaveAsStartsEmpty) {
    // saveAsName starts as "unset" so that an empty result can only come from the dialog's field.
    // If the callback stopped early at its ASSERT, the check for "" would fail instead of passing
    // by accident.
    std::string question, saveAsName = "unset", saveAsTitle;
    Start().key(kbShiftF4).type("abc").key(kbAltF3).run([&] { question = Driver().screenText(); });
    Driver().type(" ");  // the focused first button, "Да"
    Driver().run([&] {
        auto* dialog = dynamic_cast<TFileDialog*>(TProgram::DeskTop->Current);
        ASSERT_NE(dialog, nullptr);
        saveAsTitle = dialog->Title;
        saveAsName = reinterpret_cast<TInputLine*>(dialog->FileName)->Data;
    });
    Driver().key(kbEsc).key(kbNoKey).run([] {
        // Cancelling the name keeps the window and its text.
        ASSERT_EQ(EditWindows().size(), 2u);
        EXPECT_EQ(EditWindows()[0]->Editor->Buffer.Text(), "abc");
        EXPECT_TRUE(EditWindows()[0]->Editor->Modified);
    });
    Run();
    EXPECT_NE(question.find("Сохранить файл без имени?"), std::string::npos) << question;
    EXPECT_NE(question.find("Информация"), std::string::npos);
    // The dialog keeps its title in CP866, hence the _cp literal; text read off the screen is
    // compared with plain literals.
    EXPECT_EQ(saveAsTitle, "Сохранить как"_cp);
    EXPECT_EQ(saveAsName, "");
}

TEST_F(AppScreen, CloseAllAnsweredWithCancelLeavesEveryWindowOpen) {
    std::string asked;
    Start().key(kbShiftF4).type("one").key(kbShiftF4).type("two").run([] { Post(cmCloseAll); });
    // Esc at the first question counts as Cancel and ends the whole round, so no second question
    // needs an answer before the windows are counted.
    Driver().key(kbNoKey).run([&] { asked = Driver().screenText(); }).key(kbEsc).key(kbNoKey).run([] {
        const auto windows = EditWindows();
        ASSERT_EQ(windows.size(), 3u);
        // The window opened last is in front, so "two" comes before "one".
        EXPECT_EQ(windows[0]->Editor->Buffer.Text(), "two");
        EXPECT_EQ(windows[1]->Editor->Buffer.Text(), "one");
        EXPECT_TRUE(windows[0]->GetState(sfVisible) && windows[1]->GetState(sfVisible));
    });
    Run();
    EXPECT_NE(asked.find("Сохранить файл без имени?"), std::string::npos) << asked;
}

TEST_F(AppScreen, CloseAllAnsweredWithNoClosesAllButTheHiddenClipboard) {
    Start().key(kbShiftF4).type("one").key(kbShiftF4).type("two").run([] { Post(cmCloseAll); });
    // One "н" (No) for each of the two modified editors. The clipboard window asks nothing and
    // stays in the desktop.
    Driver().key(kbNoKey).type("н").type("н");
    Driver().key(kbNoKey).run([] {
        const auto windows = EditWindows();
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(windows[0], shell::ClipboardWindow);
        EXPECT_FALSE(windows[0]->GetState(sfVisible));
    });
    Run();
}

// "No" for one window and "Cancel" for the next, when quitting or closing
// all: both windows stay open and modified, and the next try asks again.
TEST_F(AppScreen, ACancelledQuitOrCloseAllKeepsEveryChange) {
    // Each command gets a program of its own, with two modified untitled editors and the same
    // answers.
    for (const uint16_t command : {cmQuit, cmCloseAll}) {
        bool modifiedAfterCancel[2] = {};
        std::string askedAgain;
        Start().key(kbShiftF4).type("one").key(kbShiftF4).type("two").run([&] { Post(command); });
        Driver().key(kbNoKey).type("н").key(kbEsc).key(kbNoKey).run([&] {
            const auto windows = EditWindows();
            ASSERT_EQ(windows.size(), 3u);
            // Indexes 0 and 1 are the two editors; the clipboard is last. The one answered with No
            // must still be marked modified, or the second try would drop its text without asking.
            for (int i = 0; i < 2; ++i) modifiedAfterCancel[i] = windows[std::size_t(i)]->Editor->Modified;
            Post(command);
        });
        std::size_t windowsLeft = 0;
        Driver().key(kbNoKey).run([&] { askedAgain = Driver().screenText(); }).type("н").type("н");
        // After cmQuit the two No answers end the program before this step, so windowsLeft stays
        // 0; that is why the count is checked for cmCloseAll alone.
        Driver().key(kbNoKey).run([&] { windowsLeft = EditWindows().size(); });
        // Run() returns true when the program ended by itself and false when the script ran out
        // first, so true is expected for cmQuit and false for cmCloseAll.
        EXPECT_EQ(Run(), command == cmQuit) << command;
        if (command == cmCloseAll) {
            EXPECT_EQ(windowsLeft, 1u);  // the hidden clipboard
        }
        EXPECT_TRUE(modifiedAfterCancel[0] && modifiedAfterCancel[1]) << command;
        EXPECT_NE(askedAgain.find("Сохранить файл без имени?"), std::string::npos) << command << askedAgain;
    }
}

TEST_F(AppScreen, SavingANamedFileWithF2WritesItAndKeepsABackup) {
    std::ofstream("letter.txt", std::ios::binary) << "Привет\r\n";
    Start().type("ёж ").key(kbF2);
    // The callback given to Run() opens the file before the script's first key, so "ёж " is typed
    // at the start of its text.
    Run([](shell::MarvolinApp&) { shell::OpenEditorWindow("letter.txt", true); });
    EXPECT_EQ(Read("letter.txt"), "ёж Привет\r\n");
    // The backup takes the file's name with the extension replaced by .bak and holds the bytes
    // from before the save.
    EXPECT_EQ(Read("letter.bak"), "Привет\r\n");
}

TEST_F(AppScreen, AFailedSaveIsReportedAndKeepsTheText) {
    std::string message;
    bool modified = false;
    Start().type("text").key(kbF2).run([&] { message = Driver().screenText(); }).type(" ");
    Driver().key(kbNoKey).run([&] { modified = EditWindows()[0]->Editor->Modified; });
    // The directory doesn't exist, so the window opens on a name that can't be created and F2 has
    // to fail. The text then exists only in the editor, which is why it must stay marked modified.
    Run([](shell::MarvolinApp&) { shell::OpenEditorWindow("no-such-dir/x.txt", true); });
    EXPECT_NE(message.find("Ошибка создания файла"), std::string::npos) << message;
    EXPECT_NE(message.find("x.txt."), std::string::npos) << message;
    EXPECT_TRUE(modified);
}

TEST_F(AppScreen, SavingAsksBeforeReplacingAnotherFileOrAChangedOne) {
    std::ofstream("taken.txt") << "taken";
    std::ofstream("memo.txt") << "memo";
    std::string replaceQuestion, changedQuestion;
    Start().type("x").run([] {
        std::ofstream("memo.txt") << "changed elsewhere";
        // The time is pushed 5 seconds on so that the file differs from the one loaded even if
        // both writes fall within one tick of the file system's clock.
        fs::last_write_time("memo.txt", fs::last_write_time("memo.txt") + std::chrono::seconds(5));
    });
    Driver().key(kbF2).run([&] { changedQuestion = Driver().screenText(); }).type("н");
    // A new untitled editor: F2 brings up the dialog for a name, and Enter on the name of an
    // existing file leads to the second question.
    Driver().key(kbShiftF4).type("new").key(kbF2).type("taken.txt").key(kbEnter);
    Driver().run([&] { replaceQuestion = Driver().screenText(); }).key(kbEsc).key(kbNoKey);
    Run([](shell::MarvolinApp&) { shell::OpenEditorWindow("memo.txt", true); });
    // The long scratch path wraps the texts.
    EXPECT_NE(changedQuestion.find("memo.txt изменён другой"), std::string::npos) << changedQuestion;
    EXPECT_NE(changedQuestion.find("Информация"), std::string::npos) << changedQuestion;
    EXPECT_NE(replaceQuestion.find("существует. Заменить?"), std::string::npos) << replaceQuestion;
    // The No and the Esc must leave both files exactly as they were on disk, without the typed "x"
    // or "new".
    EXPECT_EQ(Read("memo.txt"), "changed elsewhere");
    EXPECT_EQ(Read("taken.txt"), "taken");
}

TEST_F(AppScreen, QuittingWithAModifiedFileAsksWithItsName) {
    std::ofstream("memo.txt") << "text";
    std::string question;
    Start().type("x").key(kbAltX).run([&] { question = Driver().screenText(); }).key(kbEsc);
    Driver().key(kbAltX).type("н");  // Cancel keeps the program running; No lets it end
    const bool quit = Run([](shell::MarvolinApp&) { shell::OpenEditorWindow("memo.txt", true); });
    EXPECT_NE(question.find("memo.txt был изменен. Сохранить?"), std::string::npos) << question;
    // Only the second Alt-X can make this true, since Esc cancelled the first.
    EXPECT_TRUE(quit);
    EXPECT_EQ(Read("memo.txt"), "text");
}

TEST_F(AppScreen, TheIndicatorShowsLineAndColumnWholeBesideTheMark) {
    struct Case {
        TPoint location;
        bool modified;
        std::string shown;  // screen columns 2 to 15 of the window's bottom row
    };
    // Locations count from 0, column first, and are shown from 1, line first: {41, 1233} gives
    // 1234:42. The colon normally stands in the ninth of the 14 cells. An eight-digit column would
    // run past the end from there, so the third text moves left as a whole: its colon is in the
    // fifth cell and its closing space in the last.
    const Case cases[] = {
        {{0, 0}, false, "══════ 1:1 ═══"},
        {{41, 1233}, true, "☼══ 1234:42 ══"},
        {{9999999, 0}, true, "☼═ 1:10000000 "},
        {{0, 12344}, false, "══ 12345:1 ═══"},
    };
    for (const Case& c : cases) {
        std::string shown;
        // Setting the indicator directly avoids the need for a text with ten million columns.
        Start().key(kbShiftF4).run([&] { EditWindows()[0]->Editor->Indicator->SetValue(c.location, c.modified); })
            .key(kbNoKey)
            .run([&] { shown = Text(2, 23, 14); })
            .key(kbAltX);
        Run();
        EXPECT_EQ(shown, c.shown) << c.location.X << ":" << c.location.Y;
    }
}

TEST_F(AppScreen, TabsShowAsSpacesAndLineEndsAreNotShown) {
    std::ofstream("tabs.txt", std::ios::binary) << "a\tb\r\n12345678\tc\r\n";
    std::string first, second, scrolledFirst, scrolledSecond;
    Start().run([&] {
        // Column 0 is the window frame and row 2 the first text row, so this reads text columns 0
        // to 11 of the first line.
        first = Text(1, 2, 12);
        second = Text(1, 3, 12);
        EditWindows()[0]->Editor->ScrollTo(10, 0);  // the view starts inside the second line's tab
    }).key(kbNoKey).run([&] {
        scrolledFirst = Text(1, 2, 12);
        scrolledSecond = Text(1, 3, 12);
    });
    Run([](shell::MarvolinApp&) { shell::OpenEditorWindow("tabs.txt", true); });
    // Tab stops are 8 columns apart: the tab after "a" fills columns 1 to 7 and "b" lands on 8. In
    // the second line the digits fill 0 to 7, so the tab takes all of 8 to 15 and "c" lands on 16,
    // outside the 12 columns read.
    EXPECT_EQ(first, "a       b   ");
    EXPECT_EQ(second, "12345678        c"s.substr(0, 12));
    EXPECT_EQ(scrolledFirst, std::string(12, ' '));
    // Scrolled by 10, the view starts at text column 10, so "c" in column 16 shows at 16 - 10 = 6,
    // after six blanks left of the tab.
    EXPECT_EQ(scrolledSecond, "      c     ");
}

// Characters CP866 lacks show as one square each in a colour of their own;
// the cursor steps over each in one go; the title names the encoding.
TEST_F(AppScreen, CharactersOutsideCp866ShowAsPlaceholders) {
    std::ofstream("quotes.txt", std::ios::binary) << "«Ёж» 😀!\n";
    // The byte 0x85 can't begin a UTF-8 character, so this text isn't valid UTF-8 and is read as
    // CP866.
    std::ofstream("dos.txt", std::ios::binary) << "\x85\xF1\n";  // "Её" in CP866
    std::string row, dosRow, title, dosTitle;
    uint8_t text = 0, placeholder = 0, secondPlaceholder = 0;
    TPoint cursor;
    // Five steps pass «, Ё, ж, » and the space, one each whatever their length in bytes, and stop
    // before the emoji at column 5.
    Start().key(kbRight).key(kbRight).key(kbRight).key(kbRight).key(kbRight).run([&] {
        row = Text(1, 2, 8);
        title = Driver().rowText(1);
        // Screen column 1 is «, column 2 is Ё and column 4 is ».
        text = Driver().attrAt(2, 2);
        placeholder = Driver().attrAt(1, 2);
        secondPlaceholder = Driver().attrAt(4, 2);
        cursor = EditWindows()[0]->Editor->CursorLocation();
        shell::OpenEditorWindow("dos.txt", true);
    });
    Driver().key(kbNoKey).run([&] {
        dosRow = Text(1, 2, 3);
        dosTitle = Driver().rowText(1);
    });
    Run([](shell::MarvolinApp&) { shell::OpenEditorWindow("quotes.txt", true); });
    EXPECT_EQ(row, "■Ёж■ ■! ");
    EXPECT_NE(text, placeholder);
    EXPECT_EQ(secondPlaceholder, placeholder);
    EXPECT_EQ(cursor.X, 5);
    EXPECT_NE(title.find("quotes.txt (UTF-8)"), std::string::npos) << title;
    EXPECT_EQ(dosRow, "Её ");
    EXPECT_NE(dosTitle.find("dos.txt (866)"), std::string::npos) << dosTitle;
}

TEST_F(AppScreen, DraggingTheMouseSelectsAndADoubleClickSelectsAWord) {
    std::ofstream("words.txt") << "alpha beta gamma\nsecond line\n";
    std::string dragged, word;
    bool cutEnabled = false;
    // Less the frame, the drag starts at text column 2 of the first line, after "al", and ends at
    // column 7 of the second, after "second ".
    Start().mouseDown({3, 2}).mouseMove({8, 3}, mbLeftButton).mouseUp({8, 3}).run([&] {
        const EditorBuffer& b = EditWindows()[0]->Editor->Buffer;
        dragged = b.Text(b.SelStart(), b.SelEnd());
        cutEnabled = TView::CommandEnabled(cmCut);
    });
    // Moving the clock on keeps the drag's button press apart from these clicks, so that the two
    // pair up with each other. Screen column 9 is text column 8, the "t" of "beta".
    Driver().advance(2000).mouseDown({9, 2}).mouseUp({9, 2}).mouseDown({9, 2}).mouseUp({9, 2}).run([&] {
        const EditorBuffer& b = EditWindows()[0]->Editor->Buffer;
        word = b.Text(b.SelStart(), b.SelEnd());
    });
    Run([](shell::MarvolinApp&) { shell::OpenEditorWindow("words.txt", true); });
    EXPECT_EQ(dragged, "pha beta gamma\nsecond ");
    EXPECT_TRUE(cutEnabled);
    EXPECT_EQ(word, "beta");
}

TEST_F(AppScreen, AnEditorSurvivesATinyTerminalAndGrowsBack) {
    std::string row, bottom;
    // At 1 x 1 the window has no room for text, yet the Left key must still be handled there.
    // After growing back, "Щ" is on the second text line, screen row 3.
    Start({12, 3}).key(kbShiftF4).type("abc").key(kbEnter).type("Щ").resize({1, 1}).key(kbLeft).resize({40, 10});
    Driver().key(kbNoKey).run([&] {
        row = Text(1, 3, 3);
        // The window's bottom line is the last row but one: row 8 of 10 here, as row 23 of 25 on
        // the usual screen.
        bottom = Text(0, 8, 3);
    });
    Run();
    EXPECT_EQ(row, "Щ  ");
    EXPECT_EQ(bottom, "╚═☼");  // the frame's bottom line with the indicator on it
}

// Tab to the open dialog's list, Enter: the focused file opens at once.
TEST_F(AppScreen, EnterOnTheFocusedNameInTheOpenDialogOpensIt) {
    std::ofstream("only.txt") << "the only file";
    std::string opened;
    Start().key(kbF3).key(kbTab).key(kbEnter).key(kbNoKey).run([&] {
        const auto windows = EditWindows();
        // The opened file is in front of the clipboard. Had nothing opened, index 0 would be the
        // clipboard and the text check would fail.
        if (!windows.empty()) opened = windows[0]->Editor->Buffer.Text();
    });
    Run();
    EXPECT_EQ(opened, "the only file");
}

// The new keys: Ctrl-A selects all, Ctrl-G goes to a line, Ctrl-O turns
// auto-indent off and on, Alt-Shift-Backspace redoes what was undone.
TEST_F(AppScreen, SelectAllGoToLineAutoIndentAndRedoKeys) {
    std::ofstream("lines.txt") << "one\ntwo\n    three\nfour\n";
    std::string selected, dialog;
    TPoint afterGoTo, afterRedo;
    bool autoIndentOff = false, autoIndentOn = false;
    std::string afterIndentEdits;
    Start().key(kbCtrlA).run([&] {
        const EditorBuffer& b = EditWindows()[0]->Editor->Buffer;
        selected = b.Text(b.SelStart(), b.SelEnd());
    });
    Driver().key(kbCtrlG).run([&] { dialog = Driver().screenText(); }).type("3").key(kbEnter).key(kbNoKey).run([&] {
        afterGoTo = EditWindows()[0]->Editor->CursorLocation();
    });
    // From the end of "    three" the first Enter copies the four blanks of indent and puts the
    // cursor at column 4. Ctrl-O turns that off, so the second Enter leaves those blanks behind
    // and starts an empty line.
    Driver().key(kbEnd).key(kbEnter).key(kbCtrlO).key(kbEnter).run([&] {
        autoIndentOff = !EditWindows()[0]->Editor->AutoIndent;
        afterIndentEdits = EditWindows()[0]->Editor->Buffer.Text();
    });
    Driver().key(kbCtrlO).run([&] { autoIndentOn = EditWindows()[0]->Editor->AutoIndent; });
    // Each Enter is an undo step of its own, and switching auto-indent is none: two undos take
    // back both, and the one redo returns to column 4 of the fourth line.
    Driver().key(kbAltBack).key(kbAltBack).key(kbAltBack, kbShift).key(kbNoKey).run([&] {
        afterRedo = EditWindows()[0]->Editor->CursorLocation();
    });
    Run([](shell::MarvolinApp&) { shell::OpenEditorWindow("lines.txt", true); });
    EXPECT_EQ(selected, "one\ntwo\n    three\nfour\n");
    EXPECT_NE(dialog.find("Перейти к строке"), std::string::npos) << dialog;
    EXPECT_EQ(afterGoTo.Y, 2);
    EXPECT_TRUE(autoIndentOff && autoIndentOn);
    EXPECT_EQ(afterIndentEdits, "one\ntwo\n    three\n    \n\nfour\n");  // indented, then not
    EXPECT_EQ(afterRedo, (TPoint{4, 3}));  // both Enters undone, the first one redone
}

// One clipboard: a copy in an editor pastes into the Find dialog's input
// line (its first line, « kept), a copy there pastes into an editor, and
// each copy is offered to the terminal's clipboard as UTF-8.
TEST_F(AppScreen, EditorsAndInputLinesShareOneClipboard) {
    std::ofstream("quote.txt", std::ios::binary) << "«ёж»\nвторая\n";
    std::string findText, offeredByEditor, pasted, offeredByInput;
    Start().key(kbCtrlA).key(kbCtrlIns).run([&] {
        offeredByEditor = Driver().systemClipboard();
        Post(cmFind);
    });
    // The dialog opens with its input line focused, so Shift-Ins pastes there; a single-line field
    // takes only the text up to the line end.
    Driver().key(kbNoKey).key(kbShiftIns).run([&] {
        auto* dialog = dynamic_cast<TGroup*>(TProgram::DeskTop->Current);
        ASSERT_NE(dialog, nullptr);
        auto* input = dynamic_cast<TInputLine*>(dialog->Current);
        ASSERT_NE(input, nullptr);
        findText = input->Data;
    });
    // Right has to step over the whole stored form of « for the selection to begin at "ё".
    Driver().key(kbHome).key(kbRight).key(kbEnd, kbShift).key(kbCtrlIns).run([&] { offeredByInput = Driver().systemClipboard(); });
    // Ctrl-End drops the selection left by Ctrl-A, so the paste adds to the text instead of
    // replacing it.
    Driver().key(kbEsc).key(kbCtrlEnd).key(kbShiftIns).key(kbNoKey).run([&] {
        pasted = EditWindows()[0]->Editor->Buffer.Text();
    });
    Run([](shell::MarvolinApp&) { shell::OpenEditorWindow("quote.txt", true); });
    EXPECT_EQ(offeredByEditor, "«ёж»\nвторая\n");
    // A character CP866 lacks is held as a zero byte followed by its UTF-8 bytes. The s suffix
    // matters: without it the literal would end at that zero.
    EXPECT_EQ(findText, "\0«"s + std::string("ёж"_cp) + "\0»"s);
    EXPECT_EQ(offeredByInput, "ёж»");
    const std::string loaded = "\0«"s + std::string("ёж"_cp) + "\0»\n"s + std::string("вторая\n"_cp);
    EXPECT_EQ(pasted, loaded + std::string("ёж"_cp) + "\0»"s);
}

// ---- the command line ----------------------------------------------------------------

class CommandLineScreen : public AppScreen {
protected:
    // Runs the script on a program started with these arguments. The driver throws
    // HeadlessScriptEnd when the script runs out, which is a normal end here; other exceptions
    // pass through and fail the test. The program is gone on return, so callbacks must copy what
    // later checks need.
    void RunWith(const std::vector<std::string>& args) {
        shell::MarvolinApp app(Driver(), args);
        try {
            app.Run();
        } catch (const HeadlessScriptEnd&) {
        }
    }
};

TEST_F(CommandLineScreen, NamedFilesOpenDirectlyInTheirOrder) {
    std::ofstream("first.txt", std::ios::binary) << "first file\n";
    std::string screen;
    Start().run([&] {
        screen = Driver().screenText();
        const auto windows = EditWindows();
        ASSERT_EQ(windows.size(), 3u);  // the last one named is in front, then the clipboard
        // A relative name is made absolute, and a name with no file behind it opens an empty
        // editor instead of an error.
        EXPECT_EQ(windows[0]->Editor->FileName, (fs::current_path() / "missing.txt").string());
        EXPECT_EQ(windows[0]->Editor->Buffer.Length(), 0u);
        EXPECT_EQ(windows[1]->Editor->Buffer.Text(), "first file\n");
        EXPECT_EQ(windows[2], shell::ClipboardWindow);
    });
    RunWith({"first.txt", "missing.txt"});
    EXPECT_NE(screen.find("missing.txt"), std::string::npos) << screen;
}

TEST_F(CommandLineScreen, DirectoriesAndPatternsRunTheOpenFileDialog) {
    fs::create_directory("texts");
    std::ofstream("texts/inside.txt") << "x";
    // A directory with a slash, one without and a pattern must all lead to the dialog. Each runs
    // in a new program.
    for (const std::string arg : {"texts/", "texts", "*.txt"}) {
        std::string title;
        Start().run([&] {
            // The title stays empty if no file dialog is in front, and the check below then fails.
            if (auto* d = dynamic_cast<TFileDialog*>(TProgram::DeskTop->Current)) title = d->Title;
        });
        std::size_t windows = 0;
        Driver().key(kbEsc).key(kbNoKey).run([&] { windows = EditWindows().size(); });
        RunWith({arg});
        EXPECT_EQ(title, "Открыть файл"_cp) << arg;
        EXPECT_EQ(windows, 1u) << arg;  // cancelled: nothing opened
    }
}

TEST_F(CommandLineScreen, ADirectoryIsListedInTheDialog) {
    fs::create_directory("texts");
    std::ofstream("texts/inside.txt") << "x";
    std::string listed;
    // No key comes before this step, so the dialog must open already listing the named directory,
    // not the current one.
    Start().run([&] { listed = Driver().screenText(); });
    Driver().key(kbEsc);
    RunWith({"texts"});
    EXPECT_NE(listed.find("inside.txt"), std::string::npos) << listed;
}

// A FIFO, named on the command line or in the open dialog, is reported at
// once (nothing waits for a writer); the next file opens.
TEST_F(CommandLineScreen, WhatIsNoRegularFileIsReportedAndTheNextOneStillOpens) {
    ASSERT_EQ(mkfifo("fifo", 0600), 0);
    std::ofstream("ok.txt") << "fine";
    std::string first, fromDialog;
    // The space closes the message box; only then does the program go on to ok.txt.
    Start().run([&] { first = Driver().screenText(); }).type(" ");
    Driver().key(kbNoKey).run([] {
        const auto windows = EditWindows();
        // The editor with ok.txt and the clipboard: the FIFO leaves no window behind, here or when
        // named in the dialog.
        ASSERT_EQ(windows.size(), 2u);
        EXPECT_EQ(windows[0]->Editor->Buffer.Text(), "fine");
    });
    Driver().key(kbF3).type("fifo").key(kbEnter).run([&] { fromDialog = Driver().screenText(); }).type(" ");
    Driver().key(kbNoKey).run([] { EXPECT_EQ(EditWindows().size(), 2u); });
    RunWith({"fifo", "ok.txt"});
    EXPECT_NE(first.find("Ошибка чтения файла"), std::string::npos) << first;
    EXPECT_NE(first.find("fifo."), std::string::npos) << first;
    EXPECT_NE(fromDialog.find("fifo."), std::string::npos) << fromDialog;
}

}  // namespace
}  // namespace screen_test
