/*
 * Shows a scrolling list in one or more columns; derived classes supply the texts through GetText
 * and set the count with SetRange. Keys, mouse and the vertical bar all end in FocusItemNum, which
 * clamps the index, and FocusItem, which moves Focused and TopItem. The vertical bar's value is
 * the focused index, not the top row, while the horizontal bar's value is the number of characters
 * cut from the left of each text. The bars are only pointed to and may be null.
 */
#include "tv/dialogs/list_viewer.h"

#include <algorithm>

#include "text/cp866.h"
#include "tv/base/commands.h"
#include "tv/model/editor_text.h"
#include "tv/views/group.h"
#include "tv/views/scroll_bar.h"

namespace tv {

using namespace text::literals;

namespace {

constexpr uint8_t Divider = 0xB3;
// Outside the view, the focus moves on every fourth auto event, which slows the scrolling.
constexpr int MouseAutosToSkip = 4;

}  // namespace

TListViewer::TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar, TScrollBar* vScrollBar)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar), NumCols(std::max(numCols, 1)) {
    Options |= ofFirstClick | ofSelectable;
    EventMask |= evBroadcast;
    SetSteps();
}

void TListViewer::SetSteps() {
    // A page in one column keeps one row in common: 10 rows step by 9. Two columns of 10 rows step
    // by the full 20.
    if (VScrollBar != nullptr)
        VScrollBar->SetStep(NumCols == 1 ? std::max(Size.Y - 1, 1) : Size.Y * NumCols, 1);
    if (HScrollBar != nullptr) HScrollBar->SetStep(std::max(Size.X / NumCols, 1), 1);
}

void TListViewer::ChangeBounds(const TRect& bounds) {
    TView::ChangeBounds(bounds);
    // The page steps depend on the size, so they are set again after each resize.
    SetSteps();
}

const TPalette* TListViewer::GetPalette() const {
    // active, inactive, focused, selected, divider
    static const TPalette palette = "\x1A\x1A\x1B\x1C\x1D";
    return &palette;
}

std::string TListViewer::GetText(int, int) { return {}; }

void TListViewer::Draw() {
    const bool active = GetState(sfSelected | sfActive);
    const uint8_t normal = uint8_t(GetColor(active ? 1 : 2));
    const uint8_t focusedColor = uint8_t(GetColor(3));
    const uint8_t selectedColor = uint8_t(GetColor(4));
    const uint8_t divider = uint8_t(GetColor(5));
    const int indent = HScrollBar != nullptr ? HScrollBar->Value : 0;
    // The extra cell holds the divider. A single column in a view 20 wide is 21 wide, which puts
    // its divider just outside the view.
    const int colWidth = Size.X / NumCols + 1;
    TDrawBuffer b;
    for (int i = 0; i < Size.Y; ++i) {
        for (int j = 0; j < NumCols; ++j) {
            // Items run down each column before the next one starts: with 5 rows and TopItem 10,
            // row 2 of column 1 shows item 1 * 5 + 2 + 10 = 17.
            const int item = j * Size.Y + i + TopItem;
            const int col = j * colWidth;
            uint8_t color = normal;
            // The focus colour wins over the selected colour, and an empty list shows no focus
            // bar.
            if (active && Focused == item && Range > 0) {
                color = focusedColor;
                SetCursor(col + 1, i);
            } else if (item < Range && IsSelected(item)) {
                color = selectedColor;
            }
            b.MoveChar(col, ' ', color, colWidth);
            if (item < Range) {
                // The request includes the indent, so that enough text remains to fill the column
                // after the left part is cut.
                const std::string text = editor_text::Shown(GetText(item, colWidth + indent));
                // A text no longer than the indent is scrolled out of sight and leaves its cell
                // blank.
                if (int(text.size()) > indent)
                    b.MoveStr(col + 1, std::string_view(text).substr(std::size_t(indent), std::size_t(colWidth - 1)),
                              color);
            } else if (i == 0 && j == 0) {
                b.MoveStr(col + 1, "<пусто>"_cp, uint8_t(GetColor(1)));
            }
            b.MoveChar(col + colWidth - 1, Divider, divider, 1);
        }
        WriteLine(0, i, Size.X, 1, b);
    }
}

void TListViewer::FocusItem(int item) {
    // The index is not checked here; FocusItemNum is the clamping entry. Focused is set before the
    // bar, whose change can come back through HandleEvent as cmScrollBarChanged.
    Focused = item;
    if (VScrollBar != nullptr)
        VScrollBar->SetValue(item);
    else
        DrawView();
    const int visible = Size.Y * NumCols;
    // One column scrolls just far enough: with 10 rows and TopItem 0, item 12 gives TopItem 3.
    // Several columns scroll by whole columns, so each item keeps its row: with two columns of 10,
    // item 25 gives 25 - 5 - 10 = 10.
    if (item < TopItem)
        TopItem = NumCols == 1 ? item : item - item % std::max(Size.Y, 1);
    else if (item >= TopItem + visible)
        TopItem = NumCols == 1 ? item - Size.Y + 1 : item - item % std::max(Size.Y, 1) - Size.Y * (NumCols - 1);
    TopItem = std::max(TopItem, 0);
}

void TListViewer::FocusItemNum(int item) {
    // The upper limit comes first, so an empty list gives -1 and then 0, not a negative index.
    item = std::min(item, Range - 1);
    FocusItem(std::max(item, 0));
}

void TListViewer::SelectItem(int) { Message(Owner, evBroadcast, cmListItemSelected, this); }

void TListViewer::SetRange(int range) {
    Range = std::max(range, 0);
    // A list that shrinks past the focus or the top starts again at item 0.
    if (Focused >= Range) Focused = 0;
    if (TopItem >= Range) TopItem = 0;
    if (VScrollBar != nullptr)
        VScrollBar->SetParams(Focused, 0, std::max(Range - 1, 0), VScrollBar->PgStep, VScrollBar->ArStep);
    DrawView();
}

// This reverses the layout in Draw: with 5 rows, columns 16 wide and TopItem 10, the point (20,2)
// gives 2 + 5 * 1 + 10 = 17. The result may lie past the last item, so callers pass it to
// FocusItemNum.
int TListViewer::ItemAt(TPoint local) const {
    const int colWidth = Size.X / NumCols + 1;
    return local.Y + Size.Y * (local.X / colWidth) + TopItem;
}

void TListViewer::TrackMouse(TEvent& event) {
    // The flag is saved now because MouseEvent overwrites the event during the drag.
    const bool doubleClick = event.mouse.doubleClick;
    int oldItem = Focused;
    int newItem = MouseInView(event.mouse.where) ? ItemAt(MakeLocal(event.mouse.where)) : oldItem;
    int autos = 0;
    do {
        // A new item is focused on the next pass; the one found last is focused after the loop.
        if (newItem != oldItem) {
            FocusItemNum(newItem);
            DrawView();
        }
        oldItem = newItem;
        const TPoint mouse = MakeLocal(event.mouse.where);
        if (MouseInView(event.mouse.where)) {
            newItem = ItemAt(mouse);
        } else if (event.what == evMouseAuto && ++autos == MouseAutosToSkip) {
            autos = 0;
            if (NumCols == 1) {
                if (mouse.Y < 0) newItem = Focused - 1;
                else if (mouse.Y >= Size.Y) newItem = Focused + 1;
            } else {
                // Left and right move by a column, above and below go to the ends of the focused
                // column: with 5 rows and item 17 focused, that is 15 or 19.
                if (mouse.X < 0) newItem = Focused - Size.Y;
                else if (mouse.X >= Size.X) newItem = Focused + Size.Y;
                else if (mouse.Y < 0) newItem = Focused - Focused % Size.Y;
                else if (mouse.Y >= Size.Y) newItem = Focused - Focused % Size.Y + Size.Y - 1;
            }
        }
    } while (MouseEvent(event, evMouseMove | evMouseAuto));
    FocusItemNum(newItem);
    DrawView();
    // An empty list has Focused 0 and Range 0, so nothing is selected.
    if (doubleClick && Range > Focused) SelectItem(Focused);
    ClearEvent(event);
}

void TListViewer::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evMouseDown) {
        TrackMouse(event);
    } else if (event.what == evKeyDown) {
        int newItem;
        if (event.keyDown.charCode() == ' ' && Focused < Range) {
            SelectItem(Focused);
            newItem = Focused;
        } else {
            switch (event.keyDown.keyCode) {
                case kbUp: newItem = Focused - 1; break;
                case kbDown: newItem = Focused + 1; break;
                case kbRight:
                    // The key is left uncleared, so a horizontal scroll bar that handles keys can
                    // use it.
                    if (NumCols == 1) return;
                    newItem = Focused + Size.Y;
                    break;
                case kbLeft:
                    if (NumCols == 1) return;
                    newItem = Focused - Size.Y;
                    break;
                case kbPgDn: newItem = Focused + Size.Y * NumCols; break;
                case kbPgUp: newItem = Focused - Size.Y * NumCols; break;
                // Home and End stay within the items in view; Ctrl-PgUp and Ctrl-PgDn go to the
                // ends of the list.
                case kbHome: newItem = TopItem; break;
                case kbEnd: newItem = TopItem + Size.Y * NumCols - 1; break;
                case kbCtrlPgDn: newItem = Range - 1; break;
                case kbCtrlPgUp: newItem = 0; break;
                default: return;
            }
        }
        // The sums above may fall outside the list; the clamp here brings them back.
        FocusItemNum(newItem);
        DrawView();
        ClearEvent(event);
    } else if (event.what == evBroadcast && (Options & ofSelectable)) {
        if (event.message.command == cmScrollBarClicked &&
            (event.message.infoPtr == HScrollBar || event.message.infoPtr == VScrollBar)) {
            Focus();
        } else if (event.message.command == cmScrollBarChanged) {
            // The vertical bar moves the focus, while the horizontal one needs only a redraw,
            // since Draw reads its value.
            if (VScrollBar != nullptr && event.message.infoPtr == VScrollBar) {
                FocusItemNum(VScrollBar->Value);
                DrawView();
            } else if (HScrollBar != nullptr && event.message.infoPtr == HScrollBar) {
                DrawView();
            }
        }
    }
}

void TListViewer::ShowScrollBar(TScrollBar* bar) {
    if (bar == nullptr) return;
    // The bars are seen only while the list is both active and visible, so SetState calls this for
    // changes of either.
    if (GetState(sfActive) && GetState(sfVisible))
        bar->Show();
    else
        bar->Hide();
}

void TListViewer::SetState(uint16_t state, bool enable) {
    TView::SetState(state, enable);
    if (state & (sfSelected | sfActive | sfVisible)) {
        ShowScrollBar(HScrollBar);
        ShowScrollBar(VScrollBar);
        DrawView();
    }
}

}  // namespace tv
