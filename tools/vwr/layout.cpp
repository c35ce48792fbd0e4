/*
 * Computes where the picture and its text lines go, in character cells. The picture is scaled in
 * pixels, since cells are not square, and then turned back into whole cells. Captions and wrapped
 * text are measured in code points rather than bytes, and the cutting helper never splits a
 * character. Without room the results are empty, so a caller can tell by zero sizes or empty text.
 */
#include "layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vwr {
namespace {

constexpr std::string_view ExitHint = "любая клавиша - выход";

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int CountCharacters(std::string_view utf8) {
    int n = 0;
    for (unsigned char c : utf8) n += !IsContinuation(c);
    return n;
}

// The first `count` characters of well-formed UTF-8.
std::string_view FirstCharacters(std::string_view utf8, int count) {
    std::size_t i = 0;
    for (int seen = 0; i < utf8.size(); ++i) {
        // Stops at the lead byte of the character after the last wanted one, so that one keeps all
        // its bytes.
        if (!IsContinuation(static_cast<unsigned char>(utf8[i])) && seen++ == count) break;
    }
    return utf8.substr(0, i);
}

}  // namespace

CellPixels CellPixelsOf(const ScreenSize& screen) {
    if (screen.pixelWidth <= 0 || screen.pixelHeight <= 0 || screen.columns <= 0 || screen.rows <= 0) return {};
    const int w = screen.pixelWidth / screen.columns, h = screen.pixelHeight / screen.rows;
    // Whole division gives 0 when there are fewer pixels than cells; the default size keeps
    // FitPicture from dividing by it.
    if (w <= 0 || h <= 0) return {};
    return {w, h};
}

Placement FitPicture(int pictureWidth, int pictureHeight, const ScreenSize& screen, int textRows) {
    const int areaColumns = std::max(0, screen.columns), areaRows = std::max(0, screen.rows - textRows);
    if (pictureWidth <= 0 || pictureHeight <= 0 || areaColumns == 0 || areaRows == 0) return {};
    const CellPixels cell = CellPixelsOf(screen);
    // Both in pixels: the area, and the picture scaled to fill its width.
    const double areaWidth = double(areaColumns) * cell.width, areaHeight = double(areaRows) * cell.height;
    // The tighter side sets the scale. A 640 x 480 picture on 80 x 25 cells of 10 x 20 with one
    // text row has 800 x 480 pixels: the scale is min(1.25, 1) = 1, giving 64 x 24 cells at column
    // 8, row 0.
    const double scale = std::min(areaWidth / pictureWidth, areaHeight / pictureHeight);
    Placement p;
    // A very narrow picture would round to no columns; it still gets one.
    p.columns = std::clamp(int(std::lround(pictureWidth * scale / cell.width)), 1, areaColumns);
    p.rows = std::clamp(int(std::lround(pictureHeight * scale / cell.height)), 1, areaRows);
    p.column = (areaColumns - p.columns) / 2;
    p.row = (areaRows - p.rows) / 2;
    return p;
}

Caption MakeCaption(std::string_view title, int columns) {
    if (columns <= 0) return {};
    const std::string separator = " - ";
    const int hint = CountCharacters(ExitHint);
    // A title cut to fewer letters than this says nothing: then only the hint.
    constexpr int ShortestCut = 8;
    const int room = columns - hint - int(separator.size()), length = CountCharacters(title);
    // A title shorter than ShortestCut needs only its own length. The hint has 21 characters, so
    // 40 columns leave room for 16: a title of 20 is cut to 15 and "…".
    if (title.empty() || room < std::min(length, ShortestCut)) return CentredLine(ExitHint, columns);
    const std::string shown = length <= room ? std::string(title) : std::string(FirstCharacters(title, room - 1)) + "…";
    return CentredLine(shown + separator + std::string(ExitHint), columns);
}

std::vector<std::string> WrapText(std::string_view text, int columns) {
    std::vector<std::string> lines;
    if (columns <= 0) return lines;
    std::string line;
    auto add = [&](std::string_view word) {
        const int length = CountCharacters(word);
        if (!line.empty() && CountCharacters(line) + 1 + length > columns) {
            lines.push_back(std::move(line));
            // A moved-from string has no certain contents, so it is cleared before reuse.
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += FirstCharacters(word, columns);
    };
    for (std::size_t at = 0; at < text.size();) {
        // Without another blank, find gives npos, and the end of the text is taken instead. Blanks
        // in a row give end == at and add no word.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) add(text.substr(at, end - at));
        at = end + 1;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

Caption CentredLine(std::string_view text, int columns) {
    if (columns <= 0) return {};
    const std::string_view shown = FirstCharacters(text, columns);
    // An odd spare column is left on the right.
    return {std::string(shown), (columns - CountCharacters(shown)) / 2};
}

}  // namespace vwr
