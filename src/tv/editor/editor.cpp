// TEditor: drawing, geometry, the clipboard and the command states.
#include "tv/editor/editor.h"

#include <algorithm>
#include <new>

#include "tv/app/clipboard.h"
#include "tv/base/commands.h"
#include "tv/editor/editor_dialog.h"
#include "tv/editor/indicator.h"
#include "tv/model/editor_text.h"
#include "tv/views/scroll_bar.h"

namespace tv {

// The editor that receives copies, shared by all editors and null while there is none. The
// destructor resets it when that editor goes.
TEditor* TEditor::Clipboard = nullptr;
uint16_t TEditor::EditorFlags = efBackupFiles | efPromptOnReplace;
std::string TEditor::FindStr;
std::string TEditor::ReplaceStr;

namespace {

// Copies go into the clipboard editor while there is one.
class ClipboardEditorKeeper final : public clipboard::Keeper {
public:
    bool Keep(std::string_view text) override {
        if (TEditor::Clipboard == nullptr) return false;
        // Inserted as selected text, because the clipboard's content is its editor's selection:
        // Kept and ClipPaste read just that.
        TEditor::Clipboard->InsertText(text, true);
        return true;
    }
    std::optional<std::string> Kept() const override {
        // No clipboard editor gives nullopt, which differs from the empty string of an editor with
        // nothing selected.
        if (TEditor::Clipboard == nullptr) return std::nullopt;
        const EditorBuffer& b = TEditor::Clipboard->Buffer;
        return b.Text(b.SelStart(), b.SelEnd());
    }
};

}  // namespace

void TEditor::InstallClipboardKeeper() {
    // Static, so that the pointer given to SetKeeper outlives the editors. Each editor's
    // constructor comes here and sets the same object again.
    static ClipboardEditorKeeper keeper;
    clipboard::SetKeeper(&keeper);
}

TEditor::TEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, TIndicator* indicator)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar), Indicator(indicator) {
    GrowMode = gfGrowHiX | gfGrowHiY;
    Options |= ofSelectable;
    EventMask = evMouseDown | evKeyDown | evPaste | evCommand | evBroadcast | evMouseWheel;
    ShowCursor();
    // An empty text still has one line. The width is a running maximum: TrackCursor and Update
    // raise it to the cursor's column plus one and don't lower it.
    Limit = {MinLineWidth, 1};
    UpdateScrollBars();
    InstallClipboardKeeper();
}

TEditor::~TEditor() {
    if (Clipboard == this) Clipboard = nullptr;
}

const TPalette* TEditor::GetPalette() const {
    static const TPalette palette = "\x06\x07\x08";  // text, selected text, a placeholder
    return &palette;
}

bool TEditor::Valid(uint16_t command) { return command != cmValid || IsValid; }

// ---- geometry -------------------------------------------------------------------

namespace {

// A tab reaches to the next stop, so its width depends on where it begins: with stops every 8
// columns, a tab at column 10 takes 6 cells.
int CellWidth(char c, int column) { return c == '\t' ? TEditor::TabSize - column % TEditor::TabSize : 1; }

}  // namespace

// The characters in [from, to), which holds no tab: a placeholder is one.
int TEditor::CharsIn(std::size_t from, std::size_t to) const {
    // Starts from the bytes and takes off what each placeholder has beyond one: 10 bytes with a
    // 4-byte placeholder among them count as 7.
    int count = int(to - from);
    for (std::size_t p = Buffer.FindChar(editor_text::Mark, from, to); p < to; p = Buffer.FindChar(editor_text::Mark, p, to)) {
        count -= int(Buffer.CharLength(p)) - 1;
        p += Buffer.CharLength(p);
    }
    return count;
}

// The position `count` characters after `from`, going no further than `to`.
std::size_t TEditor::SkipChars(std::size_t from, std::size_t to, int count) const {
    std::size_t p = from;
    while (count > 0 && p < to) {
        const std::size_t mark = Buffer.FindChar(editor_text::Mark, p, to);
        // Bytes before the next placeholder are one character each, so the target can be reached
        // in one jump.
        if (int(mark - p) >= count) return p + std::size_t(count);
        count -= int(mark - p);
        p = mark;
        if (p == to) break;
        p += Buffer.CharLength(p);
        --count;
    }
    return p;
}

// Both walk from tab to tab, so that a line of megabytes costs little.
int TEditor::ColumnOf(std::size_t pos) const {
    int column = 0;
    for (std::size_t p = Buffer.LineStart(Buffer.LineOf(pos)); p < pos;) {
        const std::size_t tab = Buffer.FindChar('\t', p, pos);
        // The run before the tab must be added first, because the tab's width depends on the
        // column it starts in.
        column += CharsIn(p, tab);
        if (tab == pos) break;
        column += CellWidth('\t', column);
        p = tab + 1;
    }
    return column;
}

std::size_t TEditor::PosAtColumn(std::size_t line, int column) const {
    const std::size_t end = Buffer.LineEnd(line);
    int c = 0;
    for (std::size_t p = Buffer.LineStart(line); p < end;) {
        const std::size_t tab = Buffer.FindChar('\t', p, end);
        const int chars = CharsIn(p, tab);
        if (column < c + chars) return SkipChars(p, tab, column - c);
        c += chars;
        // A column inside a tab gives the tab's own position, and one past the end of the line
        // gives the line's end.
        if (tab == end || c + CellWidth('\t', c) > column) return tab;
        c += CellWidth('\t', c);
        p = tab + 1;
    }
    return end;
}

std::size_t TEditor::PosAtMouse(TPoint global) const {
    const TPoint local = MakeLocal(global);
    // A point above or below the text goes to the first or last line. The clamp needs a buffer
    // with at least one line.
    const int line = std::clamp(Delta.Y + local.Y, 0, int(Buffer.LineCount()) - 1);
    return PosAtColumn(std::size_t(line), std::max(0, Delta.X + local.X));
}

TPoint TEditor::CursorLocation() const {
    const std::size_t cursor = Buffer.Cursor();
    return {ColumnOf(cursor), int(Buffer.LineOf(cursor))};
}

// ---- drawing --------------------------------------------------------------------

void TEditor::DrawLine(std::size_t line, TDrawBuffer& b, const uint8_t (&colors)[3]) const {
    // Blanks the whole row first, since the buffer is reused and a short or absent line would
    // leave the previous row's text.
    b.MoveChar(0, ' ', colors[0], Size.X);
    if (line >= Buffer.LineCount()) return;
    const std::size_t selStart = Buffer.SelStart(), selEnd = Buffer.SelEnd();
    const std::size_t end = Buffer.LineEnd(line);
    const std::size_t first = PosAtColumn(line, Delta.X);  // what lies left of the view is skipped
    // The first character may be a tab that begins left of the view, so its real column is needed.
    // With Delta.X 3 and a tab over columns 0 to 7, x runs from -3 to 4 and the check below drops
    // the negative cells.
    int column = ColumnOf(first);
    for (std::size_t p = first; p < end && column < Delta.X + Size.X; p += Buffer.CharLength(p)) {
        const char c = Buffer.At(p);
        const int w = CellWidth(c, column);
        // A placeholder shows as a square, the way a terminal shows a
        // character its font lacks, in a colour of its own.
        const bool placeholder = c == editor_text::Mark;
        // The selection's colour wins over the placeholder's.
        const uint8_t attr = p >= selStart && p < selEnd ? colors[1] : placeholder ? colors[2] : colors[0];
        const uint8_t glyph = placeholder ? editor_text::ShownPlaceholder : c == '\t' ? uint8_t(' ') : static_cast<uint8_t>(c);
        for (int k = 0; k < w; ++k, ++column) {
            const int x = column - Delta.X;
            if (x >= 0 && x < Size.X) b[x] = Cell{glyph, attr};
        }
    }
}

void TEditor::Draw() {
    // One call fetches two colours: entry 1 in the low byte, entry 2 in the high byte.
    const uint16_t pair = GetColor(0x0201);
    const uint8_t colors[3] = {uint8_t(pair & 0xFF), uint8_t(pair >> 8), uint8_t(GetColor(3) & 0xFF)};
    TDrawBuffer b;
    for (int y = 0; y < Size.Y; ++y) {
        DrawLine(std::size_t(Delta.Y + y), b, colors);
        WriteLine(0, y, Size.X, 1, b);
    }
}

// ---- view position ----------------------------------------------------------------

void TEditor::UpdateScrollBars() {
    if (HScrollBar != nullptr)
        HScrollBar->SetParams(Delta.X, 0, std::max(0, Limit.X - Size.X), std::max(1, Size.X / 2), 1);
    // The largest value still fills the view, and a page keeps one old row in sight: 100 lines in
    // 20 rows give a range of 0 to 80 and a page of 19.
    if (VScrollBar != nullptr)
        VScrollBar->SetParams(Delta.Y, 0, std::max(0, Limit.Y - Size.Y), std::max(1, Size.Y - 1), 1);
}

void TEditor::ScrollTo(int x, int y) {
    x = std::clamp(x, 0, std::max(0, Limit.X - Size.X));
    y = std::clamp(y, 0, std::max(0, Limit.Y - Size.Y));
    if (x == Delta.X && y == Delta.Y) return;
    // Set before UpdateScrollBars, which reads the position from Delta.
    Delta = {x, y};
    UpdateScrollBars();
    DrawView();
}

void TEditor::TrackCursor(bool center) {
    const TPoint c = CursorLocation();
    // Raised before scrolling, because ScrollTo clamps to Limit and couldn't otherwise reach a
    // cursor beyond the known width.
    Limit.X = std::max(Limit.X, c.X + 1);
    // An empty view would turn the clamp ranges below upside down, with the lower bound at c.X + 1
    // and the upper at c.X.
    if (Size.X <= 0 || Size.Y <= 0) return;
    if (center) {
        ScrollTo(std::max(0, c.X - Size.X + 1), c.Y - Size.Y / 2);
        return;
    }
    // Scrolls by the least that shows the cursor: in 40 columns, with Delta.X 0 and the cursor in
    // column 50, Delta.X becomes 11.
    ScrollTo(std::clamp(Delta.X, c.X - Size.X + 1, c.X), std::clamp(Delta.Y, c.Y - Size.Y + 1, c.Y));
}

void TEditor::ChangeBounds(const TRect& bounds) {
    SetBounds(bounds);
    // A larger view lowers the last allowed position: with 100 lines, growing from 20 to 30 rows
    // takes Delta.Y from 80 to 70.
    Delta.X = std::clamp(Delta.X, 0, std::max(0, Limit.X - Size.X));
    Delta.Y = std::clamp(Delta.Y, 0, std::max(0, Limit.Y - Size.Y));
    Update();
}

void TEditor::Update() {
    // The order matters here: TrackCursor clamps to the limits, and SetCursor needs the Delta that
    // TrackCursor leaves.
    Limit.Y = int(Buffer.LineCount());
    const TPoint c = CursorLocation();
    Limit.X = std::max(Limit.X, c.X + 1);
    TrackCursor(false);
    // ScrollTo returns early when the position is unchanged, but the limits may have changed, so
    // the bars are set here as well.
    UpdateScrollBars();
    SetCursor(c.X - Delta.X, c.Y - Delta.Y);
    if (Indicator != nullptr) Indicator->SetValue(c, Modified);
    // Without sfActive SetCmdState disables whatever it is given, so an inactive editor would
    // switch off the active one's commands.
    if (GetState(sfActive)) UpdateCommands();
    DrawView();
}

void TEditor::TextReplaced() {
    // The old scroll position and column belonged to the text that was replaced.
    Delta = {0, 0};
    desiredColumn_ = 0;
    Update();
}

void TEditor::SetSelect(std::size_t from, std::size_t to, bool cursorStart) {
    Buffer.Select(from, to, cursorStart);
    desiredColumn_ = ColumnOf(Buffer.Cursor());
    Update();
}

// ---- editing ----------------------------------------------------------------------

bool TEditor::Edit(const std::function<void()>& change) {
    // Changes to the buffer pass through here so that running out of memory becomes a dialog and a
    // false result. Modified then keeps its value, and the view is still brought up to date with
    // the buffer.
    try {
        change();
    } catch (const std::bad_alloc&) {
        EditorDialog(edOutOfMemory, nullptr);
        Update();
        return false;
    }
    // Set before Update, which hands it to the indicator.
    Modified = true;
    desiredColumn_ = ColumnOf(Buffer.Cursor());
    Update();
    return true;
}

bool TEditor::InsertText(std::string_view text, bool selectText) {
    // With nothing to insert and nothing selected the call succeeds without marking the text
    // modified.
    if (text.empty() && !HasSelection()) return true;
    return Edit([&] { Buffer.InsertText(std::string(text), selectText); });
}

bool TEditor::InsertPaste(std::string_view utf8) {
    std::string text = editor_text::FromUtf8(utf8);  // what CP866 lacks as placeholders
    const std::string_view lineBreak = Buffer.LineBreak();
    // Pasted line feeds become the buffer's own line break: where that is CR LF, "a\nb" is
    // inserted as "a\r\nb".
    if (lineBreak != "\n") {
        std::string withBreaks;
        withBreaks.reserve(text.size() + text.size() / 16);
        for (char c : text) {
            if (c == '\n')
                withBreaks += lineBreak;
            else
                withBreaks += c;
        }
        text = std::move(withBreaks);
    }
    return InsertText(text, false);
}

bool TEditor::InsertFrom(TEditor* editor) {
    const std::string text = editor->Buffer.Text(editor->Buffer.SelStart(), editor->Buffer.SelEnd());
    // In the clipboard the inserted text stays selected, since the selection is what counts as its
    // content.
    return InsertText(text, IsClipboard());
}

void TEditor::DeleteSelect() {
    if (HasSelection()) Edit([&] { Buffer.DeleteSelection(); });
}

void TEditor::Undo() {
    // Returning before Edit keeps an empty undo list from marking the text modified.
    if (!Buffer.CanUndo()) return;
    Edit([&] { Buffer.Undo(); });
}

void TEditor::Redo() {
    if (!Buffer.CanRedo()) return;
    Edit([&] { Buffer.Redo(); });
}

bool TEditor::ClipCopy() {
    if (Clipboard == nullptr || IsClipboard() || !HasSelection()) return false;
    // The text reaches the clipboard editor through the keeper, so the selection found there
    // afterwards is the result. ClipCut deletes only when this returns true.
    clipboard::Copy(Buffer.Text(Buffer.SelStart(), Buffer.SelEnd()));
    return Clipboard->HasSelection();
}

void TEditor::ClipCut() {
    if (ClipCopy()) DeleteSelect();
}

void TEditor::ClipPaste() {
    if (Clipboard != nullptr && !IsClipboard() && Clipboard->HasSelection()) InsertFrom(Clipboard);
}

// ---- commands ---------------------------------------------------------------------

TCommandSet TEditor::EditorCommands() const {
    // SetState disables this list when the editor loses the focus, so a command that
    // UpdateCommands enables must be here too, or it would stay enabled.
    return {cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmFind, cmReplace, cmSearchAgain};
}

void TEditor::SetCmdState(uint16_t command, bool enable) {
    if (enable && GetState(sfActive))
        EnableCommand(command);
    else
        DisableCommand(command);
}

void TEditor::UpdateCommands() {
    SetCmdState(cmUndo, Buffer.CanUndo());
    // The clipboard's own editor leaves these three alone, as ClipCopy and ClipPaste do nothing in
    // it.
    if (!IsClipboard()) {
        SetCmdState(cmCut, HasSelection());
        SetCmdState(cmCopy, HasSelection());
        SetCmdState(cmPaste, Clipboard != nullptr && Clipboard->HasSelection());
    }
    SetCmdState(cmClear, HasSelection());
    SetCmdState(cmFind, true);
    SetCmdState(cmReplace, true);
    SetCmdState(cmSearchAgain, true);
}

void TEditor::SetState(uint16_t state, bool enable) {
    // The base goes first because SetCmdState, reached through UpdateCommands, reads the new
    // sfActive.
    TView::SetState(state, enable);
    if (!(state & sfActive)) return;
    for (TView* v : {static_cast<TView*>(HScrollBar), static_cast<TView*>(VScrollBar),
                     static_cast<TView*>(Indicator)}) {
        // An editor may be made without bars or an indicator.
        if (v == nullptr) continue;
        if (enable)
            v->Show();
        else
            v->Hide();
    }
    if (enable)
        UpdateCommands();
    else
        DisableCommands(EditorCommands());
}

}  // namespace tv
