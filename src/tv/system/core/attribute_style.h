// How a PC attribute byte is shown on a terminal: colours in ANSI order, or
// bold, underline and reverse where the terminal (or the user) has no colour.
#pragma once

#include <cstdint>

#include "tv/system/core/types.h"

namespace tv {

struct CellStyle {
    int fg = -1;  // ANSI colour number; -1 in monochrome
    int bg = -1;
    bool bold = false;
    bool dim = false;
    bool underline = false;
    bool reverse = false;
    friend constexpr bool operator==(const CellStyle&, const CellStyle&) = default;
};

// colours: the number the terminal supports (0 for none).
DisplayMode DisplayModeFor(bool noColorRequested, int colours);

// colours >= 16 gives all sixteen; 8..15 gives eight, with bold for the
// bright foregrounds; BlackWhite and Monochrome never use colour: a light
// background is reversed, white text is bold, dark gray text is dim.
CellStyle StyleForAttribute(uint8_t attr, DisplayMode mode, int colours);

// What the terminal is sent for one cell. A full block shows only its
// foreground: it goes as a blank on that colour where the terminal has it as
// a background (a blank is one byte, and runs of blanks can be erased).
struct ShownCell {
    char32_t glyph;
    CellStyle style;
};
ShownCell ShowCell(Cell cell, DisplayMode mode, int colours);

// The foreground of a coloured blank cannot be seen: it takes a neighbour's
// (in the order the cells are sent), the previous cell's when that has the
// same background, else the next one's, so that no colour change is spent
// on it.
void BorrowInvisibleColour(ShownCell& cell, const CellStyle& previous, const CellStyle& next);

}  // namespace tv
