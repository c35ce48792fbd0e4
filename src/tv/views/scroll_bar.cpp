// TScrollBar: arrows, page area and indicator, driven by mouse, wheel and keys.
#include "tv/views/scroll_bar.h"

#include <algorithm>

#include "tv/base/commands.h"
#include "tv/views/group.h"

namespace tv {

namespace {

struct BarGlyphs {
    uint8_t lessArrow, moreArrow, page, indicator, empty;
};
constexpr BarGlyphs VerticalGlyphs{0x1E, 0x1F, 0xB1, 0xFE, 0xB2};
constexpr BarGlyphs HorizontalGlyphs{0x11, 0x10, 0xB1, 0xFE, 0xB2};

}  // namespace

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
    EventMask |= evMouseWheel;
    // A vertical bar keeps to its owner's right edge and stretches in height; a horizontal one
    // keeps to the bottom edge and stretches in width.
    GrowMode = Vertical() ? uint8_t(gfGrowLoX | gfGrowHiX | gfGrowHiY) : uint8_t(gfGrowLoY | gfGrowHiX | gfGrowHiY);
}

const TPalette* TScrollBar::GetPalette() const {
    static const TPalette palette = "\x04\x05\x05";
    return &palette;
}

// Three cells leave room for two arrows and one indicator cell, so Length() - 3 is never negative,
// however small the view is.
int TScrollBar::Length() const { return std::max(3, Vertical() ? Size.Y : Size.X); }

// Maps Value to cells 1..Length()-2, rounding to the nearest. With range 0..100, Value 50 and
// length 13 this is (50 * 10 + 50) / 100 + 1 = 6. An empty range returns early, as it would divide
// by zero.
int TScrollBar::IndicatorPos() const {
    const int range = Max - Min;
    if (range == 0) return 1;
    return int((long(Value - Min) * (Length() - 3) + range / 2) / range) + 1;
}

// While the indicator is dragged, shownPos_ overrides the position derived from Value, which does
// not change until the button is released.
void TScrollBar::Draw() { DrawWith(shownPos_ >= 0 ? shownPos_ : IndicatorPos()); }

void TScrollBar::DrawWith(int indicator) {
    const BarGlyphs& g = Vertical() ? VerticalGlyphs : HorizontalGlyphs;
    const int last = Length() - 1;
    TDrawBuffer b;
    b.MoveChar(0, g.lessArrow, MapColor(2), 1);
    if (Max == Min) {
        b.MoveChar(1, g.empty, MapColor(1), last - 1);
    } else {
        b.MoveChar(1, g.page, MapColor(1), last - 1);
        b.MoveChar(indicator, g.indicator, MapColor(3), 1);
    }
    b.MoveChar(last, g.moreArrow, MapColor(2), 1);
    WriteBuf(0, 0, Size.X, Size.Y, b.Data(Size.X * Size.Y));
}

int TScrollBar::PartAt(TPoint local) const {
    TRect extent = GetExtent();
    // One extra cell on every side lets the mouse stray slightly off the narrow bar and still
    // count as on it.
    extent.Grow(1, 1);
    if (!extent.Contains(local)) return -1;
    const int mark = Vertical() ? local.Y : local.X;
    const int pos = IndicatorPos(), last = Length() - 1;
    if (mark == pos) return sbIndicator;
    // With length 10 and the indicator at 4, cell 0 is the left arrow, 1 to 3 page left, 5 to 8
    // page right and 9 the right arrow. Adding 4 then turns a horizontal part into its vertical
    // counterpart, so the order of the enum matters.
    int part = mark < 1 ? sbLeftArrow : mark < pos ? sbPageLeft : mark < last ? sbPageRight : sbRightArrow;
    return Vertical() ? part + 4 : part;
}

// Relies on the numbering of the parts: bit 1 picks the page step, bit 0 the forward direction.
// Adding 4 for vertical bars changes neither bit, so sbPageDown (7) gives +PgStep and sbPageUp (6)
// gives -PgStep.
int TScrollBar::ScrollStep(int part) {
    const int step = (part & 2) ? PgStep : ArStep;
    return (part & 1) ? step : -step;
}

void TScrollBar::ScrollDraw() { Message(Owner, evBroadcast, cmScrollBarChanged, this); }

// All setters end here, so Value stays within Min..Max and callers may pass values beyond the
// range. An inverted range collapses to min.
void TScrollBar::SetParams(int value, int min, int max, int pgStep, int arStep) {
    if (max < min) max = min;
    value = std::max(min, std::min(value, max));
    const int old = Value;
    if (old != value || Min != min || Max != max) {
        Value = value;
        Min = min;
        Max = max;
        DrawView();
        // Sent after the new value and range are stored, because listeners read them from the bar.
        // A new range that leaves Value alone redraws without a broadcast.
        if (old != value) ScrollDraw();
    }
    PgStep = pgStep;
    ArStep = arStep;
}

void TScrollBar::SetRange(int min, int max) { SetParams(Value, min, max, PgStep, ArStep); }
void TScrollBar::SetStep(int pgStep, int arStep) { SetParams(Value, Min, Max, pgStep, arStep); }
void TScrollBar::SetValue(int value) { SetParams(value, Min, Max, PgStep, ArStep); }

void TScrollBar::TrackIndicator(TEvent& event) {
    const int last = Length() - 1;
    TRect extent = GetExtent();
    extent.Grow(1, 1);
    int pos = IndicatorPos();
    bool tracking = false;
    do {
        const TPoint local = MakeLocal(event.mouse.where);
        tracking = extent.Contains(local);
        int at = pos;
        if (tracking) at = std::max(1, std::min(Vertical() ? local.Y : local.X, last - 1));
        else at = IndicatorPos();
        if (at != pos) {
            pos = at;
            shownPos_ = at;
            DrawView();
        }
    } while (MouseEvent(event, evMouseMove));
    // Cleared before drawing so that Draw goes back to the position derived from Value.
    shownPos_ = -1;
    DrawView();
    if (tracking && last > 2) {
        const int cells = last - 2;
        // The inverse of IndicatorPos, also rounded: for length 13 and range 0..100, cell 6 gives
        // (5 * 100 + 5) / 10 = 50. With length 3, cells would be 0, which the test on last keeps
        // out of the division.
        SetValue(int((long(pos - 1) * (Max - Min) + cells / 2) / cells) + Min);
    }
}

void TScrollBar::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    switch (event.what) {
        case evMouseDown: {
            Message(Owner, evBroadcast, cmScrollBarClicked, this);
            const int part = PartAt(MakeLocal(event.mouse.where));
            if (part == sbIndicator) {
                TrackIndicator(event);
            } else if (part >= 0) {
                // Repeats while the button is held, but steps only while the mouse is over the
                // part first pressed. Paging therefore stops once the indicator arrives under the
                // mouse.
                do
                    if (PartAt(MakeLocal(event.mouse.where)) == part) SetValue(Value + ScrollStep(part));
                while (MouseEvent(event, evMouseAuto));
            }
            ClearEvent(event);
            break;
        }
        case evMouseWheel:
            SetValue(Value + WheelDelta(event.mouse.wheel) * ArStep);
            ClearEvent(event);
            break;
        case evKeyDown: {
            if (!GetState(sfVisible)) return;
            // sbIndicator here means that no step applies and value is used as it is, as for Home
            // and End. Other keys return before ClearEvent and stay available to other views.
            int part = sbIndicator, value = Value;
            const uint16_t key = event.keyDown.keyCode;
            if (!Vertical()) {
                switch (key) {
                    case kbLeft: part = sbLeftArrow; break;
                    case kbRight: part = sbRightArrow; break;
                    case kbCtrlLeft: part = sbPageLeft; break;
                    case kbCtrlRight: part = sbPageRight; break;
                    case kbHome: value = Min; break;
                    case kbEnd: value = Max; break;
                    default: return;
                }
            } else {
                switch (key) {
                    case kbUp: part = sbUpArrow; break;
                    case kbDown: part = sbDownArrow; break;
                    case kbPgUp: part = sbPageUp; break;
                    case kbPgDn: part = sbPageDown; break;
                    case kbCtrlPgUp: value = Min; break;
                    case kbCtrlPgDn: value = Max; break;
                    default: return;
                }
            }
            ClearEvent(event);
            if (part != sbIndicator) value = Value + ScrollStep(part);
            SetValue(value);
            break;
        }
        default:
            break;
    }
}

}  // namespace tv
