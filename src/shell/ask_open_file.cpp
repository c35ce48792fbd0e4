/*
 * Runs the open-file dialog modally and turns its outcome into an optional name. Both public
 * functions go through one helper and differ in the preset they hand it.
 */
#include "shell/ask_open_file.h"

#include "shell/commands.h"
#include "text/cp866.h"
#include "tv/app/program.h"
#include "tv/base/commands.h"
#include "tv/files/file_dialog.h"
#include "tv/system/os/paths.h"

namespace shell {

using namespace text::literals;

namespace {

// The name line's preset decides what the dialog lists first.
std::optional<std::string> RunOpenFileDialog(std::string_view pattern, std::string name) {
    auto* dialog = new tv::TFileDialog(pattern, "Открыть файл"_cp, "~И~мя"_cp, tv::fdOpenButton | tv::fdHelpButton,
                                       OpenFileHistory);
    dialog->HelpCtx = hcOpenFileDialog;
    // The string works both ways: it presets the name line and comes back holding the choice, so
    // it is returned only when the dialog was not cancelled.
    if (tv::TProgram::Application->ExecuteDialog(dialog, &name) == tv::cmCancel) return std::nullopt;
    return name;
}

}  // namespace

std::optional<std::string> AskOpenFile(std::string_view pattern) { return RunOpenFileDialog(pattern, "*.*"); }

std::optional<std::string> AskOpenFileIn(const std::string& directory) {
    const std::string pattern = tv::JoinPath(directory, "*.*");
    return RunOpenFileDialog(pattern, pattern);
}

}  // namespace shell
