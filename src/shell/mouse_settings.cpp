/*
 * Runs the mouse dialog on a single word whose bit 0 carries MouseReverse in and out; Cancel
 * leaves that setting alone.
 */
#include "shell/mouse_settings.h"

#include "shell/commands.h"
#include "tv/app/program.h"
#include "tv/base/commands.h"
#include "tv/gadgets/mouse_dialog.h"

namespace shell {

void MouseSettings() {
    auto* dialog = new tv::TMouseDialog();
    dialog->HelpCtx = hcMouseDialog;
    uint16_t reverse = tv::MouseReverse ? 1 : 0;
    if (tv::TProgram::Application->ExecuteDialog(dialog, &reverse) != tv::cmCancel)
        tv::MouseReverse = (reverse & 1) != 0;
}

}  // namespace shell
