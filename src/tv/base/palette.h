// A palette maps a view's colour numbers (1-based) to its owner's colour
// numbers; the application's palette maps them to attribute bytes.
#pragma once

#include <string>

namespace tv {

// Entry i (1-based) is byte i - 1. Kept as bytes so that a palette can be
// edited in place and written to a stream as a length-prefixed string.
using TPalette = std::string;

enum AppPaletteMode { apColor = 0, apBlackWhite = 1, apMonochrome = 2 };

// The framework's standard application palette, entries 1-127, per mode.
const TPalette& StandardAppPalette(int mode);

}  // namespace tv
