// The window frame: border, title, number, icons, resize corner, and the mouse
// actions on them.
#include "tv/views/frame.h"

#include "tv/base/commands.h"
#include "tv/views/window.h"

namespace tv {

namespace {

// The tables below fill these fields by position, so changing the field order scrambles both
// borders.
struct Lines {
    uint8_t topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};
constexpr Lines SingleLines{0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xD9};
constexpr Lines DoubleLines{0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC};

constexpr uint8_t CloseGlyph = 0xFE, PressedGlyph = 0x0F, ZoomGlyph = 0x18, UnzoomGlyph = 0x12;

}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
    GrowMode = gfGrowHiX | gfGrowHiY;
    EventMask |= evBroadcast;
}

// Draw asks for entries 1 to 5: frame and title of an inactive window (1, 2), of an active one (3,
// 4), then dragging and icons (5). Frame and title share a colour in both states, since 1 and 2
// lead to the owner's entry 1, and 3 and 4 to its entry 2.
const TPalette* TFrame::GetPalette() const {
    static const TPalette palette = "\x01\x01\x02\x02\x03";
    return &palette;
}

void TFrame::Draw() {
    uint16_t frameColors, titleColor;
    const Lines* lines = &SingleLines;
    // Tested before sfActive, so an active window changes to single lines while it is dragged.
    if (GetState(sfDragging)) {
        frameColors = 0x0505;
        titleColor = 0x0005;
    } else if (!GetState(sfActive)) {
        frameColors = 0x0101;
        titleColor = 0x0002;
    } else {
        // The low byte colours the border; the high byte colours what stands between tildes in the
        // MoveCStr strings, so the icons get entry 5.
        frameColors = 0x0503;
        titleColor = 0x0004;
        lines = &DoubleLines;
    }
    const uint16_t cFrame = GetColor(frameColors);
    const uint8_t frameAttr = uint8_t(cFrame & 0xFF);
    const uint8_t titleAttr = uint8_t(GetColor(titleColor) & 0xFF);
    const int w = Size.X, h = Size.Y;
    auto* window = dynamic_cast<TWindow*>(Owner);
    const bool active = GetState(sfActive);

    TDrawBuffer b;
    b.MoveChar(0, lines->horizontal, frameAttr, w);
    b.PutChar(0, lines->topLeft);
    b.PutChar(w - 1, lines->topRight);
    if (window != nullptr) {
        if (window->Number > 0 && window->Number < 10) {
            // The zoom icon covers w-5 to w-3, so the digit moves left of it: at width 20 it
            // stands in column 13 with the icon in 15 to 17, or in column 17 without one.
            const int at = w - ((window->Flags & wfZoom) ? 7 : 3);
            if (at > 0) b.PutChar(at, uint8_t('0' + window->Number));
        }
        const std::string title = window->GetTitle(w - 10);
        // Cut again here, as the title may be longer than the width asked for. At width 20 a
        // 4-letter title starts at column 8, with blanks at 7 and 12. At width 10 or less there is
        // no title.
        int len = std::max(0, std::min(int(title.size()), w - 10));
        if (!title.empty() && len > 0) {
            const int at = (w - len) / 2;
            b.MoveChar(at - 1, ' ', titleAttr, 1);
            b.MoveStr(at, std::string_view(title).substr(0, std::size_t(len)), titleAttr);
            b.MoveChar(at + len, ' ', titleAttr, 1);
        }
        if (active && (window->Flags & wfClose)) {
            // The tildes take no cell, so the icon fills columns 2 to 4, the ones OverIcon tests.
            // Move both together.
            const char icon[] = {'[', '~', char(pressed_ == CloseIcon ? PressedGlyph : CloseGlyph), '~', ']', 0};
            b.MoveCStr(2, icon, cFrame);
        }
        if (active && (window->Flags & wfZoom)) {
            TPoint min, max;
            window->SizeLimits(min, max);
            const uint8_t glyph = pressed_ == ZoomIcon ? PressedGlyph : window->Size == max ? UnzoomGlyph : ZoomGlyph;
            const char icon[] = {'[', '~', char(glyph), '~', ']', 0};
            b.MoveCStr(w - 5, icon, cFrame);
        }
    }
    WriteLine(0, 0, w, 1, b);

    // One buffer row serves all lines between the top and bottom borders.
    b.MoveChar(0, ' ', frameAttr, w);
    b.PutChar(0, lines->vertical);
    b.PutChar(w - 1, lines->vertical);
    WriteLine(0, 1, w, h - 2, b);

    b.MoveChar(0, lines->horizontal, frameAttr, w);
    b.PutChar(0, lines->bottomLeft);
    b.PutChar(w - 1, lines->bottomRight);
    if (active && window != nullptr && (window->Flags & wfGrow)) {
        const char corner[] = {'~', char(0xC4), char(0xD9), '~', 0};
        b.MoveCStr(w - 2, corner, cFrame);
    }
    // In a frame one line high this row would overwrite the title row.
    if (h > 1) WriteLine(0, h - 1, w, 1, b);
}

void TFrame::SetState(uint16_t state, bool enable) {
    TView::SetState(state, enable);
    // Draw picks colours, line style and icons by these two states.
    if (state & (sfActive | sfDragging)) DrawView();
}

bool TFrame::OverIcon(TPoint local, Icon icon) const {
    if (local.Y != 0) return false;
    if (icon == CloseIcon) return local.X >= 2 && local.X <= 4;
    // CloseIcon has returned above, so this is the zoom icon: columns 15 to 17 at width 20.
    return local.X >= Size.X - 5 && local.X <= Size.X - 3;
}

// Follows the mouse until the button is released, redrawing just when the pointer crosses the
// icon's edge. Sliding off lifts the icon and sliding back presses it again.
void TFrame::TrackIcon(TEvent& event, Icon icon) {
    TPoint local;
    do {
        local = MakeLocal(event.mouse.where);
        const Icon shown = OverIcon(local, icon) ? icon : NoIcon;
        if (shown != pressed_) {
            pressed_ = shown;
            DrawView();
        }
    } while (MouseEvent(event, evMouseMove | evMouseAuto));
    pressed_ = NoIcon;
    DrawView();
    // The event now holds the release, so its position decides, not that of the first press.
    if (OverIcon(MakeLocal(event.mouse.where), icon)) PutCommand(icon == CloseIcon ? cmClose : cmZoom, Owner);
    ClearEvent(event);
}

void TFrame::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    auto* window = dynamic_cast<TWindow*>(Owner);
    // The base class has seen the event first; if it cleared it, what is no longer evMouseDown and
    // nothing more happens.
    if (event.what != evMouseDown || window == nullptr) return;
    const TPoint local = MakeLocal(event.mouse.where);
    const bool active = GetState(sfActive);
    if (local.Y == 0) {
        if ((window->Flags & wfClose) && active && OverIcon(local, CloseIcon))
            TrackIcon(event, CloseIcon);
        else if ((window->Flags & wfZoom) && active && (event.mouse.doubleClick || OverIcon(local, ZoomIcon))) {
            // A double click elsewhere on the title row zooms at once; on the icon itself the
            // press is tracked as usual.
            if (OverIcon(local, ZoomIcon)) {
                TrackIcon(event, ZoomIcon);
            } else {
                PutCommand(cmZoom, Owner);
                ClearEvent(event);
            }
        } else if (window->Flags & wfMove) {
            // Reached also by a press on an icon's place in an inactive window, where no icon is
            // drawn.
            window->DragWindow(event, dmDragMove);
            ClearEvent(event);
        }
    } else if (active && local.X >= Size.X - 2 && local.Y >= Size.Y - 1) {
        // The two cells tested are those where Draw puts the corner.
        if (window->Flags & wfGrow) {
            window->DragWindow(event, dmDragGrow);
            ClearEvent(event);
        }
    }
}

}  // namespace tv
