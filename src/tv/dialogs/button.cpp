/*
 * Draws a push button and turns mouse, keyboard and broadcast events into a call of Press, which
 * sends the command. The state flags choose the colours, and each change of them that shows leads
 * to a redraw. The default role is passed between buttons by broadcasts through the owner: a
 * focused ordinary button borrows it from the bfDefault one and gives it back when it loses the
 * focus.
 */
#include "tv/dialogs/button.h"

#include "text/hotkey.h"
#include "tv/base/commands.h"
#include "tv/base/menu_keys.h"
#include "tv/views/group.h"

namespace tv {

namespace {

constexpr uint8_t ShadowRightTop = 0xDC, ShadowRight = 0xDB, ShadowBottom = 0xDF;

}  // namespace

TButton::TButton(const TRect& bounds, std::string_view title, uint16_t command, uint8_t flags)
    : TView(bounds), Title(title), Command(command), Flags(flags), AmDefault((flags & bfDefault) != 0) {
    Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    EventMask |= evBroadcast;
    // Sets the flag directly, as there is nothing to redraw yet; later changes come with
    // cmCommandSetChanged.
    if (!CommandEnabled(command)) State |= sfDisabled;
}

const TPalette* TButton::GetPalette() const {
    // normal, default, selected, disabled text; normal, default, selected hotkey; shadow
    static const TPalette palette = "\x0A\x0B\x0C\x0D\x0E\x0E\x0E\x0F";
    return &palette;
}

void TButton::Draw() { DrawState(false); }

// In each colour pair the low byte is for the title and the high byte for its hotkey. The tests
// run in order of priority: disabled wins over selected, and selected over default.
void TButton::DrawState(bool down) {
    uint16_t colors;
    if (GetState(sfDisabled))
        colors = GetColor(0x0404);
    else if (GetState(sfActive) && GetState(sfSelected))
        colors = GetColor(0x0703);
    else if (GetState(sfActive) && AmDefault)
        colors = GetColor(0x0602);
    else
        colors = GetColor(0x0501);
    const uint8_t shadow = uint8_t(GetColor(8));
    const int s = Size.X - 1;
    // The bottom row belongs to the shadow, so a button 2 or 3 rows high has its title in row 0,
    // and one of 4 rows in row 1.
    const int titleRow = Size.Y / 2 - 1;
    TDrawBuffer b;
    for (int y = 0; y <= Size.Y - 2; ++y) {
        b.MoveChar(0, ' ', uint8_t(colors), Size.X);
        b.PutAttribute(0, shadow);
        int indent;
        // A pressed face moves one cell to the right: column 1 takes the shadow colour, and the
        // right edge loses its shadow.
        if (down) {
            b.PutAttribute(1, shadow);
            indent = 2;
        } else {
            b.PutAttribute(s, shadow);
            b.PutChar(s, y == 0 ? ShadowRightTop : ShadowRight);
            indent = 1;
        }
        if (y == titleRow) {
            int l = 1;
            // With Size.X 10 and a two-letter title, s is 9 and l is (9 - 2 - 1) / 2 = 3, so the
            // title starts in column 4, or 5 when pressed. A title too long to centre starts at l
            // = 1.
            if (!(Flags & bfLeftJust)) l = std::max(1, (s - CStrLen(Title) - 1) / 2);
            b.MoveCStr(indent + l, Title, colors);
        }
        WriteLine(0, y, Size.X, 1, b);
    }
    b.MoveChar(0, ' ', shadow, 2);
    b.MoveChar(2, down ? ' ' : ShadowBottom, shadow, s - 1);
    WriteLine(0, Size.Y - 1, Size.X, 1, b);
}

void TButton::HandleEvent(TEvent& event) {
    // Leaves out the left column, the right shadow column and the shadow row; a click there is
    // swallowed without effect.
    TRect clickRect = GetExtent();
    ++clickRect.A.X;
    --clickRect.B.X;
    --clickRect.B.Y;
    if (event.what == evMouseDown) {
        if (!clickRect.Contains(MakeLocal(event.mouse.where))) {
            ClearEvent(event);
            return;
        }
    }
    // A click takes the focus only for buttons that ask for it.
    if (Flags & bfGrabFocus) TView::HandleEvent(event);
    const uint8_t hotkey = HotKey(Title);
    switch (event.what) {
        case evMouseDown: {
            if (GetState(sfDisabled)) break;
            bool down = false;
            // Follows the pointer while the mouse button is held and redraws only when it crosses
            // the edge of the face. Afterwards down tells whether the last position seen was
            // inside, so dragging off the button cancels the press.
            do {
                const bool inside = clickRect.Contains(MakeLocal(event.mouse.where));
                if (inside != down) {
                    down = inside;
                    DrawState(down);
                }
            } while (MouseEvent(event, evMouseMove | evMouseAuto));
            if (down) {
                Press();
                DrawState(false);
            }
            ClearEvent(event);
            break;
        }
        case evKeyDown: {
            const uint16_t key = event.keyDown.keyCode;
            // Without the test for 0, a title with no hotkey would match a key code of 0, since
            // GetAltCode(0) is 0.
            const bool byAlt = hotkey != 0 && key == GetAltCode(hotkey);
            // A bare letter counts only in the post-process phase, so that a focused input line
            // can take it as text first.
            const bool byLetter = Owner != nullptr && Owner->Phase == TView::phPostProcess && hotkey != 0 &&
                                  text::HotkeyLetter(event.keyDown.charCode()) == hotkey;
            const bool bySpace = GetState(sfFocused) && event.keyDown.charCode() == ' ';
            if ((byAlt || byLetter || bySpace) && !GetState(sfDisabled)) {
                Press();
                ClearEvent(event);
            }
            break;
        }
        case evBroadcast:
            switch (event.message.command) {
                case cmDefault:
                    // Clearing the event marks the default press as taken.
                    if (AmDefault && !GetState(sfDisabled)) {
                        Press();
                        ClearEvent(event);
                    }
                    break;
                case cmGrabDefault:
                case cmReleaseDefault:
                    // Only the bfDefault button reacts: a grab takes its default role away and a
                    // release returns it.
                    if (Flags & bfDefault) {
                        AmDefault = event.message.command == cmReleaseDefault;
                        DrawView();
                    }
                    break;
                case cmCommandSetChanged:
                    SetState(sfDisabled, !CommandEnabled(Command));
                    DrawView();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void TButton::MakeDefault(bool enable) {
    // The bfDefault button gets and loses the role by the broadcasts alone, so its own focus
    // changes send none.
    if (Flags & bfDefault) return;
    if (Owner != nullptr)
        Message(Owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
    AmDefault = enable;
    DrawView();
}

void TButton::SetState(uint16_t state, bool enable) {
    TView::SetState(state, enable);
    if (state & (sfSelected | sfActive)) DrawView();
    // Gaining the focus grabs the default role, so Enter then presses this button; losing it
    // releases the role.
    if (state & sfFocused) MakeDefault(enable);
}

void TButton::Press() {
    if (Flags & bfBroadcast)
        Message(Owner, evBroadcast, Command, this);
    else
        PutCommand(Command, this);
}

}  // namespace tv
