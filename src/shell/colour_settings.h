// The colour settings of the Settings menu.
#pragma once

#include "tv/base/color_group.h"

namespace shell {

// The groups and items the colour dialog offers, each item naming the
// application-palette entry it sets.
tv::TColorGroups ColourGroups();

// Edits the palette of the current display mode; OK redraws everything in
// the new colours, Cancel changes nothing.
void ColourSettings();

}  // namespace shell
