/*
 * Runs the directory dialog modally and drops its result, so accepting and cancelling look the
 * same to the caller.
 */
#include "shell/ask_change_dir.h"

#include "shell/commands.h"
#include "tv/app/program.h"
#include "tv/files/chdir_dialog.h"

namespace shell {

void AskChangeDir() {
    auto* dialog = new tv::TChDirDialog(tv::cdHelpButton, DirectoryHistory);
    dialog->HelpCtx = hcChangeDirDialog;
    tv::TProgram::Application->ExecuteDialog(dialog, nullptr);
}

}  // namespace shell
