/*
 * Edits one line of CP866 text held in Data. CurPos, FirstPos, SelStart and SelEnd are byte
 * offsets into it, while drawing and scrolling count cells, because a placeholder takes several
 * bytes but one cell. Keys, mouse and pastes change the text and offsets, then ScrollToCursor or
 * the mouse code settles FirstPos before the redraw. The first and last columns are kept for the
 * scroll arrows, which leaves Size.X - 2 cells for text.
 */
#include "tv/dialogs/input_line.h"

#include <algorithm>
#include <cstring>

#include "tv/app/clipboard.h"
#include "tv/model/editor_text.h"

namespace tv {

namespace {

constexpr uint8_t LeftArrow = 0x11, RightArrow = 0x10;

// The WordStar keys that the framework's editors also know.
uint16_t CtrlToArrow(uint16_t keyCode) {
    switch (keyCode) {
        case kbCtrlS: return kbLeft;
        case kbCtrlD: return kbRight;
        case kbCtrlA: return kbCtrlLeft;
        case kbCtrlF: return kbCtrlRight;
        case kbCtrlG: return kbDel;
        case kbCtrlV: return kbIns;
        case kbCtrlH: return kbBack;
        default: return keyCode;
    }
}

// Offsets move by whole characters through these helpers, so that a placeholder is not split.
int CharEnd(std::string_view text, int at) { return int(editor_text::NextCharacter(text, std::size_t(at))); }
int CharStart(std::string_view text, int at) { return int(editor_text::PrevCharacter(text, std::size_t(at))); }
int CharBeside(std::string_view text, int at, int delta) { return delta < 0 ? CharStart(text, at) : CharEnd(text, at); }

// The cells the text from `from` to `to` takes: a placeholder is one.
int Cells(std::string_view text, int from, int to) {
    int n = 0;
    for (int at = from; at < to; at = CharEnd(text, at)) ++n;
    return n;
}

// These are the keys that extend the selection when Shift is held.
bool IsMove(uint16_t keyCode) {
    return keyCode == kbLeft || keyCode == kbRight || keyCode == kbHome || keyCode == kbEnd ||
           keyCode == kbCtrlLeft || keyCode == kbCtrlRight;
}

}  // namespace

// A negative maximum becomes 0, which keeps the later casts to std::size_t in range.
TInputLine::TInputLine(const TRect& bounds, int maxLen) : TView(bounds), MaxLen(std::max(maxLen, 0)) {
    State |= sfCursorVis;
    // With ofFirstClick the click that selects the line also places the cursor.
    Options |= ofSelectable | ofFirstClick;
    EventMask |= evPaste;
}

const TPalette* TInputLine::GetPalette() const {
    // passive, active, selection, arrows
    static const TPalette palette = "\x13\x13\x14\x15";
    return &palette;
}

bool TInputLine::CanScroll(int delta) const {
    if (delta < 0) return FirstPos > 0;
    // In a view 12 wide, 10 cells from FirstPos still fit (10 + 2 is not above 12), while 11 allow
    // a scroll to the right.
    if (delta > 0) return Cells(Data, FirstPos, int(Data.size())) + 2 > Size.X;
    return false;
}

void TInputLine::Draw() {
    const uint8_t color = uint8_t(GetColor(GetState(sfFocused) ? 2 : 1));
    const uint8_t selected = uint8_t(GetColor(3)), marks = uint8_t(GetColor(4));
    TDrawBuffer b;
    b.MoveChar(0, ' ', color, Size.X);
    // A character that CP866 lacks shows as a square in the arrows' colour.
    int x = 1;
    // The offset advances by character and x by one cell, so the two drift apart after a
    // placeholder.
    for (int at = FirstPos; at < int(Data.size()) && x < Size.X - 1; at = CharEnd(Data, at), ++x) {
        const bool placeholder = Data[std::size_t(at)] == editor_text::Mark;
        // The selection is coloured only while the line is the selected view; its offsets are kept
        // regardless.
        const bool inSelection = GetState(sfSelected) && at >= SelStart && at < SelEnd;
        b[std::size_t(x)] = Cell{placeholder ? editor_text::ShownPlaceholder : uint8_t(Data[std::size_t(at)]),
                                 inSelection ? selected : placeholder ? marks : color};
    }
    if (CanScroll(1)) b.MoveChar(Size.X - 1, RightArrow, marks, 1);
    if (CanScroll(-1)) b.MoveChar(0, LeftArrow, marks, 1);
    WriteLine(0, 0, Size.X, Size.Y, b);
    // The added 1 skips the left arrow's column.
    SetCursor(Cells(Data, FirstPos, CurPos) + 1, 0);
}

void TInputLine::SetState(uint16_t state, bool enable) {
    TView::SetState(state, enable);
    // The tests use equality, so this runs only when the flag is passed alone. Gaining the state
    // selects the whole text, losing it drops the selection and shows the text from its start.
    if (state == sfSelected || (state == sfActive && GetState(sfSelected))) SelectAll(enable);
    if (state & sfFocused) DrawView();
}

void TInputLine::SelectAll(bool enable) {
    SelStart = 0;
    CurPos = enable ? int(Data.size()) : 0;
    SelEnd = CurPos;
    // Starting from 0 lets ScrollToCursor move right just far enough to show the cursor at the end
    // of a long text.
    FirstPos = 0;
    ScrollToCursor();
    DrawView();
}

void TInputLine::SetText(std::string_view cp866) {
    // The cut falls between characters, so the result may be a little shorter than MaxLen.
    Data.assign(editor_text::CutToCharacters(cp866, std::size_t(MaxLen)));
    SelectAll(true);
}

// The length byte limits the text to 255 bytes: a MaxLen of 20 gives a record of 21 bytes, one of
// 300 gives 256.
uint16_t TInputLine::DataSize() { return uint16_t(std::min(MaxLen, 255) + 1); }

void TInputLine::GetData(void* rec) {
    auto* bytes = static_cast<unsigned char*>(rec);
    // The text is cut at a character and the rest zeroed, so the whole record is written: "abc"
    // with a MaxLen of 5 gives 3, a, b, c, 0, 0. The caller's buffer must hold DataSize() bytes.
    const std::size_t n = editor_text::CutToCharacters(Data, DataSize() - 1u).size();
    bytes[0] = uint8_t(n);
    std::memcpy(bytes + 1, Data.data(), n);
    std::memset(bytes + 1 + n, 0, DataSize() - 1u - n);
}

void TInputLine::SetData(const void* rec) {
    const auto* bytes = static_cast<const unsigned char*>(rec);
    // The stored length is held to the record's size, so a larger length byte does not read past
    // its end.
    const std::size_t n = std::min<std::size_t>(bytes[0], DataSize() - 1u);
    SetText(std::string_view(reinterpret_cast<const char*>(bytes + 1), n));
}

int TInputLine::MouseDelta(const TEvent& event) const {
    const int x = MakeLocal(event.mouse.where).X;
    return x <= 0 ? -1 : x >= Size.X - 1 ? 1 : 0;
}

int TInputLine::MousePos(const TEvent& event) const {
    int at = FirstPos;
    // Column 1 is the character at FirstPos, so a click in column 4 goes three characters further.
    // Columns left of 1 count as 1, and a click behind the text gives its end.
    for (int x = std::max(MakeLocal(event.mouse.where).X, 1); x > 1 && at < int(Data.size()); --x) at = CharEnd(Data, at);
    return at;
}

void TInputLine::AdjustSelection(int anchor) {
    SelStart = std::min(CurPos, anchor);
    SelEnd = std::max(CurPos, anchor);
}

void TInputLine::ScrollToCursor() {
    // A cursor left of the view becomes its first character. Otherwise the loop drops characters
    // at the left until the cursor fits: with 10 text cells, FirstPos 0 and CurPos 15, plain
    // characters give FirstPos 5.
    if (FirstPos > CurPos) FirstPos = CurPos;
    while (FirstPos < CurPos && Cells(Data, FirstPos, CurPos) > Size.X - 2) FirstPos = CharEnd(Data, FirstPos);
}

void TInputLine::HandleMouse(TEvent& event) {
    const int delta = MouseDelta(event);
    // A press on an arrow that can scroll moves the view at once and again with each auto event,
    // leaving cursor and selection alone. The direction stays that of the press.
    if (CanScroll(delta)) {
        do {
            if (CanScroll(delta)) {
                FirstPos = CharBeside(Data, FirstPos, delta);
                DrawView();
            }
        } while (MouseEvent(event, evMouseAuto));
    } else if (event.mouse.doubleClick) {
        SelectAll(true);
    } else {
        // The press fixes one end of the selection and CurPos follows the mouse as the other, so
        // dragging back over the anchor works too.
        const int anchor = MousePos(event);
        do {
            // Past an edge the view scrolls on auto events only, so its speed does not depend on
            // how much the mouse moves.
            if (event.what == evMouseAuto) {
                const int d = MouseDelta(event);
                if (CanScroll(d)) FirstPos = CharBeside(Data, FirstPos, d);
            }
            CurPos = MousePos(event);
            AdjustSelection(anchor);
            DrawView();
        } while (MouseEvent(event, evMouseMove | evMouseAuto));
    }
    ClearEvent(event);
}

void TInputLine::DeleteSelection() {
    // An empty selection changes nothing. FirstPos is not adjusted here; callers finish with
    // ScrollToCursor.
    if (SelStart >= SelEnd) return;
    Data.erase(std::size_t(SelStart), std::size_t(SelEnd - SelStart));
    CurPos = SelStart;
    SelEnd = SelStart;
}

void TInputLine::InsertText(std::string_view text) {
    DeleteSelection();
    for (int from = 0; from < int(text.size());) {
        const int to = CharEnd(text, from);
        // In overwrite mode the character under the cursor goes first, so that typing still works
        // in a full line: with a MaxLen of 5, "abcde" shrinks to 4 and takes one more. A character
        // that does not fit ends the insertion and is not split.
        if (GetState(sfCursorIns) && CurPos < int(Data.size()))
            Data.erase(std::size_t(CurPos), std::size_t(CharEnd(Data, CurPos) - CurPos));
        if (int(Data.size()) + to - from > MaxLen) break;
        Data.insert(std::size_t(CurPos), text.substr(std::size_t(from), std::size_t(to - from)));
        CurPos += to - from;
        from = to;
    }
}

// A line holds one line of text: a paste gives its first line, Tabs as blanks.
void TInputLine::InsertPaste(std::string_view utf8) {
    std::string line = editor_text::FromUtf8(utf8.substr(0, utf8.find('\n')));
    std::replace(line.begin(), line.end(), '\t', ' ');
    InsertText(line);
    SelStart = SelEnd = CurPos;
    ScrollToCursor();
    DrawView();
}

// True when the key was one of the line's.
bool TInputLine::HandleKey(const KeyDownEvent& key) {
    const uint16_t code = CtrlToArrow(key.keyCode);
    const bool extend = IsMove(code) && (key.controlKeyState & kbShift);
    // The anchor is the selection's end away from the cursor. With 2 to 6 selected and the cursor
    // at 6 it is 2, so Shift-Left gives 2 to 5. Without a selection both ends equal the cursor.
    const int anchor = CurPos == SelEnd ? SelStart : SelEnd;
    const int len = int(Data.size());
    auto isBlank = [this](int i) { return Data[std::size_t(i)] == ' '; };
    switch (code) {
        case kbLeft: CurPos = CharStart(Data, CurPos); break;
        case kbRight: CurPos = CharEnd(Data, CurPos); break;
        case kbHome: CurPos = 0; break;
        case kbEnd: CurPos = len; break;
        case kbCtrlLeft:
            while (CurPos > 0 && isBlank(CurPos - 1)) --CurPos;
            while (CurPos > 0 && !isBlank(CurPos - 1)) --CurPos;
            break;
        case kbCtrlRight:
            while (CurPos < len && !isBlank(CurPos)) ++CurPos;
            while (CurPos < len && isBlank(CurPos)) ++CurPos;
            break;
        case kbBack:
            // With nothing selected, the character before the cursor becomes the selection, so one
            // deletion path serves both cases.
            if (SelStart == SelEnd && CurPos > 0) {
                SelStart = CharStart(Data, CurPos);
                SelEnd = CurPos;
            }
            DeleteSelection();
            if (FirstPos > 0) FirstPos = CharStart(Data, FirstPos);
            break;
        case kbDel:
            if (SelStart == SelEnd && CurPos < len) {
                SelStart = CurPos;
                SelEnd = CharEnd(Data, CurPos);
            }
            DeleteSelection();
            break;
        // InsertText reads this flag as overwrite mode.
        case kbIns: SetState(sfCursorIns, !GetState(sfCursorIns)); break;
        case kbCtrlIns:
            if (SelStart < SelEnd) clipboard::Copy(Data.substr(std::size_t(SelStart), std::size_t(SelEnd - SelStart)));
            // Returning here keeps the selection, which the code after the switch would drop.
            return true;
        case kbShiftDel:
            if (SelStart < SelEnd) clipboard::Copy(Data.substr(std::size_t(SelStart), std::size_t(SelEnd - SelStart)));
            DeleteSelection();
            break;
        case kbShiftIns: {
            // The clipboard's first line, its placeholders kept.
            const std::string text = editor_text::Repaired(clipboard::Text());
            InsertText(std::string_view(text).substr(0, text.find_first_of("\r\n")));
            break;
        }
        case kbCtrlY:
            // The selection and FirstPos still hold old offsets; the code after the switch brings
            // them back to 0.
            Data.clear();
            CurPos = 0;
            break;
        default: {
            const uint8_t ch = key.charCode();
            // Keys without a printable character, and those with Alt or Ctrl, are refused so that
            // HandleEvent leaves the event for other views.
            if (ch < ' ' || ch == 0x7F || (key.controlKeyState & (kbAltShift | kbCtrlShift))) return false;
            const char c = char(ch);
            InsertText(std::string_view(&c, 1));
            break;
        }
    }
    // Shifted moves stretch the selection from the anchor; other keys that get here collapse it at
    // the cursor.
    if (extend) {
        AdjustSelection(anchor);
    } else {
        SelStart = SelEnd = CurPos;
    }
    ScrollToCursor();
    DrawView();
    return true;
}

void TInputLine::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    // The base class runs first because a mouse press may select the line there, and only a
    // selected line goes on.
    if (!GetState(sfSelected)) return;
    if (event.what == evMouseDown) {
        HandleMouse(event);
    } else if (event.what == evKeyDown && HandleKey(event.keyDown)) {
        ClearEvent(event);
    } else if (event.what == evPaste) {
        // A paste marked too long is used up without inserting part of it.
        if (!event.paste.tooLong) InsertPaste(event.paste.view());
        ClearEvent(event);
    }
}

}  // namespace tv
