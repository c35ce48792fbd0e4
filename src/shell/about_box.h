// The About box of the system menu: the program's picture and credits.
#pragma once

namespace shell {

// Runs the box modally in the desktop until its button, Enter or Esc.
void ShowAboutBox();

}  // namespace shell
