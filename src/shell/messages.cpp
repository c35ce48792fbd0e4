#include "shell/messages.h"

#include "tv/dialogs/msgbox.h"

namespace shell {

void ShowError(std::string_view cp866) {
    // The text goes in as an argument, so that a '%' in it stays a '%'.
    tv::MessageBox("\x03%s", {cp866}, tv::mfError | tv::mfOKButton);
}

}  // namespace shell
