// TWindow: a framed group that moves, resizes, zooms and closes.
#include "tv/views/window.h"

#include <algorithm>
#include <cstdint>

#include "tv/base/commands.h"
#include "tv/views/deferred_delete.h"
#include "tv/views/frame.h"
#include "tv/views/scroll_bar.h"

namespace tv {

TWindow::TWindow(const TRect& bounds, std::string_view title, int16_t number)
    : TGroup(bounds), Number(number), Title(title) {
    State |= sfShadow;
    Options |= ofSelectable | ofTopSelect;
    GrowMode = gfGrowAll | gfGrowRel;
    InitFrame();
    if (Frame != nullptr) Insert(Frame);
    ZoomRect = GetBounds();
}

void TWindow::InitFrame() { Frame = new TFrame(GetExtent()); }

void TWindow::Close() {
    if (!Valid(cmClose)) return;
    if (Owner != nullptr) Owner->Delete(this);
    DeleteLater(this);
}

std::string TWindow::GetTitle(int) { return Title; }

const TPalette* TWindow::GetPalette() const {
    static const TPalette palettes[3] = {"\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F", "\x10\x11\x12\x13\x14\x15\x16\x17",
                                         "\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F"};
    return &palettes[Palette >= wpBlueWindow && Palette <= wpGrayWindow ? Palette : wpBlueWindow];
}

namespace {

bool AddressedTo(const TEvent& event, const TWindow* w) {
    return event.message.infoPtr == nullptr || event.message.infoPtr == w;
}

}  // namespace

void TWindow::HandleEvent(TEvent& event) {
    TGroup::HandleEvent(event);
    if (event.what == evCommand) {
        switch (event.message.command) {
            case cmResize:
                if (Flags & (wfMove | wfGrow)) {
                    DragWindow(event, uint8_t(Flags & (wfMove | wfGrow)));
                    ClearEvent(event);
                }
                break;
            case cmClose:
                if ((Flags & wfClose) && AddressedTo(event, this)) {
                    ClearEvent(event);
                    if (GetState(sfModal))
                        PutCommand(cmCancel);
                    else
                        Close();  // may free this window: nothing may follow
                }
                break;
            case cmZoom:
                if ((Flags & wfZoom) && AddressedTo(event, this)) {
                    Zoom();
                    ClearEvent(event);
                }
                break;
            default:
                break;
        }
    } else if (event.what == evKeyDown) {
        if (event.keyDown.keyCode == kbTab) {
            FocusNext(false);
            ClearEvent(event);
        } else if (event.keyDown.keyCode == kbShiftTab) {
            FocusNext(true);
            ClearEvent(event);
        }
    } else if (event.what == evBroadcast && event.message.command == cmSelectWindowNum &&
               reinterpret_cast<intptr_t>(event.message.infoPtr) == Number && Number != wnNoNumber &&
               (Options & ofSelectable)) {
        Select();
        ClearEvent(event);
    }
}

void TWindow::DragWindow(TEvent& event, uint8_t mode) {
    const TRect limits = Owner != nullptr ? Owner->GetExtent() : GetBounds();
    TPoint min, max;
    SizeLimits(min, max);
    DragView(event, uint8_t(DragMode | mode), limits, min, max);
}

void TWindow::SetState(uint16_t state, bool enable) {
    TGroup::SetState(state, enable);
    if (state & sfSelected) SetState(sfActive, enable);
}

void TWindow::SizeLimits(TPoint& min, TPoint& max) {
    TView::SizeLimits(min, max);
    min = {16, 6};
}

TScrollBar* TWindow::StandardScrollBar(uint16_t options) {
    const TRect r = GetExtent();
    TScrollBar* bar = (options & sbVertical)
                          ? new TScrollBar(TRect(r.B.X - 1, r.A.Y + 1, r.B.X, r.B.Y - 1))
                          : new TScrollBar(TRect(r.A.X + 2, r.B.Y - 1, r.B.X - 2, r.B.Y));
    Insert(bar);
    if (options & sbHandleKeyboard) bar->Options |= ofPostProcess;
    return bar;
}

void TWindow::Zoom() {
    TPoint min, max;
    SizeLimits(min, max);
    if (Size != max) {
        ZoomRect = GetBounds();
        Locate(TRect({0, 0}, max));
    } else {
        // The owner may have shrunk while the window was zoomed: come back
        // inside it rather than where it no longer fits.
        TRect r = ZoomRect;
        if (Owner != nullptr) {
            r.Move(std::min(0, Owner->Size.X - r.B.X), std::min(0, Owner->Size.Y - r.B.Y));
            r.Move(std::max(0, -r.A.X), std::max(0, -r.A.Y));
        }
        Locate(r);
    }
}

}  // namespace tv
