// Copying text out of a view: into the clipboard editor, where paste finds
// it, and onto the system clipboard through the screen driver.
#pragma once

#include <string_view>

namespace tv {

// CP866 text with lines ending in "\n". The clipboard editor gets it in
// place of its selection, selected, as the editors' own copy leaves it.
void CopyToClipboard(std::string_view cp866);

}  // namespace tv
