// The mouse settings of the Settings menu.
#pragma once

namespace shell {

// The double-click interval changes as the user moves its bar (and goes back
// on Cancel); OK also sets whether the buttons are swapped.
void MouseSettings();

}  // namespace shell
