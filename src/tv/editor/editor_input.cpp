// TEditor: keys, the mouse, and the editing commands.
#include <algorithm>
#include <string>

#include "tv/base/commands.h"
#include "tv/editor/editor.h"
#include "tv/editor/editor_dialog.h"
#include "tv/views/scroll_bar.h"

namespace tv {

// The column is read from Buffer.Cursor() after the move, not from pos, so it belongs to the place
// where the cursor landed. Later MoveLines calls aim at this column.
void TEditor::MoveCursor(std::size_t pos, bool select) {
    Buffer.SetCursor(pos, select);
    desiredColumn_ = ColumnOf(Buffer.Cursor());
    Update();
}

// Up, down and the page keys keep the column the cursor came from.
void TEditor::MoveLines(int lines, bool select) {
    const int last = int(Buffer.LineCount()) - 1;
    const int line = std::clamp(int(Buffer.LineOf(Buffer.Cursor())) + lines, 0, last);
    Buffer.SetCursor(PosAtColumn(std::size_t(line), desiredColumn_), select);
    Update();
}

// InsertText replaces the selection, so the indent is collected first, from the line where the
// selection starts. The copy stops at SelStart: with four leading blanks and the cursor after the
// second, the new line gets two.
void TEditor::NewLine() {
    std::string text(Buffer.LineBreak());
    if (AutoIndent) {
        const std::size_t start = Buffer.LineStart(Buffer.LineOf(Buffer.SelStart()));
        for (std::size_t p = start; p < Buffer.SelStart() && (Buffer.At(p) == ' ' || Buffer.At(p) == '\t'); ++p)
            text += Buffer.At(p);
    }
    InsertText(text, false);
}

void TEditor::GoToLine() {
    std::string line = std::to_string(Buffer.LineOf(Buffer.Cursor()) + 1);
    if (EditorDialog(edGoToLine, &line) == cmCancel) return;
    std::size_t number = 0;
    for (const char c : line) {
        if (c == ' ') continue;
        // The bound is tested before the multiplication, so a long run of digits cannot overflow
        // number.
        if (c < '0' || c > '9' || number > Buffer.LineCount()) return;  // not a number: nothing to do
        number = number * 10 + std::size_t(c - '0');
    }
    if (number == 0) return;
    // The user counts lines from 1, the buffer from 0: 60 typed in a text of 50 lines becomes
    // index 49, the last line.
    const std::size_t target = std::min(number, Buffer.LineCount()) - 1;
    Buffer.SetCursor(Buffer.LineStart(target), false);
    desiredColumn_ = 0;
    TrackCursor(true);
    Update();
}

void TEditor::DeleteLine() {
    const std::size_t line = Buffer.LineOf(Buffer.Cursor());
    // The range takes in the line's own break; the last line has none, so there it ends with the
    // text.
    const std::size_t end = line + 1 < Buffer.LineCount() ? Buffer.LineStart(line + 1) : Buffer.Length();
    const std::size_t start = Buffer.LineStart(line);
    // An empty last line has nothing to delete, and leaving here keeps Edit from marking the text
    // modified.
    if (start == end) return;
    Edit([&] {
        Buffer.SetCursor(start, false);
        Buffer.DeleteRange(start, end);
    });
}

// Answers whether the key was used; HandleEvent leaves an unused key uncleared. An editing key
// with nothing to do, such as Backspace at position 0, still counts as used.
bool TEditor::HandleKey(const KeyDownEvent& key) {
    const bool select = (key.controlKeyState & kbShift) != 0;
    const std::size_t cursor = Buffer.Cursor();
    const std::size_t line = Buffer.LineOf(cursor);
    switch (key.keyCode) {
        case kbLeft: MoveCursor(Buffer.PrevChar(cursor), select); return true;
        case kbRight: MoveCursor(Buffer.NextChar(cursor), select); return true;
        case kbCtrlLeft: MoveCursor(Buffer.PrevWord(cursor), select); return true;
        case kbCtrlRight: MoveCursor(Buffer.NextWord(cursor), select); return true;
        case kbHome: MoveCursor(Buffer.LineStart(line), select); return true;
        case kbEnd: MoveCursor(Buffer.LineEnd(line), select); return true;
        case kbUp: MoveLines(-1, select); return true;
        case kbDown: MoveLines(1, select); return true;
        case kbPgUp:
        case kbPgDn: {
            // A page is one line less than the view, so 20 rows move by 19 and one line of the old
            // page stays in sight; a view of one row still moves by 1. View and cursor move by the
            // same amount, so the cursor stays near its row.
            const int page = std::max(1, Size.Y - 1) * (key.keyCode == kbPgUp ? -1 : 1);
            ScrollTo(Delta.X, Delta.Y + page);
            MoveLines(page, select);
            return true;
        }
        case kbCtrlPgUp:
        case kbCtrlHome: MoveCursor(0, select); return true;
        case kbCtrlPgDn:
        case kbCtrlEnd: MoveCursor(Buffer.Length(), select); return true;
        case kbEnter: NewLine(); return true;
        case kbTab: InsertText("\t", false); return true;
        case kbBack:
            if (HasSelection())
                DeleteSelect();
            else if (cursor > 0)
                Edit([&] { Buffer.DeleteRange(Buffer.PrevChar(cursor), cursor); });
            return true;
        case kbDel:
            if (HasSelection())
                DeleteSelect();
            else if (cursor < Buffer.Length())
                Edit([&] { Buffer.DeleteRange(cursor, Buffer.NextChar(cursor)); });
            return true;
        case kbIns:
            Overwrite = !Overwrite;
            SetState(sfCursorIns, Overwrite);
            return true;
        case kbCtrlY: DeleteLine(); return true;
        case kbCtrlA: SetSelect(0, Buffer.Length(), false); return true;
        case kbCtrlO: AutoIndent = !AutoIndent; return true;
        case kbCtrlG: GoToLine(); return true;
        default: break;
    }
    // Redo: Ctrl-Shift-Z, or Alt-Shift-Backspace beside Undo's Alt-Backspace,
    // where the terminal tells the Shift.
    if ((key.keyCode == kbCtrlZ || key.keyCode == kbAltBack) && (key.controlKeyState & kbShift)) {
        Redo();
        return true;
    }
    const uint8_t ch = key.charCode();
    // ch is unsigned, so codes from 0x80 up are typed too. Control codes, 0x7F and keys held with
    // Alt or Ctrl are left unused.
    if (ch >= 0x20 && ch != 0x7F && !(key.controlKeyState & (kbAltShift | kbCtrlShift))) {
        Edit([&] { Buffer.Type(char(ch), Overwrite); });
        return true;
    }
    return false;
}

bool TEditor::HandleCommand(uint16_t command) {
    switch (command) {
        case cmCut: ClipCut(); return true;
        case cmCopy: ClipCopy(); return true;
        case cmPaste: ClipPaste(); return true;
        case cmUndo: Undo(); return true;
        case cmClear: DeleteSelect(); return true;
        case cmFind: Find(); return true;
        case cmReplace: Replace(); return true;
        // Repeats what the last dialog set up: after Replace, efDoReplace is still in EditorFlags,
        // so this replaces again instead of only searching.
        case cmSearchAgain: DoSearchReplace(); return true;
        default: return false;
    }
}

void TEditor::HandleMouse(TEvent& event) {
    const bool extend = (event.mouse.controlKeyState & kbShift) != 0;
    const std::size_t at = PosAtMouse(event.mouse.where);
    if (event.mouse.doubleClick && !extend) {
        // A double click selects the word under the mouse.
        const std::size_t end = Buffer.WordEnd(at);
        // The word's start is found backwards from its end. Where WordEnd gets no further than the
        // mouse, the range is empty and only places the cursor.
        SetSelect(end > at ? Buffer.PrevWord(end) : at, end, false);
        return;
    }
    // Without Shift the press starts a new selection here; with Shift it extends the old one.
    // Every move in the loop below then extends from that same anchor.
    MoveCursor(at, extend);
    while (MouseEvent(event, evMouseMove | evMouseAuto)) {
        const TPoint local = MakeLocal(event.mouse.where);
        // Held outside the view, the text scrolls towards the mouse.
        if (event.what == evMouseAuto) {
            // One line or column per auto event: with 20 rows, a local Y of -1 scrolls up, 20
            // scrolls down, and 0 to 19 leaves the view alone.
            const int dy = local.Y < 0 ? -1 : local.Y >= Size.Y ? 1 : 0;
            const int dx = local.X < 0 ? -1 : local.X >= Size.X ? 1 : 0;
            ScrollTo(Delta.X + dx, Delta.Y + dy);
        }
        MoveCursor(PosAtMouse(event.mouse.where), true);
    }
}

void TEditor::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    switch (event.what) {
        case evMouseDown: HandleMouse(event); break;
        case evMouseWheel:
            ScrollTo(Delta.X, Delta.Y + TScrollBar::WheelDelta(event.mouse.wheel));
            break;
        case evKeyDown:
            if (!HandleKey(event.keyDown)) return;
            break;
        case evPaste:
            if (event.paste.tooLong)
                EditorDialog(edOutOfMemory, nullptr);
            else
                InsertPaste(event.paste.view());
            break;
        case evCommand:
            if (!HandleCommand(event.message.command)) return;
            break;
        case evBroadcast:
            // The null test matters because HScrollBar and VScrollBar may be nullptr: a null
            // infoPtr would match a missing bar, whose Value would then be read.
            if (event.message.command != cmScrollBarChanged || event.message.infoPtr == nullptr) return;
            if (event.message.infoPtr == HScrollBar)
                Delta.X = HScrollBar->Value;
            else if (event.message.infoPtr == VScrollBar)
                Delta.Y = VScrollBar->Value;
            else
                return;
            {
                // Scrolling by a bar leaves the cursor at its place in the text, so its place in
                // the view must be worked out again from the new Delta.
                const TPoint c = CursorLocation();
                SetCursor(c.X - Delta.X, c.Y - Delta.Y);
            }
            DrawView();
            return;  // a broadcast is not cleared
        default: return;
    }
    // A copy changes only the clipboard, but it enables cmPaste here.
    if (GetState(sfActive)) UpdateCommands();
    // Reached only by events that were used here. TFileEditor::HandleEvent runs this method first
    // and then looks for its own commands, so a command cleared here is not handled twice.
    ClearEvent(event);
}

}  // namespace tv
