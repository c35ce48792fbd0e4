// Editor windows on the desktop: opening one for a file or untitled, the
// hidden clipboard window, the files named on the command line, and
// closing every window at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tv {
class TEditWindow;
}  // namespace tv

namespace shell {

// A window over the whole desktop, help context 7, inserted into the
// desktop; nullptr when it could not be made (low memory, or a file that
// could not be read, which the editor has reported).
tv::TEditWindow* OpenEditorWindow(std::string_view name, bool visible);

// The hidden untitled window whose editor becomes the clipboard, with undo
// switched off. Sets ClipboardWindow.
void OpenClipboardWindow();
// cmShowClip: brings the clipboard window to the front and shows it.
void ShowClipboardWindow();

// cmOpen and command-line patterns: the open-file dialog for the pattern,
// then a window for the file chosen there.
void OpenChosenFile(std::string_view pattern);

// Each argument (bytes as the system gives them): a directory (a trailing
// "/" or "\") or a wildcard runs OpenChosenFile, anything else opens directly.
void OpenCommandLineFiles(const std::vector<std::string>& args);

// Every window agrees to close (modified editors ask), then each closes;
// the clipboard window only hides. False, and nothing closed, when one
// refused.
bool CloseAllWindows();

}  // namespace shell
