/*
 * Wraps a text at blanks and draws it row by row. Draw takes the text from the virtual GetText, so
 * a subclass can compute it, and p carries the place reached from one row to the next. Rows after
 * the end of the text are written blank.
 */
#include "tv/dialogs/static_text.h"

namespace tv {

namespace {

constexpr char CentreMark = 3, LineEnd = 13, LineFeed = 10;

}  // namespace

TStaticText::TStaticText(const TRect& bounds, std::string_view text) : TView(bounds), Text(text) {
    GrowMode |= gfGrowRel;
}

const TPalette* TStaticText::GetPalette() const {
    static const TPalette palette = "\x06";
    return &palette;
}

std::string TStaticText::GetText() const { return Text; }

void TStaticText::Draw() {
    const uint8_t color = uint8_t(GetColor(1));
    const std::string s = GetText();
    const std::size_t len = s.size();
    const std::size_t width = std::size_t(std::max(Size.X, 0));
    std::size_t p = 0;
    // Stays set over the wrapped rows of a centred line until a carriage return ends it.
    bool centre = false;
    TDrawBuffer b;
    for (int y = 0; y < Size.Y; ++y) {
        b.MoveChar(0, ' ', color, Size.X);
        if (p < len) {
            if (s[p] == CentreMark) {
                centre = true;
                ++p;
            }
            const std::size_t start = p;
            std::size_t wordStart;
            do {
                wordStart = p;
                while (p < len && s[p] == ' ') ++p;
                while (p < len && s[p] != ' ' && s[p] != LineEnd) ++p;
            } while (p < len && p < start + width && s[p] != LineEnd);
            // The last word overshot the row, so go back to where it began, or cut it if it fills
            // the row alone. At width 8 "hello world" reaches 11 and falls back to 5, leaving
            // "world" for the next row.
            if (p > start + width) p = wordStart > start ? wordStart : start + width;
            const int shown = int(p - start);
            const int indent = centre ? (int(width) - shown) / 2 : 0;
            b.MoveStr(std::max(indent, 0), std::string_view(s).substr(start, p - start), color);
            while (p < len && s[p] == ' ') ++p;
            if (p < len && s[p] == LineEnd) {
                centre = false;
                ++p;
                if (p < len && s[p] == LineFeed) ++p;
            }
        }
        WriteLine(0, y, Size.X, 1, b);
    }
}

}  // namespace tv
