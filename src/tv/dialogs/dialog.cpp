/*
 * Gives a window the behaviour and colours of a dialog and fits its designed place into the
 * owner's size. Esc and Enter become queued events: a cancel command, and a broadcast that the
 * default button answers. The closing commands, from keys or buttons alike, end the modal state in
 * HandleEvent.
 */
#include "tv/dialogs/dialog.h"

#include <algorithm>

#include "tv/base/commands.h"

namespace tv {

namespace {

// Entries 32-63, 64-95 or 96-127 of the application palette.
TPalette DialogRange(int first) {
    TPalette p;
    for (int i = 0; i < 32; ++i) p.push_back(char(first + i));
    return p;
}

}  // namespace

TDialog::TDialog(const TRect& bounds, std::string_view title) : TWindow(bounds, title, wnNoNumber) {
    GrowMode = 0;
    // Replaces the window flags as a whole, so only moving and closing remain.
    Flags = wfMove | wfClose;
    Palette = wpGrayWindow;
}

// Keeps the designed size and changes only the position. In an owner 80 wide, a dialog 20 wide
// designed at 70 moves to 60, or to 30 when centred. One larger than its owner starts at 0, so its
// top left corner stays in view.
TRect TDialog::CalcBounds(const TRect& design, TPoint, TPoint ownerSize) {
    auto place = [](int at, int length, int owner, bool centred) {
        return std::max(0, centred ? (owner - length) / 2 : std::min(at, owner - length));
    };
    const TPoint size{design.B.X - design.A.X, design.B.Y - design.A.Y};
    const TPoint at{place(design.A.X, size.X, ownerSize.X, (Options & ofCenterX) != 0),
                    place(design.A.Y, size.Y, ownerSize.Y, (Options & ofCenterY) != 0)};
    return TRect(at.X, at.Y, at.X + size.X, at.Y + size.Y);
}

const TPalette* TDialog::GetPalette() const {
    static const TPalette palettes[3] = {DialogRange(64), DialogRange(96), DialogRange(32)};
    // An unknown DialogColors value takes the gray palette instead of reading outside the table.
    return &palettes[DialogColors >= dpBlueDialog && DialogColors <= dpGrayDialog ? DialogColors : dpGrayDialog];
}

void TDialog::HandleEvent(TEvent& event) {
    // The window handles the event first, so a key it has cleared no longer closes the dialog or
    // presses the default button.
    TWindow::HandleEvent(event);
    if (event.what == evKeyDown) {
        if (event.keyDown.keyCode == kbEsc) {
            PutCommand(cmCancel);
            ClearEvent(event);
        } else if (event.keyDown.keyCode == kbEnter) {
            TEvent press;
            press.what = evBroadcast;
            press.message.command = cmDefault;
            PutEvent(press);
            ClearEvent(event);
        }
    } else if (event.what == evCommand) {
        switch (event.message.command) {
            case cmOK:
            case cmCancel:
            case cmYes:
            case cmNo:
                // Outside a modal run there is nothing to end, so the command stays uncleared.
                if (GetState(sfModal)) {
                    EndModal(event.message.command);
                    ClearEvent(event);
                }
                break;
            default:
                break;
        }
    }
}

// Cancelling is allowed whatever the contents; other commands need the window's consent.
bool TDialog::Valid(uint16_t command) { return command == cmCancel || TWindow::Valid(command); }

}  // namespace tv
