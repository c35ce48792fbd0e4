/*
 * Gives a window the behaviour of a dialog. Esc and Enter are turned into new events and queued,
 * and the closing commands end the modal state when they arrive.
 */
#include "tv/dialog.h"

#include "tv/commands.h"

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
    // Assigned, not added, so the dialog keeps no other window flag that TWindow may have set.
    Flags = wfMove | wfClose;
    Palette = wpGrayWindow;
}

const TPalette* TDialog::GetPalette() const {
    static const TPalette palettes[3] = {DialogRange(64), DialogRange(96), DialogRange(32)};
    // DialogColors indexes the table directly, so a value out of range falls back to the gray
    // palette.
    return &palettes[DialogColors >= dpBlueDialog && DialogColors <= dpGrayDialog ? DialogColors : dpGrayDialog];
}

void TDialog::HandleEvent(TEvent& event) {
    // The window goes first; Esc and Enter count here only if it left them as key presses.
    TWindow::HandleEvent(event);
    if (event.what == evKeyDown) {
        if (event.keyDown.keyCode == kbEsc) {
            TEvent cancel;
            cancel.what = evCommand;
            cancel.message.command = cmCancel;
            PutEvent(cancel);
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
                // A dialog that isn't modal leaves the command uncleared for others to handle.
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

// Cancel skips the window's check, so a dialog with unacceptable contents can still be left.
bool TDialog::Valid(uint16_t command) { return command == cmCancel || TWindow::Valid(command); }

}  // namespace tv
