// The desktop file in the running program: its exact bytes, saving and
// restoring the windows, the palette and the histories, every failure
// message, and a failed save that leaves the old file as it was.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app_screen.h"
#include "shell/desktop_file.h"
#include "shell/editor_windows.h"
#include "shell/palettes.h"
#include "shell/tool_windows.h"
#include "text/cp866.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/base/commands.h"
#include "tv/editor/edit_window.h"
#include "tv/editor/file_editor.h"
#include "tv/gadgets/calc_display.h"
#include "tv/gadgets/calculator.h"
#include "tv/gadgets/calendar.h"
#include "tv/gadgets/color_dialog.h"
#include "tv/model/history_store.h"
#include "tv/streams/stream_memory.h"
#include "tv/system/core/key_map.h"

namespace screen_test {
namespace {

using namespace tv;
using namespace text::literals;
namespace fs = std::filesystem;

// A file that cannot be opened reads as "", so a missing file fails a comparison with expected
// bytes instead of stopping the test.
std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary: it is flushed and closed before the function returns, so the program
// can read the complete file straight away.
void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

// The bytes of a hex fixture: pairs of hex digits, '#' comments.
std::string HexFixture(const std::string& name) {
    std::ifstream in(fs::path(MARVOLIN_FIXTURE_DIR) / name);
    std::string bytes, line;
    // Without a '#', find() gives npos and substr() keeps the whole line. A word that doesn't
    // start as a hex number makes stoi throw, and a fixture that cannot be opened yields no bytes.
    while (std::getline(in, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string pair;
        while (words >> pair) bytes += char(std::stoi(pair, nullptr, 16));
    }
    return bytes;
}

// What the user would recognise a window by.
struct Shape {
    // Compared by value, since a restored window is a new object and its address says nothing. The
    // fields from the file name on keep their defaults unless the view is an editor window.
    std::string title;
    TRect bounds, zoom;
    bool visible = false;
    int number = 0;
    std::string file;
    TPoint cursor;
    std::size_t selStart = 0, selEnd = 0;
    friend bool operator==(const Shape&, const Shape&) = default;
    // Lets a failed comparison print the windows in readable form; "hidden" appears just for a
    // window that isn't visible.
    friend std::ostream& operator<<(std::ostream& os, const Shape& s) {
        return os << "{'" << s.title << "' (" << s.bounds.A.X << "," << s.bounds.A.Y << ")-(" << s.bounds.B.X << ","
                  << s.bounds.B.Y << ") zoom (" << s.zoom.A.X << "," << s.zoom.A.Y << ")-(" << s.zoom.B.X << ","
                  << s.zoom.B.Y << ")" << (s.visible ? "" : " hidden") << " #" << s.number << " file '" << s.file
                  << "' cursor " << s.cursor.X << "," << s.cursor.Y << " sel " << s.selStart << "-" << s.selEnd
                  << "}";
    }
};

// The desktop's views but its background, front to back.
std::vector<Shape> Shapes() {
    std::vector<Shape> shapes;
    TDesktop* desktop = TProgram::DeskTop;
    // The walk stops at the background, so that view has to stand behind the windows: anything
    // behind it would be missed. Index 0 of the result is the front-most view, hidden ones
    // included.
    for (TView* v = desktop->First(); v != desktop->Background; v = v->NextView()) {
        auto* w = dynamic_cast<TWindow*>(v);
        Shape s;
        // A view that is no window still gets an entry, with title "?" and number -1, so that the
        // count and the order stay true.
        s.title = w ? text::Cp866ToUtf8(w->GetTitle(255)) : "?";
        s.bounds = v->GetBounds();
        s.zoom = w ? w->ZoomRect : TRect();
        s.visible = v->GetState(sfVisible);
        s.number = w ? w->Number : -1;
        if (auto* e = dynamic_cast<TEditWindow*>(v)) {
            s.file = e->Editor->FileName;
            s.cursor = e->Editor->CursorLocation();
            s.selStart = e->Editor->Buffer.SelStart();
            s.selEnd = e->Editor->Buffer.SelEnd();
        }
        shapes.push_back(s);
    }
    return shapes;
}

int HiddenEditors() {
    int n = 0;
    // The condition adds 1 or 0. A fresh application already gives 1, for its hidden clipboard
    // window, so the tests count from there.
    TProgram::DeskTop->ForEach([&](TView* v) { n += dynamic_cast<TEditWindow*>(v) && !v->GetState(sfVisible); });
    return n;
}

class DesktopFileScreen : public AppScreen {
protected:
    void SetUp() override {
        AppScreen::SetUp();
        // The palettes, the histories and the colour choices outlive an application. They are
        // saved or emptied here and again in TearDown, or one test's restore would show in the
        // next.
        palettes_ = shell::AppPalettes();
        ClearHistory();
        ForgetColourChoices();
    }
    void TearDown() override {
        shell::AppPalettes() = palettes_;
        ClearHistory();
        ForgetColourChoices();
        AppScreen::TearDown();
    }
    static void ForgetColourChoices() {
        // A single zero byte is the stored form of a colour dialog that was never opened; loading
        // it drops the remembered group and items.
        TMemoryStream never(std::string(1, '\0'));
        TColorDialog::LoadIndexes(never);
    }
    static std::string ColourChoices() {
        TMemoryStream out;
        TColorDialog::StoreIndexes(out);
        return out.Bytes();
    }

    // The error box on an 80 x 25 screen: its text lines joined by blanks,
    // or "" when there is none. Drawn first: several script steps may run
    // between two frames.
    std::string ErrorBoxText() {
        // Must run inside a script step, since it needs the running application.
        App().RedrawScreen();
        if (Driver().rowText(8).find("Ошибка") == std::string::npos) return {};
        std::string text;
        for (int y = 9; y <= 13; ++y) {
            std::string line = Text(21, y, 38);
            // For a blank line find_first_not_of gives npos and the whole line is erased; the next
            // erase then starts at npos + 1, which is 0, and does nothing. Blank rows therefore
            // add no separator to the text.
            line.erase(0, line.find_first_not_of(' '));
            line.erase(line.find_last_not_of(' ') + 1);
            if (!line.empty()) text += (text.empty() ? "" : " ") + line;
        }
        return text;
    }
    // Takes down the box that the action before it may have shown, noting
    // its text ("" for none).
    HeadlessDriver& NoteBox(std::string& shown) {
        // The step runs later, within Run(), so `shown` has to live until then. Esc is sent
        // whether or not there is a box, and steps chained to the result come after it.
        return Driver().run([this, &shown] { shown = ErrorBoxText(); }).key(kbEsc);
    }

    // The palettes as they were before the test, indexed by apColor, apBlackWhite and
    // apMonochrome.
    std::array<TPalette, 3> palettes_;
};

// These are texts as ErrorBoxText() returns them, with one blank where the box breaks a line. The
// capital H is the Latin letter, as in the program's own strings; a Cyrillic one would look the
// same and fail the comparison.
constexpr const char* CannotOpen = "Hевозможно открыть файл marvolin.dsk";
constexpr const char* WrongFormat = "Ошибка: Hеверный формат файла marvolin.dsk.";
constexpr const char* ReadError = "Ошибка чтения файла marvolin.dsk";
constexpr const char* CannotCreate = "Hевозможно создать marvolin.dsk.";

TEST_F(DesktopFileScreen, WithOnlyTheClipboardWindowTheFileHoldsExactlyItsBytes) {
    // The size, the date and the windows must stay at their defaults here, because the comparison
    // is byte for byte.
    Start().run([] { shell::SaveDesktop(); });
    Run();
    EXPECT_EQ(ReadFile("MARVOLIN.DSK"), HexFixture("minimal_desktop.hex"));
}

TEST_F(DesktopFileScreen, RestoreBringsBackTheWindowsInTheirOrderWithFilesAndCursors) {
    WriteFile("a.txt", "alpha\nbeta\ngamma\n");
    WriteFile("b.txt", "one\ntwo\nthree\n");
    std::vector<Shape> saved, restored;
    bool focused = false;  // the front-most visible window
    Start().run([&] {
        TEditWindow* a = shell::OpenEditorWindow(fs::absolute("a.txt").string(), true);
        a->Locate(TRect(2, 1, 40, 12));
        // "alpha" and its line end take offsets 0 to 5, so "beta" starts at 6 and offset 8 is
        // column 2 of row 1. That is the cursor position {2, 1} expected below.
        a->Editor->SetSelect(8, 10, true);  // "ta" of "beta", the cursor before it
        TEditWindow* b = shell::OpenEditorWindow(fs::absolute("b.txt").string(), true);
        b->Locate(TRect(10, 5, 50, 20));
        // Zooming moves the old bounds into ZoomRect, so this window tests that both rectangles
        // are stored.
        b->Zoom();
        auto* c = new TEditWindow(TRect(30, 3, 70, 15), "", 2);
        TProgram::DeskTop->Insert(c);
        // Front to back this is c, b, a and the clipboard window, since each new window goes in
        // front. Hence b is saved[1] and a is saved[2] in the checks.
        saved = Shapes();
        shell::SaveDesktop();
        // Whatever happens in between is gone after the restore.
        shell::CloseAllWindows();
        // Opened after the save, so it must not be among the restored windows; the comparison of
        // the whole list would show it.
        shell::OpenEditorWindow(fs::absolute("b.txt").string(), true);
        shell::RestoreDesktop();
        restored = Shapes();
        // First() is the hidden clipboard window after a restore, so the window behind it is the
        // one that should have the focus.
        focused = TProgram::DeskTop->Current == TProgram::DeskTop->First()->NextView();
    });
    std::string shown;
    NoteBox(shown);
    Driver().run([&] { ExpectGolden("desktop_restored"); });
    Run();
    EXPECT_EQ(shown, "");
    // The sizes are asserted first because the lines below index into both lists. Five is the four
    // stored views plus the program's own clipboard window.
    ASSERT_EQ(saved.size(), 4u);
    ASSERT_EQ(restored.size(), 5u);
    // The clipboard window only hid; the stored views went in behind it,
    // the stored clipboard as an ordinary untitled window.
    EXPECT_EQ(restored[0].title, "Clipboard");
    // The stored clipboard window comes back as a plain editor, so its title is the one field that
    // is expected to differ.
    saved.back().title = "без имени (UTF-8)";
    EXPECT_EQ(std::vector<Shape>(restored.begin() + 1, restored.end()), saved);
    EXPECT_EQ(saved[2].bounds, TRect(2, 1, 40, 12));
    EXPECT_EQ(saved[2].cursor, (TPoint{2, 1}));
    EXPECT_EQ(saved[1].zoom, TRect(10, 5, 50, 20));
    EXPECT_TRUE(focused);
}

template <class T>
T* Find() {
    // Gives the front-most view of the type, or nullptr when there is none.
    return dynamic_cast<T*>(TProgram::DeskTop->FirstThat([](TView* v) { return dynamic_cast<T*>(v) != nullptr; }));
}

TEST_F(DesktopFileScreen, TheCalendarTheCalculatorAndTheColourChoicesComeBack) {
    std::string choices;
    int month = 0, year = 0;
    // The colour dialog, its third group chosen, then closed.
    Start().key(kbAltY).type("ц").key(kbDown).key(kbDown).key(kbEsc).run([&] {
        shell::OpenCalendar();
        auto* view = dynamic_cast<TCalendarView*>(Find<TCalendarWindow>()->First());
        // Two steps away from the current month, so that a restored calendar cannot be mistaken
        // for a newly opened one.
        view->NextMonth();
        view->NextMonth();
        month = view->Month;
        year = view->Year;
        shell::OpenCalculator();
        // Leaves 12 and the "+" pending with 3 on the display. Restoring just the shown number
        // would pass the check for "3" but not the one for "15" after "=".
        for (char key : std::string("12+3")) Find<TCalculator>()->Display->CalcKey(uint8_t(key));
        choices = ColourChoices();
        shell::SaveDesktop();
        shell::CloseAllWindows();
        // Without this the choices would still be in memory, and the comparison after the restore
        // would prove nothing about the file.
        ForgetColourChoices();
        shell::RestoreDesktop();
    });
    Driver().run([&] {
        ASSERT_NE(Find<TCalendarWindow>(), nullptr);
        auto* view = dynamic_cast<TCalendarView*>(Find<TCalendarWindow>()->First());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Month, month);
        EXPECT_EQ(view->Year, year);
        ASSERT_NE(Find<TCalculator>(), nullptr);
        TCalcDisplay* calc = Find<TCalculator>()->Display;
        ASSERT_NE(calc, nullptr);
        EXPECT_EQ(calc->Shown(), "3");
        calc->CalcKey('=');  // the sum goes on
        EXPECT_EQ(calc->Shown(), "15");
        EXPECT_EQ(ColourChoices(), choices);
        // Shows that the dialog really left choices behind; otherwise the comparison above could
        // hold between two empty states.
        EXPECT_NE(choices, std::string(1, '\0'));
    });
    // July 2024 (two months after the driver's 17 May) and the result.
    Driver().key(kbNoKey).run([&] { ExpectGolden("desktop_tools_restored"); });
    Run();
}

TEST_F(DesktopFileScreen, EverySaveAndRestoreAddsOneHiddenEmptyEditorBesideTheRealClipboard) {
    Start().run([&] {
        TWindow* clipboard = shell::ClipboardWindow;
        TEditor* clipboardEditor = TEditor::Clipboard;
        EXPECT_EQ(HiddenEditors(), 1);
        // A save stores every hidden editor, and a restore closes the extra ones but keeps the
        // real clipboard. With 1 hidden the file holds 1 and the restore gives 1 + 1 = 2; with 2
        // the file holds 2 and it gives 1 + 2 = 3.
        for (int round = 2; round <= 3; ++round) {
            shell::SaveDesktop();
            shell::RestoreDesktop();
            EXPECT_EQ(HiddenEditors(), round);
        }
        EXPECT_EQ(shell::ClipboardWindow, clipboard);
        EXPECT_EQ(TEditor::Clipboard, clipboardEditor);
        for (const Shape& s : Shapes()) EXPECT_EQ(s.file, "") << s;
    });
    Run();
}

TEST_F(DesktopFileScreen, APaletteSavedInColourGoesIntoTheMonochromeEntry) {
    shell::AppPalettes()[apColor][0] = 0x5A;  // the desktop's colour
    const TPalette colour = shell::AppPalettes()[apColor];
    const TPalette black = shell::AppPalettes()[apBlackWhite];
    Start().run([] { shell::SaveDesktop(); });
    Run();
    // The changed colour now exists in the file alone, so finding it in the monochrome entry
    // proves that it was read from there.
    shell::AppPalettes() = palettes_;
    // The file lies there at start: the start-up show restores it and drops
    // the FidoNet menu, which Esc closes.
    Driver().setDisplayMode(DisplayMode::Monochrome);
    Driver().key(kbEsc).run([&] {
        EXPECT_EQ(shell::AppPalettes()[apMonochrome], colour);
        // The entry it was saved from is left alone: the display mode at the restore picks the
        // destination, not the mode at the save.
        EXPECT_EQ(shell::AppPalettes()[apColor], palettes_[apColor]);
        EXPECT_EQ(shell::AppPalettes()[apBlackWhite], black);
        EXPECT_EQ(Driver().attrAt(0, 1), 0x5A);  // drawn with it at once
    });
    Run();
}

TEST_F(DesktopFileScreen, TheHistoriesComeBack) {
    Start().run([] {
        HistoryAdd(100, "/home/fido/nodelist.txt");
        HistoryAdd(10, "Fido");
        shell::SaveDesktop();
        ClearHistory();
        // Added after the save and expected to be gone: a restore replaces the histories and
        // doesn't merge into them.
        HistoryAdd(11, "другое");
        shell::RestoreDesktop();
        EXPECT_EQ(HistoryCount(11), 0);
        EXPECT_EQ(HistoryStr(100, 0), "/home/fido/nodelist.txt");
        EXPECT_EQ(HistoryStr(10, 0), "Fido");
    });
    Run();
}

TEST_F(DesktopFileScreen, AShortOrForeignFileGetsTheFormatMessageAndChangesNothing) {
    const std::string signature(shell::DesktopSignature);
    std::vector<std::string> files;
    // The signature has 21 characters, so this makes files of 0 to 20 bytes. The full signature is
    // left out because it passes this check and gives the read error instead.
    for (std::size_t n = 0; n < signature.size(); ++n) files.push_back(signature.substr(0, n));
    // Right length, wrong last character.
    files.push_back("Marvolin Desktop Filf");
    // A complete desktop behind a signature in the wrong case: the contents are fine, so the
    // refusal can come from the signature alone.
    files.push_back("marvolin desktop file" + HexFixture("minimal_desktop.hex").substr(21));
    // Sized before the script is built, because the steps keep references to the elements and
    // growing the vector would break them.
    std::vector<std::string> shown(files.size());
    std::vector<Shape> before;
    Start().run([&] {
        shell::OpenEditorWindow({}, true);
        before = Shapes();
    });
    for (std::size_t i = 0; i < files.size(); ++i) {
        // `i` is captured by value: the steps run in Run(), after the loop has ended.
        Driver().run([&, i] {
            WriteFile("marvolin.dsk", files[i]);
            shell::RestoreDesktop();
        });
        NoteBox(shown[i]).run([&, i] {
            // The untitled window is still there, so the signature has to be checked before any
            // window is closed.
            EXPECT_EQ(Shapes(), before) << "file of " << files[i].size() << " bytes";
            EXPECT_EQ(shell::AppPalettes(), palettes_);
        });
    }
    Run();
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(shown[i], WrongFormat) << "file " << i;
}

TEST_F(DesktopFileScreen, AMissingFileCannotBeOpened) {
    std::string shown;
    Start().run([] { shell::RestoreDesktop(); });
    NoteBox(shown);
    Run();
    EXPECT_EQ(shown, CannotOpen);
}

TEST_F(DesktopFileScreen, OnLowMemoryASaveDoesNothingAndARestoreSaysSo) {
    // The starting text tells a step that did not run from a step that found no box, which gives
    // "".
    std::string saved = "not run", restored = "not run";
    Start().run([] {
        ForceLowMemory(true);
        shell::SaveDesktop();
    });
    NoteBox(saved).run([] {
        EXPECT_FALSE(fs::exists("MARVOLIN.DSK"));
        // A good file has to exist before the restore, or the message could be about the missing
        // file instead of the memory.
        ForceLowMemory(false);
        shell::SaveDesktop();
        ForceLowMemory(true);
        shell::RestoreDesktop();
    });
    NoteBox(restored).run([] {
        ForceLowMemory(false);
        EXPECT_EQ(HiddenEditors(), 1);
    });
    Run();
    // Cleared once more in case the script ended before the step that clears it; the setting would
    // carry over into later tests.
    ForceLowMemory(false);
    EXPECT_EQ(saved, "");
    EXPECT_EQ(restored, "Hедостаточно памяти для завершения операции.");
}

TEST_F(DesktopFileScreen, TheFileIsFoundInAnySpelling) {
    Start().run([] { shell::SaveDesktop(); });
    Run();
    fs::rename("MARVOLIN.DSK", "Marvolin.Dsk");
    // Found at start, restored by the start-up show; a save keeps the
    // spelling on disk.
    Driver().key(kbEsc).run([] {
        // One is the program's own clipboard window and one came from the file, which shows that
        // the file was found under its changed spelling.
        EXPECT_EQ(HiddenEditors(), 2);
        shell::SaveDesktop();
    });
    Run();
    EXPECT_TRUE(fs::exists("Marvolin.Dsk"));
    EXPECT_FALSE(fs::exists("MARVOLIN.DSK"));
}

// Damaged files made from the minimal one: its last 142 bytes are the end of
// the views, the palette, the colour state and the history. A colour state
// that disagrees with itself is the colour dialog's to drop; everything else
// gives the read error.
TEST_F(DesktopFileScreen, DamagedContentsGiveTheReadErrorAndKeepTheViewsReadBefore) {
    const std::string good = HexFixture("minimal_desktop.hex");
    // The 142 bytes are 2 that end the views, 1 for the palette's length, 135 of palette, 1 of
    // colour state and 3 of history. The palette's length therefore lies at views + 2, its data
    // starts at views + 3, and the colour state is 4 bytes from the end.
    const std::size_t views = good.size() - 142, colour = good.size() - 4, history = good.size() - 3;
    struct Case {
        const char* what;
        std::string bytes;
        // 2 when the stored clipboard window was read before the damage, 1 when reading failed at
        // the first view and just the program's own is there.
        int hiddenEditors;  // after the restore
        // True when the damage comes before the palette has been taken over. False means that the
        // new palette is already in place and stays, so the test makes no claim that it was kept.
        bool paletteKept;
        const char* message = ReadError;
    };
    std::string longPalette = good;
    // One byte is added to match the new length of 136. What follows stays in step, and the length
    // itself is the only thing wrong.
    longPalette[views + 2] = char(136);
    longPalette.insert(colour, 1, '\x07');
    std::string shortPalette = good;
    shortPalette[views + 2] = char(100);
    // Removes the last 35 of the 135 bytes, so that exactly the 100 announced ones remain.
    shortPalette.erase(views + 3 + 100, 35);
    // The size is stored low byte first: 01 04 is 0x0401, or 1025. All 1025 bytes are present, so
    // it is the limit that refuses them and not the end of the file.
    std::string bigHistory = good.substr(0, history) + std::string("\x01\x04", 2) + '\0' + std::string(1024, '\0');
    // The first byte, 3, announces three more, and they are there. The second of those is 5 where
    // 3 - 2 = 1 would agree. The reader can still find the history behind them, hence no message.
    std::string badColour = good.substr(0, colour) + std::string("\x03\x00\x05\x00", 4) + good.substr(colour + 1);
    std::string colourPastEnd = good.substr(0, colour) + "\x10\x00\x0E";
    std::string foreignType = good;
    // Offsets 21 and 22, right behind the signature, hold the type number of the first stored
    // view.
    foreignType[21] = '\x77';
    foreignType[22] = '\x77';
    std::string notAView = good;
    // Low byte first: 0x27 * 256 + 0x10 = 10000. The type is known to the streams, so this reaches
    // the check that the object is a view.
    notAView[21] = char(0x10);  // 10000, a help topic
    notAView[22] = char(0x27);
    const Case cases[] = {
        {"palette longer than 135", longPalette, 2, true},
        {"palette shorter than 135", shortPalette, 2, true},
        {"history size above 1024", bigHistory, 2, false},
        {"colour state whose second byte is not m - 2", badColour, 2, false, ""},
        {"colour state past the end", colourPastEnd, 2, false},
        {"unregistered type number", foreignType, 1, true},
        {"a stored object that is no view", notAView, 1, true},
        {"file ends in the palette", good.substr(0, views + 50), 2, true},
        {"file ends after the signature", good.substr(0, 21), 1, true},
        {"file ends in the first view", good.substr(0, 40), 1, true},
        {"file ends before the history", good.substr(0, history), 2, false},
    };
    shell::AppPalettes()[apColor][0] = 0x5A;  // so that a palette read in shows
    const std::array<TPalette, 3> before = shell::AppPalettes();
    std::vector<std::string> shown(std::size(cases));
    Start();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // `c` refers to an element of `cases`, which lives until Run() returns, so the steps may
        // capture it by reference even though they run after the loop.
        const Case& c = cases[i];
        Driver().run([&c] {
            // Put in anew for each case, so that an empty history afterwards is the doing of this
            // restore.
            HistoryAdd(100, "old");
            WriteFile("MARVOLIN.DSK", c.bytes);
            shell::RestoreDesktop();
        });
        NoteBox(shown[i]).run([&c, &before] {
            EXPECT_EQ(HiddenEditors(), c.hiddenEditors) << c.what;
            if (c.paletteKept) {
                EXPECT_EQ(shell::AppPalettes(), before) << c.what;
            }
            EXPECT_EQ(HistoryCount(100), 0) << c.what;  // the histories end up empty
            // The cases share one application. Closing the restored windows brings the hidden
            // editors back to 1, and the palettes are reset, so each case starts from the same
            // state.
            shell::CloseAllWindows();
            shell::AppPalettes() = before;
        });
    }
    Run();
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(shown[i], cases[i].message) << cases[i].what;
}

TEST_F(DesktopFileScreen, ARefusedCloseEndsTheRestoreSilently) {
    Start().run([] { shell::SaveDesktop(); });
    Run();
    std::string question, after;
    std::vector<Shape> before;
    Driver().run([&] {
        TEditWindow* w = shell::OpenEditorWindow({}, true);
        // Inserting text marks the editor as modified, which is what makes closing it ask a
        // question.
        w->Editor->InsertText("unsaved", false);
        before = Shapes();
        shell::RestoreDesktop();
    });
    // The untitled editor asks whether to save; Esc cancels.
    Driver().run([&] { question = Driver().screenText(); }).key(kbEsc);
    // A refused close leaves the windows as they were: nothing was closed and nothing from the
    // file was added.
    NoteBox(after).run([&] { EXPECT_EQ(Shapes(), before); });
    Run();
    EXPECT_NE(question.find("Информация"), std::string::npos) << question;
    EXPECT_EQ(after, "");
}

TEST_F(DesktopFileScreen, RestoredWindowsLieWithinASmallerDesktop) {
    std::vector<Shape> saved;
    Start({132, 43}).run([&] {
        TEditWindow* w = shell::OpenEditorWindow({}, true);
        // 60 columns by 21 rows, lying partly outside a desktop of 80 by 23.
        w->Locate(TRect(70, 20, 130, 41));
        shell::SaveDesktop();
    });
    Run();
    Start({80, 25}).key(kbEsc).run([&] {  // restored by the start-up show
        for (TView* v = TProgram::DeskTop->First(); v != TProgram::DeskTop->Background; v = v->NextView()) {
            TRect inside = v->GetBounds();
            // Cutting a rectangle to the desktop leaves it unchanged exactly when it lies inside.
            inside.Intersect(TProgram::DeskTop->GetExtent());
            EXPECT_EQ(inside, v->GetBounds());
        }
        // The size is kept and the window is moved: 80 - 60 = 20 and 23 - 21 = 2 give the new
        // corner. The window in front of it is the hidden clipboard.
        EXPECT_EQ(TProgram::DeskTop->First()->NextView()->GetBounds(), TRect(20, 2, 80, 23));
    });
    Run();
}

// ---- saving ---------------------------------------------------------------------

class FailedSave : public DesktopFileScreen {
protected:
    // The directory's names but the old file's.
    static std::vector<std::string> OtherNames() {
        // Used to show that a save that failed left no partly written file behind.
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(".")) {
            const std::string name = e.path().filename().string();
            if (name != "MARVOLIN.DSK") names.push_back(name);
        }
        return names;
    }
    // The old file is written once the program runs, so that there is no
    // start-up show.
    std::string Save(const std::function<void()>& prepare = [] {}) {
        std::string shown = "not run";
        Start().run([this, &prepare] {
            // An entry that a test has put there itself, such as a directory, is left in place.
            if (!fs::exists("MARVOLIN.DSK")) WriteFile("MARVOLIN.DSK", old_);
            // Runs after the old file is written, so a test can change that file's permissions
            // here.
            prepare();
            shell::SaveDesktop();
        });
        NoteBox(shown);
        Run();
        return shown;
    }
    // Starts with a valid signature and is 54 bytes long, which fits under the 100-byte limit of
    // the full-disk test.
    const std::string old_ = "Marvolin Desktop File and the rest of an older desktop";
};

TEST_F(FailedSave, AFullDiskKeepsTheOldFileAndLeavesNothingBehind) {
    // Files may grow to 100 bytes: the new desktop file cannot be written.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Lowers just the soft limit: an ordinary user can raise that again up to the hard limit, but
    // could not restore a lowered hard limit.
    small.rlim_cur = 100;
    // By default this signal ends the process when a file outgrows the limit. Ignored, it lets the
    // write fail with an error that the program can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string shown = Save();
    // Put back before the checks, because the limit holds for every file the process writes, test
    // output included.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(shown, CannotCreate);
    EXPECT_EQ(ReadFile("MARVOLIN.DSK"), old_);
    EXPECT_EQ(OtherNames(), std::vector<std::string>{});
}

// Whatever stands under the name of the file being written (left by a
// crash, or planted by someone else) is neither followed nor in the way.
TEST_F(FailedSave, AStaleEntryBesideIsLeftAloneAndTheSaveGoesOn) {
    // A file, a directory, a link to an existing file and a link to nothing. Writing through the
    // third would change "victim", and through the fourth would create "nowhere".
    const std::function<void()> plant[] = {
        [] { WriteFile(".MARVOLIN.DSK.saving", "stale"); },
        [] { fs::create_directory(".MARVOLIN.DSK.saving"); },
        [] { fs::create_symlink("victim", ".MARVOLIN.DSK.saving"); },
        [] { fs::create_symlink("nowhere", ".MARVOLIN.DSK.saving"); },
    };
    for (const auto& prepare : plant) {
        for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
        WriteFile("victim", "not yours");
        prepare();
        // symlink_status looks at the entry itself; status would follow a link and report its
        // target.
        const auto before = fs::symlink_status(".MARVOLIN.DSK.saving").type();
        EXPECT_EQ(Save(), "");
        EXPECT_EQ(ReadFile("MARVOLIN.DSK"), HexFixture("minimal_desktop.hex"));
        // Reading follows links, so the right contents alone would not show that a regular file
        // stands there.
        EXPECT_FALSE(fs::is_symlink("MARVOLIN.DSK"));
        EXPECT_EQ(ReadFile("victim"), "not yours");
        EXPECT_EQ(fs::symlink_status(".MARVOLIN.DSK.saving").type(), before);
        // The save must not leave a file behind under a numbered name either.
        EXPECT_FALSE(fs::exists(".MARVOLIN.DSK.saving1"));
    }
}

// What could not be written over in place stays, without a message.
TEST_F(FailedSave, AnOldFileThatCannotBeWrittenOverStays) {
    // A directory that isn't empty can be neither opened for writing nor replaced by renaming a
    // file over it.
    fs::create_directories("MARVOLIN.DSK/inside");
    EXPECT_EQ(Save(), "");
    EXPECT_TRUE(fs::is_directory("MARVOLIN.DSK/inside"));
    EXPECT_EQ(OtherNames(), std::vector<std::string>{});
}

TEST_F(FailedSave, AReadOnlyOldFileStays) {
    // The superuser may write to read-only files, so the refusal cannot be tested there.
    if (geteuid() == 0) GTEST_SKIP() << "permissions don't keep this user out";
    // Renaming over a file needs write permission for the directory only, so a read-only file has
    // to be respected by the save itself.
    EXPECT_EQ(Save([] { fs::permissions("MARVOLIN.DSK", fs::perms::owner_read); }), "");
    EXPECT_EQ(ReadFile("MARVOLIN.DSK"), old_);
    EXPECT_EQ(OtherNames(), std::vector<std::string>{});
}

TEST_F(DesktopFileScreen, ASaveReplacesTheOldFileAndKeepsItsPermissions) {
    Start().run([] {
        WriteFile("MARVOLIN.DSK", "old");
        // Narrower than what a new file gets under the usual umask, so the check shows that the
        // mode was carried over.
        fs::permissions("MARVOLIN.DSK", fs::perms::owner_read | fs::perms::owner_write);
        shell::SaveDesktop();
    });
    Run();
    EXPECT_EQ(ReadFile("MARVOLIN.DSK"), HexFixture("minimal_desktop.hex"));
    EXPECT_EQ(fs::status("MARVOLIN.DSK").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}


TEST_F(DesktopFileScreen, TheSettingsMenuSavesAndRestoresTheDesktop) {
    // Row 1 is the first row below the menu bar, where the new editor's frame shows its title.
    const auto untitledShown = [this] { return Driver().rowText(1).find("без имени") != std::string::npos; };
    // Alt with "н" opens "Настройки"; "з" saves, "в" restores.
    const uint16_t altN = AltKeyEvent(Cp866KeyEvent(uint8_t("н"_cp[0]))).keyCode;
    Start().key(kbShiftF4).key(altN).type("з").run([&] {
        EXPECT_TRUE(fs::exists("MARVOLIN.DSK"));
        EXPECT_TRUE(untitledShown());
    });
    // The window has to be seen gone first, or finding it after the restore would prove nothing.
    Driver().key(kbAltF3).run([&] { EXPECT_FALSE(untitledShown()); });
    Driver().key(altN).type("в").run([&] { EXPECT_TRUE(untitledShown()) << Driver().screenText(); });
    Run();
}

}  // namespace
}  // namespace screen_test
