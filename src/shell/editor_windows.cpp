/*
 * Opens windows through OpenEditorWindow, which creates, checks and inserts them, whether the name
 * comes from the command line, the file dialog or is empty for the clipboard. ClipboardWindow and
 * the editors' shared Clipboard pointer are set together when the clipboard window opens. Closing
 * runs in two passes, first asking and then closing.
 */
#include "shell/editor_windows.h"

#include <optional>

#include "shell/ask_open_file.h"
#include "shell/commands.h"
#include "shell/marvolin_app.h"
#include "tv/commands.h"
#include "tv/desktop.h"
#include "tv/edit_window.h"
#include "tv/file_editor.h"
#include "tv/program.h"
#include "tv/system/file_names.h"
#include "tv/system/paths.h"
#include "tv/wildcard.h"

namespace shell {

tv::TEditWindow* OpenEditorWindow(std::string_view name, bool visible) {
    tv::TDesktop* desktop = tv::TProgram::DeskTop;
    auto* window = new tv::TEditWindow(desktop->GetExtent(), name, tv::wnNoNumber);
    if (tv::TProgram::Application->ValidView(window) == nullptr) return nullptr;
    // Hidden before insertion, so the window does not flash up on the desktop.
    if (!visible) window->Hide();
    window->HelpCtx = hcEditorWindow;
    desktop->Insert(window);
    return window;
}

void OpenClipboardWindow() {
    tv::TEditWindow* window = OpenEditorWindow({}, false);
    // Stored before the null test, so after a failure ClipboardWindow is null and
    // ShowClipboardWindow does nothing.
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
    for (const std::string& arg : args) {
        std::string name = tv::FileNameToCp866(arg);
        if (!name.empty() && (name.back() == '/' || name.back() == '\\')) name += "*.*";
        // ExpandPath works on the system's spelling, so the CP866 name is converted for it and the
        // full path converted back.
        if (tv::IsWild(name))
            OpenChosenFile(name);
        else
            OpenEditorWindow(tv::FileNameToCp866(tv::ExpandPath(tv::Cp866ToFileName(name))), true);
    }
}

bool CloseAllWindows() {
    tv::TDesktop* desktop = tv::TProgram::DeskTop;
    // Asks all views before any closes; closing one by one while asking could leave the desktop
    // half empty after a refusal.
    if (!desktop->Valid(tv::cmClose)) {
        tv::Message(desktop, tv::evBroadcast, tv::cmCloseCancelled, nullptr);
        return false;
    }
    desktop->ForEach([](tv::TView* v) { tv::Message(v, tv::evCommand, tv::cmClose, nullptr); });
    tv::TProgram::Application->Redraw();
    return true;
}

}  // namespace shell
