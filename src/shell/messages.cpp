#include "shell/messages.h"

namespace shell {

// The framework's message box (src/tv/msgbox.h) is not part of the program
// yet; this is the one place that will call it.
void ShowError(std::string_view) {}

}  // namespace shell
