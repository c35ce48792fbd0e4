// Stored dialogs and buttons: a dialog is a window with its colours; a
// button keeps its title, command and flags, and is enabled by the commands
// of the program that reads it.
#include "tv/dialogs/button.h"
#include "tv/dialogs/dialog.h"
#include "tv/streams/stream.h"

namespace tv {

TDialog::TDialog(TStream& s) : TWindow(s) { DialogColors = s.ReadU8(); }

void TDialog::Store(TStream& s) const {
    TWindow::Store(s);
    s.WriteU8(uint8_t(DialogColors));
}

TButton::TButton(TStream& s) : TView(s), Title(s.ReadStr()) {
    Command = s.ReadU16();
    Flags = s.ReadU8();
    AmDefault = s.ReadU8() != 0;
    if (CommandEnabled(Command))
        State &= uint16_t(~sfDisabled);
    else
        State |= sfDisabled;
}

void TButton::Store(TStream& s) const {
    TView::Store(s);
    s.WriteStr(Title);
    s.WriteU16(Command);
    s.WriteU8(Flags);
    s.WriteU8(AmDefault ? 1 : 0);
}

}  // namespace tv
