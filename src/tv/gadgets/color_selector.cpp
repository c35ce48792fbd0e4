/*
 * Lets the user pick a colour from a grid or one of four monochrome attributes. In the grid, keys
 * and mouse both go through Choose, which stores the colour, redraws and then tells the owner;
 * SetColor does the same without telling, for an owner that is loading a value. The mono selector
 * keeps its choice as a radio button index and translates it through MonoAttributes.
 */
#include "tv/gadgets/color_selector.h"

#include "text/cp866.h"
#include "tv/base/color_group.h"
#include "tv/views/group.h"

namespace tv {

using namespace text::literals;

namespace {

constexpr int Columns = 4, CellWidth = 3;
constexpr uint8_t Block = 219, Marker = 8;  // a full block; the inverse dot marks the choice
constexpr uint8_t MarkerOnBlack = 0x70;

// Normal, highlighted, underlined, inverse.
constexpr uint8_t MonoAttributes[] = {0x07, 0x0F, 0x01, 0x70};

}  // namespace

TColorSelector::TColorSelector(const TRect& bounds, Kind kind) : TView(bounds), SelType(kind) {
    Options |= ofSelectable | ofFirstClick;
    EventMask |= evBroadcast;
    ShowCursor();
}

void TColorSelector::Draw() {
    TDrawBuffer b;
    const uint8_t background = uint8_t(GetColor(6));  // static text, as the dialog's face
    for (int row = 0; row < Size.Y; ++row) {
        b.MoveChar(0, ' ', background, Size.X);
        for (int column = 0; column < Columns; ++column) {
            const int c = row * Columns + column;
            if (c >= Count()) break;
            b.MoveChar(column * CellWidth, Block, uint8_t(c), CellWidth);
            // The marker sits in the middle of the three cells. Black needs its own attribute, as
            // 0 would draw black on black.
            if (c == Color) b.MoveChar(column * CellWidth + 1, Marker, c == 0 ? MarkerOnBlack : uint8_t(c), 1);
        }
        WriteLine(0, row, Size.X, 1, b);
    }
    // Colour 6 is in column 2 of row 1, which puts the cursor at x 7, on the marker.
    SetCursor((Color % Columns) * CellWidth + 1, Color / Columns);
}

void TColorSelector::SetColor(uint8_t color) {
    Color = uint8_t(color % Count());
    DrawView();
}

void TColorSelector::Choose(int color) {
    const int n = Count();
    // Adding n before the second remainder wraps negative values too: Left from colour 0 gives -1
    // and so 15 of 16, and Up from background 2 gives -2 and so 6 of 8.
    SetColor(uint8_t(((color % n) + n) % n));
    Message(Owner, evBroadcast, SelType == Foreground ? cmColorForegroundChanged : cmColorBackgroundChanged, this);
}

void TColorSelector::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evMouseDown) {
        do {
            const TPoint p = MakeLocal(event.mouse.where);
            const int c = p.Y * Columns + p.X / CellWidth;
            // Without the test on p.X, a click at x 12 would count as column 4, the first cell of
            // the next row. Comparing with Color keeps a drag within one cell from repeating the
            // broadcast.
            if (MouseInView(event.mouse.where) && p.X < Columns * CellWidth && c < Count() && c != Color) Choose(c);
        } while (MouseEvent(event, evMouseMove));
        ClearEvent(event);
    } else if (event.what == evKeyDown) {
        const int rowStep = Columns;
        switch (event.keyDown.keyCode) {
            case kbLeft: Choose(Color - 1); break;
            case kbRight: Choose(Color + 1); break;
            case kbUp: Choose(Color - rowStep); break;
            case kbDown: Choose(Color + rowStep); break;
            // Other keys stay uncleared for other views to handle.
            default: return;
        }
        ClearEvent(event);
    }
}

TMonoSelector::TMonoSelector(const TRect& bounds)
    : TRadioButtons(bounds, {std::string("Hормальный"_cp), std::string("Отмеченный"_cp),
                             std::string("Выбранный"_cp), std::string("Обратный"_cp)}) {}

void TMonoSelector::Press(int item) {
    TRadioButtons::Press(item);
    Message(Owner, evBroadcast, cmColorMonoChanged, this);
}

void TMonoSelector::MovedTo(int item) {
    TRadioButtons::MovedTo(item);
    Message(Owner, evBroadcast, cmColorMonoChanged, this);
}

void TMonoSelector::SetColor(uint8_t attribute) {
    // 0xFFFF matches no button, so an attribute outside the table leaves all unmarked, Sel stays
    // where it was and Attribute answers with the first entry.
    Value = 0xFFFF;
    for (int i = 0; i < int(std::size(MonoAttributes)); ++i)
        if (MonoAttributes[i] == attribute) Value = uint16_t(i);
    if (Value != 0xFFFF) Sel = Value;
    DrawView();
}

uint8_t TMonoSelector::Attribute() const {
    return Value < std::size(MonoAttributes) ? MonoAttributes[Value] : MonoAttributes[0];
}

}  // namespace tv
