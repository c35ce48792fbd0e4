// How a PC attribute byte is shown on a terminal: colours in ANSI order, or
// bold, underline and reverse where the terminal (or the user) has no colour.
#pragma once

#include <cstdint>

#include "tv/system/types.h"

namespace tv {

struct CellStyle {
    int fg = -1;  // ANSI colour number; -1 in monochrome
    int bg = -1;
    bool bold = false;
    bool underline = false;
    bool reverse = false;
    friend constexpr bool operator==(const CellStyle&, const CellStyle&) = default;
};

// colours: the number the terminal supports (0 for none).
DisplayMode DisplayModeFor(bool noColorRequested, int colours);

// colours >= 16 gives all sixteen; 8..15 gives eight, with bold for the
// bright foregrounds; BlackWhite and Monochrome never use colour.
CellStyle StyleForAttribute(uint8_t attr, DisplayMode mode, int colours);

}  // namespace tv
