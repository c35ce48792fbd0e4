#include "tv/system/attribute_style.h"

namespace tv {

namespace {

// DOS colour order (blue = 1, red = 4) to ANSI order (red = 1, blue = 4).
constexpr int AnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};

CellStyle MonochromeStyle(int fg, int bg) {
    CellStyle s;
    const int fgBase = fg & 7, bgBase = bg & 7;
    // A light background is shown reversed; the display adapter of old
    // underlined blue-on-black; intensity is bold.
    s.reverse = bgBase > fgBase;
    s.underline = fgBase == 1 && bgBase == 0;
    s.bold = (fg & 8) != 0;
    return s;
}

}  // namespace

DisplayMode DisplayModeFor(bool noColorRequested, int colours) {
    if (noColorRequested) return DisplayMode::BlackWhite;
    return colours >= 8 ? DisplayMode::Color : DisplayMode::Monochrome;
}

CellStyle StyleForAttribute(uint8_t attr, DisplayMode mode, int colours) {
    const int fg = attr & 0x0F, bg = attr >> 4;  // bg 8-15: the blink bit, shown bright
    if (mode != DisplayMode::Color || colours < 8) return MonochromeStyle(fg, bg);
    CellStyle s;
    if (colours >= 16) {
        s.fg = AnsiOrder[fg & 7] + (fg & 8);
        s.bg = AnsiOrder[bg & 7] + (bg & 8);
    } else {
        s.fg = AnsiOrder[fg & 7];
        s.bg = AnsiOrder[bg & 7];
        s.bold = (fg & 8) != 0;
    }
    return s;
}

}  // namespace tv
