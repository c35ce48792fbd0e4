// The application palette of each display mode: the framework's standard
// entries 1-127 followed by the eight colours of the help windows.
#pragma once

#include <array>

#include "tv/base/palette.h"

namespace shell {

// Indexed by apColor, apBlackWhite, apMonochrome. Writable: the colour
// dialog edits the current one and a restored desktop overwrites it.
std::array<tv::TPalette, 3>& AppPalettes();

}  // namespace shell
