// TScroller: a view onto a larger area whose offset follows two scroll bars.
#include "tv/views/scroller.h"

#include "tv/base/commands.h"
#include "tv/views/scroll_bar.h"

namespace tv {

TScroller::TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar) {
    Options |= ofSelectable;
    EventMask |= evBroadcast | evMouseWheel;
}

const TPalette* TScroller::GetPalette() const {
    static const TPalette palette = "\x06\x07";
    return &palette;
}

// The bar ranges and page steps depend on Size, so the new bounds must be set before the limit is
// applied again. ScrollDraw skips drawing when the offset stays the same, hence the DrawView here.
void TScroller::ChangeBounds(const TRect& bounds) {
    SetBounds(bounds);
    SetLimit(Limit.X, Limit.Y);
    DrawView();
}

void TScroller::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmScrollBarChanged &&
        event.message.infoPtr != nullptr &&
        (event.message.infoPtr == HScrollBar || event.message.infoPtr == VScrollBar)) {
        ScrollDraw();
    } else if (event.what == evMouseWheel && VScrollBar != nullptr) {
        // Only the bar is moved here; Delta follows when the bar's broadcast comes back through
        // the owner.
        VScrollBar->SetValue(VScrollBar->Value + TScrollBar::WheelDelta(event.mouse.wheel));
        ClearEvent(event);
    }
}

void TScroller::ScrollDraw() {
    const TPoint d{HScrollBar != nullptr ? HScrollBar->Value : 0, VScrollBar != nullptr ? VScrollBar->Value : 0};
    if (d == Delta) return;
    // Keeps the cursor on the same spot of the contents: when Delta.Y goes from 0 to 3, a cursor
    // in row 5 moves to row 2.
    SetCursor(Cursor.X + Delta.X - d.X, Cursor.Y + Delta.Y - d.Y);
    Delta = d;
    DrawView();
}

void TScroller::ScrollTo(int x, int y) {
    if (HScrollBar != nullptr) HScrollBar->SetValue(x);
    if (VScrollBar != nullptr) VScrollBar->SetValue(y);
    // Does nothing if the bars' broadcasts have already updated Delta.
    ScrollDraw();
}

// For 100 lines in a view 20 high, the vertical bar gets range 0..80 and page step 19. Contents
// smaller than the view give a negative maximum, which SetParams raises to 0.
void TScroller::SetLimit(int x, int y) {
    Limit = {x, y};
    if (HScrollBar != nullptr)
        HScrollBar->SetParams(HScrollBar->Value, 0, x - Size.X, Size.X - 1, HScrollBar->ArStep);
    if (VScrollBar != nullptr)
        VScrollBar->SetParams(VScrollBar->Value, 0, y - Size.Y, Size.Y - 1, VScrollBar->ArStep);
    ScrollDraw();
}

void TScroller::ShowBar(TScrollBar* bar) {
    if (bar == nullptr) return;
    if (GetState(sfActive | sfSelected))
        bar->Show();
    else
        bar->Hide();
}

void TScroller::SetState(uint16_t state, bool enable) {
    // Must come first, since ShowBar reads the updated state.
    TView::SetState(state, enable);
    if (state & (sfActive | sfSelected)) {
        ShowBar(HScrollBar);
        ShowBar(VScrollBar);
    }
}

}  // namespace tv
