// The program's one clipboard, shared by editors, input lines and the help
// viewer: the selection of the clipboard editor (the "Clipboard" window)
// when there is one. Every copy also goes to the terminal's own clipboard,
// where the terminal takes it, so that other programs can paste it.
#pragma once

#include <string>
#include <string_view>

namespace tv::clipboard {

// Editor text (CP866, with placeholders for what CP866 lacks). The
// clipboard editor gets it in place of its selection, selected, as the
// editors' own copy leaves it.
void Copy(std::string_view text);
std::string Text();  // what a paste inserts

}  // namespace tv::clipboard
