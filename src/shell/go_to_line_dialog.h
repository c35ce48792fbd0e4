// The editor's "Перейти к строке" dialog: one input line for the number.
#pragma once

#include <string>

#include "tv/editor/editor_dialog.h"

namespace shell {

// Shows the dialog with `line` in it; unless cancelled, `line` becomes what
// the user typed. Returns the command that ended it.
uint16_t AskLineNumber(std::string& line);

}  // namespace shell
