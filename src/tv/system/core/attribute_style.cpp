#include "tv/system/core/attribute_style.h"

#include "text/cp866.h"

namespace tv {

namespace {

constexpr uint8_t FullBlock = 0xDB;

// DOS colour order (blue = 1, red = 4) to ANSI order (red = 1, blue = 4).
constexpr int AnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};

CellStyle MonochromeStyle(int fg, int bg) {
    CellStyle s;
    const int fgBase = fg & 7, bgBase = bg & 7;
    // Gray levels: black, dark gray (8), light gray (7), white (15). A light
    // gray background, or one lighter than the text, is shown reversed; the
    // display adapter of old underlined blue-on-black.
    s.reverse = bgBase == 7 || bgBase > fgBase;
    s.underline = fgBase == 1 && bgBase == 0;
    s.bold = (fg & 8) != 0 && fgBase != 0;
    s.dim = fg == 8;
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

ShownCell ShowCell(Cell cell, DisplayMode mode, int colours) {
    ShownCell shown{text::Cp866Glyphs[cell.ch], StyleForAttribute(cell.attr, mode, colours)};
    if (cell.ch == FullBlock && shown.style.fg >= 0 && !shown.style.bold) {
        shown.glyph = U' ';
        shown.style.bg = shown.style.fg;
    }
    return shown;
}

void BorrowInvisibleColour(ShownCell& cell, const CellStyle& previous, const CellStyle& next) {
    CellStyle& s = cell.style;
    if (s.fg < 0 || (cell.glyph != U' ' && cell.glyph != U'\u00A0')) return;
    const CellStyle& from = previous.fg >= 0 && previous.bg == s.bg ? previous
                            : next.fg >= 0 && next.bg == s.bg       ? next
                                                                    : s;
    s.fg = from.fg;
    s.bold = from.bold;
}

}  // namespace tv
