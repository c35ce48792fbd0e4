// The program's one clipboard, shared by editors and input lines: the
// selection of the clipboard editor (the "Clipboard" window) when there is
// one. Every copy also goes to the terminal's own clipboard, where the
// terminal takes it, so that other programs can paste it.
#pragma once

#include <string>
#include <string_view>

namespace tv::clipboard {

void Copy(std::string_view text);  // editor text: CP866 with placeholders
std::string Text();                // what a paste inserts

}  // namespace tv::clipboard
