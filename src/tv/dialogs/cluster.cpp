/*
 * Lays out, draws and operates a group of items that run down the rows and then on into further
 * columns. Keys, hotkeys and clicks end in a change of Sel or in the virtual Press, where the
 * derived class alters Value; Mark then tells DrawBox which items to show as marked. Column and
 * Row give the place of an item, and FindSel goes back from a point to an item. Items disabled in
 * EnableMask are drawn but can't be reached or pressed.
 */
#include "tv/dialogs/cluster.h"

#include <cstring>

#include "text/hotkey.h"
#include "tv/base/menu_keys.h"
#include "tv/views/group.h"

namespace tv {

TCluster::TCluster(const TRect& bounds, std::vector<std::string> items) : TView(bounds), Strings(std::move(items)) {
    Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    State |= sfCursorVis;
}

const TPalette* TCluster::GetPalette() const {
    // normal, selected, normal hotkey, selected hotkey, disabled
    static const TPalette palette = "\x10\x11\x12\x12\x1F";
    return &palette;
}

bool TCluster::ButtonState(int item) const {
    // The limit of 32 keeps the shift within the mask's width, so items from 32 on count as
    // disabled.
    return item >= 0 && item < 32 && item < Count() && (EnableMask & (uint32_t(1) << item)) != 0;
}

void TCluster::SetButtonState(uint32_t mask, bool enable) {
    EnableMask = enable ? EnableMask | mask : EnableMask & ~mask;
    // With no enabled item left, the cluster stops being selectable, and HandleEvent then ignores
    // keys and clicks.
    bool any = false;
    for (int i = 0; i < Count(); ++i) any = any || ButtonState(i);
    if (any)
        Options |= ofSelectable;
    else
        Options &= uint16_t(~ofSelectable);
    DrawView();
}

int TCluster::Row(int item) const { return Size.Y > 0 ? item % Size.Y : 0; }

// Adds up the widest text of each column to the left plus 6 cells: 5 for the icon and 1 as a gap.
// Starting at -6 puts the first column at 0. With two rows and texts of 3, 5 and 4 cells, item 2
// stands at 0 + 5 + 6 = 11.
int TCluster::Column(int item) const {
    if (item < Size.Y || Size.Y <= 0) return 0;
    int width = 0, col = -6, len = 0;
    for (int i = 0; i <= item; ++i) {
        if (i % Size.Y == 0) {
            col += width + 6;
            width = 0;
        }
        // FindSel also asks for a column past the last item; the length of the last text then
        // stays in use instead of reading beyond Strings.
        if (i < Count()) len = CStrLen(Strings[std::size_t(i)]);
        width = std::max(width, len);
    }
    return col;
}

int TCluster::FindSel(TPoint p) const {
    if (!GetExtent().Contains(p)) return -1;
    // i steps along the top items of the columns until the next column starts right of the point
    // or doesn't exist; the row is then added. A blank place under the last item gives -1.
    int i = 0;
    while (p.X >= Column(i + Size.Y) && i + Size.Y < Count()) i += Size.Y;
    const int s = i + p.Y;
    return s < Count() ? s : -1;
}

void TCluster::DrawBox(std::string_view icon, std::string_view marker) {
    const uint16_t normal = GetColor(0x0301), selected = GetColor(0x0402), disabled = GetColor(0x0505);
    TDrawBuffer b;
    for (int i = 0; i < Size.Y; ++i) {
        b.MoveChar(0, ' ', uint8_t(normal), Size.X);
        for (int j = 0; j <= (Count() - 1) / Size.Y + 1; ++j) {
            const int cur = j * Size.Y + i;
            // The loop runs over more columns than may exist, and the last one may be short.
            if (cur >= Count()) continue;
            const int col = Column(cur);
            if (col >= Size.X) continue;
            const uint16_t color = !ButtonState(cur)                          ? disabled
                                   : (cur == Sel && GetState(sfFocused)) ? selected
                                                                            : normal;
            // Blanks the row up to the right edge in this item's colour; the next column then
            // draws over its own part, so columns must go from left to right.
            b.MoveChar(col, ' ', uint8_t(color), Size.X - col);
            b.MoveStr(col, icon, uint8_t(color));
            b.PutChar(col + 2, uint8_t(marker[Mark(cur) ? 1 : 0]));
            b.MoveCStr(col + 5, Strings[std::size_t(cur)], color);
        }
        WriteLine(0, i, Size.X, 1, b);
    }
    // The cursor stands on the marker, the middle cell of the icon.
    SetCursor(Column(Sel) + 2, Row(Sel));
}

void TCluster::SetState(uint16_t state, bool enable) {
    TView::SetState(state, enable);
    if (state & (sfSelected | sfFocused)) DrawView();
}

uint16_t TCluster::DataSize() { return sizeof(uint16_t); }

// Copies bytes, so the record needs no particular alignment for its 16-bit word.
void TCluster::GetData(void* rec) { std::memcpy(rec, &Value, sizeof Value); }

void TCluster::SetData(const void* rec) {
    std::memcpy(&Value, rec, sizeof Value);
    DrawView();
}

void TCluster::MoveSel(int tries, int s) {
    // More tries than items means that Step found nothing enabled, so the selection stays.
    if (tries > Count()) return;
    Sel = s;
    MovedTo(Sel);
    DrawView();
}

int TCluster::Up(int s) const { return s - 1 < 0 ? Count() - 1 : s - 1; }
int TCluster::Down(int s) const { return s + 1 >= Count() ? 0 : s + 1; }

int TCluster::Right(int s) const {
    s += Size.Y;
    if (s >= Count()) {
        // Past the last column the selection goes to the next row of the first one. With 7 items
        // in 3 rows, 6 leads to 10 % 3 = 1, and 5, in the bottom row, leads to 0.
        s = (s + 1) % Size.Y;
        if (s >= Count()) s = 0;
    }
    return s;
}

int TCluster::Left(int s) const {
    s -= Size.Y;
    if (s < 0) {
        s = ((Count() + Size.Y - 1) / Size.Y) * Size.Y + s - 1;
        // The last column may be short: with 7 items in 3 rows, going left from 2 gives 7, which
        // is cut to 6.
        if (s >= Count()) s = Count() - 1;
    }
    return s;
}

// Repeats one movement until it meets an enabled item. The count of tries ends the search when all
// are disabled, and the key is cleared even then.
void TCluster::Step(TEvent& event, int (TCluster::*next)(int) const) {
    if (!GetState(sfFocused) || Count() == 0 || Size.Y <= 0) return;
    int s = Sel, tries = 0;
    do {
        ++tries;
        s = (this->*next)(s);
    } while (!ButtonState(s) && tries <= Count());
    MoveSel(tries, s);
    ClearEvent(event);
}

void TCluster::TrackMouse(TEvent& event) {
    const int hit = FindSel(MakeLocal(event.mouse.where));
    // Pressing the mouse button only selects; a blank place or a disabled item leaves Sel as it
    // was.
    if (hit != -1 && ButtonState(hit)) Sel = hit;
    DrawView();
    // While the button is held, the cursor shows only when the pointer is over the selected item,
    // as a hint that letting go there will press it.
    while (MouseEvent(event, evMouseMove)) {
        if (FindSel(MakeLocal(event.mouse.where)) == Sel)
            ShowCursor();
        else
            HideCursor();
    }
    ShowCursor();
    if (FindSel(MakeLocal(event.mouse.where)) == Sel && ButtonState(Sel)) {
        Press(Sel);
        DrawView();
    }
    ClearEvent(event);
}

// True when the key was an item's hotkey.
bool TCluster::HandleHotKey(TEvent& event) {
    // Alt with the hotkey always counts, but the bare letter only when the cluster is focused or
    // in the post-process phase, so that it doesn't take letters meant for another control.
    const bool lettersCount = (Owner != nullptr && Owner->Phase == phPostProcess) || GetState(sfFocused);
    for (int i = 0; i < Count(); ++i) {
        const uint8_t c = HotKey(Strings[std::size_t(i)]);
        const bool byAlt = c != 0 && GetAltCode(c) == event.keyDown.keyCode;
        const bool byLetter = lettersCount && c != 0 && text::HotkeyLetter(event.keyDown.charCode()) == c;
        if (!byAlt && !byLetter) continue;
        // The hotkey of a disabled item ends the search but leaves the event uncleared, so other
        // views may still use the key.
        if (ButtonState(i)) {
            // If the focus can't be moved here, nothing is pressed, but the key is still used up.
            if (Focus()) {
                Sel = i;
                MovedTo(Sel);
                Press(Sel);
                DrawView();
            }
            ClearEvent(event);
        }
        return true;
    }
    return false;
}

void TCluster::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (!(Options & ofSelectable)) return;
    if (event.what == evMouseDown) {
        TrackMouse(event);
    } else if (event.what == evKeyDown) {
        switch (event.keyDown.keyCode) {
            case kbUp: Step(event, &TCluster::Up); break;
            case kbDown: Step(event, &TCluster::Down); break;
            case kbRight: Step(event, &TCluster::Right); break;
            case kbLeft: Step(event, &TCluster::Left); break;
            default:
                // Hotkeys come before Space, so Space presses the selected item only when no
                // hotkey matched.
                if (HandleHotKey(event)) break;
                if (event.keyDown.charCode() == ' ' && GetState(sfFocused) && ButtonState(Sel)) {
                    Press(Sel);
                    DrawView();
                    ClearEvent(event);
                }
                break;
        }
    }
}

}  // namespace tv
