// Where the picture goes on the screen, and the caption under it. Pure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vwr {

struct ScreenSize {
    int columns = 80, rows = 25;
    int pixelWidth = 0, pixelHeight = 0;  // 0 when the terminal does not tell
};

struct CellPixels {
    int width = 10, height = 20;
};

// The size of one character cell in pixels: from the terminal's pixel size
// when it reports one, else 10 x 20 (the usual 1:2).
CellPixels CellPixelsOf(const ScreenSize& screen);

struct Placement {
    int column = 0, row = 0;     // top left cell, from 0
    int columns = 0, rows = 0;   // 0 when there is no room at all
};

// The picture as large as fits above the bottom `textRows` (the caption
// and any legend), its aspect ratio kept, centred.
Placement FitPicture(int pictureWidth, int pictureHeight, const ScreenSize& screen, int textRows = 1);

// "TITLE - любая клавиша - выход", cut to `columns` characters (the title
// is shortened with "…", or left out, first), and the column where it
// starts when centred.
struct Caption {
    std::string text;
    int column = 0;
};
Caption MakeCaption(std::string_view title, int columns);

// UTF-8 text in lines of at most `columns` characters, broken at blanks
// (a no-break space holds words together); a word too long is cut.
std::vector<std::string> WrapText(std::string_view text, int columns);

// Any one line of UTF-8 text, cut to `columns` characters and centred.
Caption CentredLine(std::string_view text, int columns);

}  // namespace vwr
