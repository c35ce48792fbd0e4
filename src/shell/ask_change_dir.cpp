/*
 * Runs the change-directory dialog modally, passing it no data and ignoring the command that
 * closed it.
 */
#include "shell/ask_change_dir.h"

#include "shell/commands.h"
#include "tv/chdir_dialog.h"
#include "tv/program.h"

namespace shell {

void AskChangeDir() {
    auto* dialog = new tv::TChDirDialog(tv::cdHelpButton, DirectoryHistory);
    dialog->HelpCtx = hcChangeDirDialog;
    tv::TProgram::Application->ExecuteDialog(dialog, nullptr);
}

}  // namespace shell
