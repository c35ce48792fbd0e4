// The program's one clipboard: the selection of the clipboard editor (the
// "Clipboard" window) when there is one. Every copy also goes to the
// terminal's own clipboard, where the terminal takes it, so that other
// programs can paste it.
#pragma once

#include <string_view>

namespace tv::clipboard {

// CP866 text with lines ending in "\n". The clipboard editor gets it in
// place of its selection, selected, as the editors' own copy leaves it.
void Copy(std::string_view text);

}  // namespace tv::clipboard
