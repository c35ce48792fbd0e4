// The change-directory dialog of the File menu.
#pragma once

#include <cstdint>

namespace shell {

// Shared with the name line of the editor's save-as dialog.
constexpr uint8_t DirectoryHistory = 101;

// The dialog makes the accepted directory current itself.
void AskChangeDir();

}  // namespace shell
