/*
 * Opens editor windows on the desktop, routes command-line arguments to the file dialog or
 * straight to a window, and closes all windows together. Windows are made in OpenEditorWindow,
 * which validates each one before inserting it. OpenClipboardWindow has to run before
 * ShowClipboardWindow has anything to show.
 */
#include "shell/editor_windows.h"

#include <optional>

#include "shell/ask_open_file.h"
#include "shell/commands.h"
#include "shell/marvolin_app.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/base/commands.h"
#include "tv/editor/edit_window.h"
#include "tv/editor/file_editor.h"
#include "tv/model/wildcard.h"
#include "tv/system/core/file_names.h"
#include "tv/system/os/dos_files.h"
#include "tv/system/os/paths.h"

namespace shell {

tv::TEditWindow* OpenEditorWindow(std::string_view name, bool visible) {
    tv::TDesktop* desktop = tv::TProgram::DeskTop;
    auto* window = new tv::TEditWindow(desktop->GetExtent(), name, tv::wnNoNumber);
    if (tv::TProgram::Application->ValidView(window) == nullptr) return nullptr;
    // Hidden before insertion, so the clipboard window does not flash up on the desktop.
    if (!visible) window->Hide();
    window->HelpCtx = hcEditorWindow;
    desktop->Insert(window);
    return window;
}

void OpenClipboardWindow() {
    tv::TEditWindow* window = OpenEditorWindow({}, false);
    // Set before the null test, so a failed opening leaves a null pointer, which
    // ShowClipboardWindow checks for.
    ClipboardWindow = window;
    if (window == nullptr) return;
    tv::TEditor::Clipboard = window->Editor;
    window->Editor->Buffer.SetUndoEnabled(false);
}

void ShowClipboardWindow() {
    if (ClipboardWindow == nullptr) return;
    ClipboardWindow->Select();
    ClipboardWindow->Show();
}

void OpenChosenFile(std::string_view pattern) {
    if (std::optional<std::string> name = AskOpenFile(pattern)) OpenEditorWindow(*name, true);
}

void OpenCommandLineFiles(const std::vector<std::string>& args) {
    // Taken by value because a trailing backslash is rewritten: "docs\" becomes "docs/".
    for (std::string arg : args) {
        if (!arg.empty() && arg.back() == '\\') arg.back() = '/';
        const std::string path = tv::ExpandPath(arg);
        // The order of tests matters. An existing directory without wildcards is listed itself; a
        // trailing slash on anything else gets "*.*" appended; then come plain wildcards such as
        // "*.txt"; the rest is opened as a file.
        if (!tv::IsWild(tv::FileNameToCp866(arg)) && tv::IsDirectory(path)) {
            // A directory the user named is listed itself.
            if (std::optional<std::string> name = AskOpenFileIn(tv::FileNameToCp866(path))) OpenEditorWindow(*name, true);
        } else if (arg.ends_with('/')) {
            OpenChosenFile(tv::FileNameToCp866(arg + "*.*"));
        } else if (tv::IsWild(tv::FileNameToCp866(arg))) {
            OpenChosenFile(tv::FileNameToCp866(arg));
        } else {
            OpenEditorWindow(tv::FileNameToCp866(path), true);
        }
    }
}

bool CloseAllWindows() {
    tv::TDesktop* desktop = tv::TProgram::DeskTop;
    // Asking comes first and closing second, so one refusal leaves every window open. The
    // broadcast then tells the views that the closing was called off.
    if (!desktop->Valid(tv::cmClose)) {
        tv::Message(desktop, tv::evBroadcast, tv::cmCloseCancelled, nullptr);
        return false;
    }
    desktop->ForEach([](tv::TView* v) { tv::Message(v, tv::evCommand, tv::cmClose, nullptr); });
    tv::TProgram::Application->Redraw();
    return true;
}

}  // namespace shell
