// Pictures as characters for a terminal without colours.
#include "picture_frame.h"

#include <gtest/gtest.h>

namespace {

// Levels run row by row from the top left, one per pixel, so there must be w * h of them. Each
// becomes an opaque grey with equal red, green and blue.
vwr::Picture Grey(int w, int h, std::initializer_list<uint8_t> levels) {
    vwr::Picture p;
    p.width = w;
    p.height = h;
    for (uint8_t l : levels) p.rgba.insert(p.rgba.end(), {l, l, l, 255});
    return p;
}

// The darkest level maps to a blank and the lightest to "@": 0, 60, 120, 180, 240 are even steps
// and give five characters. A flat picture has no range and comes out blank. Rows are joined by
// newlines, with none after the last.
TEST(AsciiPicture, DarkToLightIsSparseToDenseOverThePicturesOwnRange) {
    const vwr::RenderOptions ascii{vwr::Output::Ascii, false, {}};
    struct Case {
        const char* what;
        vwr::Picture picture;
        vwr::Placement place;
        const char* text;
    };
    const Case cases[] = {
        {"black and white", Grey(2, 1, {0, 255}), {0, 0, 2, 1}, " @"},
        {"a ramp", Grey(5, 1, {0, 60, 120, 180, 240}), {0, 0, 5, 1}, " :+#@"},
        // only its own range counts: dark grey to darker grey still spans it all
        {"a dark picture", Grey(2, 1, {10, 40}), {0, 0, 2, 1}, " @"},
        {"one flat colour", Grey(2, 1, {90, 90}), {0, 0, 2, 1}, "  "},
        {"cells average their pixels", Grey(4, 2, {0, 0, 255, 255, 0, 0, 255, 255}), {0, 0, 2, 1}, " @"},
        {"more cells than pixels", Grey(1, 2, {0, 255}), {0, 0, 2, 4}, "  \n  \n@@\n@@"},
    };
    for (const Case& c : cases) EXPECT_EQ(vwr::RenderPicture(c.picture, c.place, {}, ascii), c.text) << c.what;
}

TEST(PictureFrame, TheLegendStandsAsTextAboveTheCaptionWhereThereIsRoom) {
    vwr::Picture map = Grey(4, 2, {0, 255, 0, 255, 255, 0, 255, 0});
    map.title = "Карта";
    map.description = "1\u00a0Америка; 2\u00a0Европа; 3\u00a0Океания";
    const vwr::RenderOptions symbols{vwr::Output::Symbols256, false, {}};
    struct Case {
        vwr::ScreenSize screen;
        std::vector<std::string> legendAt;  // "\x1b[ROW;COLUMNH\x1b[0mTEXT" that must be there
    };
    // The whole legend is 30 characters, so on 80 columns it starts at (80 - 30) / 2 + 1 = 26, on
    // row 24 just above the caption. On 20 columns it wraps into 20 and 9 characters, starting at
    // columns 1 and 6.
    const Case cases[] = {
        {{80, 25}, {"\x1b[24;26H\x1b[0m1\u00a0Америка; 2\u00a0Европа; 3\u00a0Океания"}},
        {{20, 25}, {"\x1b[23;1H\x1b[0m1\u00a0Америка; 2\u00a0Европа;", "\x1b[24;6H\x1b[0m3\u00a0Океания"}},
        // two lines would take more than a quarter of seven rows: left out
        {{20, 7}, {}},
    };
    for (const Case& c : cases) {
        const std::string frame = vwr::PictureFrame(map, c.screen, symbols);
        for (const std::string& line : c.legendAt) EXPECT_NE(frame.find(line), std::string::npos) << line;
        EXPECT_EQ(frame.find("Америка") != std::string::npos, !c.legendAt.empty()) << c.screen.rows;
        // no row of the picture on the legend's rows
        const vwr::Placement place = vwr::FitPicture(4, 2, c.screen, 1 + int(c.legendAt.size()));
        // FitPicture is told to reserve the caption line plus the legend lines, which gives the
        // place the frame should have used.
        EXPECT_LE(place.row + place.rows, c.screen.rows - 1 - int(c.legendAt.size()));
        // Cursor rows count from 1, so row + rows names the picture's last line and one more names
        // the line below. The frame must not move to the picture's left edge there.
        EXPECT_EQ(frame.find("\x1b[" + std::to_string(place.row + place.rows + 1) + ";" +
                             std::to_string(place.column + 1) + "H"),
                  std::string::npos);
        // The counterpart: the last line is really drawn, so the check above cannot pass merely
        // because the picture is missing or too short.
        EXPECT_NE(
            frame.find("\x1b[" + std::to_string(place.row + place.rows) + ";" + std::to_string(place.column + 1) + "H"),
            std::string::npos);
    }
    // in sixels too
    EXPECT_NE(
        vwr::PictureFrame(map, {80, 25}, {vwr::Output::Sixel, false, {}}).find("\x1b[24;26H\x1b[0m1\u00a0Америка"),
        std::string::npos);
}

}  // namespace
