// Fitting the picture above the caption line and writing the caption.
#include "layout.h"

#include <gtest/gtest.h>

namespace {

// One row is kept for the caption. At 80 x 25, 960 x 540 scales to 800 x 450 pixels: 450 / 20 =
// 22.5 rounds to 23 rows, and (24 - 23) / 2 leaves it at row 0. Reported sizes replace the 10 x 20
// cell: with 9 x 19, 405 / 19 gives 21 rows. Zero or implausibly small reports fall back to the
// 1:2 cell. A picture that has any room gets at least one row and column.
TEST(FitPicture, KeepsTheAspectRatioAndCentres) {
    struct Case {
        const char* what;
        int width, height;
        vwr::ScreenSize screen;
        vwr::Placement expected;
    };
    const Case cases[] = {
        // 1:2 cells: 80 x 24 cells of 10 x 20 pixels are 800 x 480.
        {"16:9 on 80 x 25", 960, 540, {80, 25}, {0, 0, 80, 23}},
        {"4:3 on 80 x 25", 640, 480, {80, 25}, {8, 0, 64, 24}},
        {"a tall picture", 100, 400, {80, 25}, {34, 0, 12, 24}},
        {"a wide strip", 1000, 10, {80, 25}, {0, 11, 80, 1}},
        {"200 x 60", 640, 480, {200, 60}, {21, 0, 157, 59}},
        // xterm's 9 x 19 pixel cells (it reports 720 x 475 for 80 x 25)
        {"reported pixels", 960, 540, {80, 25, 720, 475}, {0, 1, 80, 21}},
        {"pixels reported as 0", 960, 540, {80, 25, 0, 0}, {0, 0, 80, 23}},
        {"pixels smaller than the cells", 960, 540, {80, 25, 40, 10}, {0, 0, 80, 23}},
        {"one column", 640, 480, {1, 25}, {0, 11, 1, 1}},
        {"two rows", 640, 480, {80, 2}, {38, 0, 3, 1}},
        {"only the caption line", 640, 480, {80, 1}, {0, 0, 0, 0}},
        {"an empty picture", 0, 480, {80, 25}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const vwr::Placement p = vwr::FitPicture(c.width, c.height, c.screen);
        EXPECT_EQ(p.column, c.expected.column) << c.what;
        EXPECT_EQ(p.row, c.expected.row) << c.what;
        EXPECT_EQ(p.columns, c.expected.columns) << c.what;
        EXPECT_EQ(p.rows, c.expected.rows) << c.what;
    }
}

// Widths count characters, not bytes: "1 Америка; 2" is exactly 12. A run of blanks shrinks to
// one, a no-break space is no place to break, and the tail of an overlong word is dropped, not
// carried to the next line. No text or no columns gives no lines.
TEST(WrapText, BreaksAtBlanksOnlyAndCutsAWordTooLong) {
    struct Case {
        const char* text;
        int columns;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"1 Америка; 2 Европа", 80, {"1 Америка; 2 Европа"}},
        {"1 Америка; 2 Европа", 11, {"1 Америка;", "2 Европа"}},
        {"1 Америка; 2 Европа", 12, {"1 Америка; 2", "Европа"}},
        {"1\u00a0Америка; 2\u00a0Европа", 10, {"1\u00a0Америка;", "2\u00a0Европа"}},  // held together
        {"Австралия и Океания", 5, {"Австр", "и", "Океан"}},
        {"  a   b  ", 3, {"a b"}},
        {"", 10, {}},
        {"a b", 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(vwr::WrapText(c.text, c.columns), c.lines) << c.text << " in " << c.columns;
}

// The key hint takes 21 columns and the separator 3. At 32 columns 8 remain, enough for a
// shortened title with its ellipsis; at 31 the 7 left are too few and the title goes altogether.
// Only then is the hint itself cut. The text is centred: (80 - 39) / 2 = 20.
TEST(Caption, NamesThePictureAndTheWayOutAndTheTitleGivesWayFirst) {
    struct Case {
        const char* title;
        int columns;
        const char* text;
        int column;
    };
    const Case cases[] = {
        {"Эмблема FidoNet", 80, "Эмблема FidoNet - любая клавиша - выход", 20},
        {"Карта узлов FidoNet", 32, "Карта у… - любая клавиша - выход", 0},
        {"Карта узлов FidoNet", 31, "любая клавиша - выход", 5},
        {"Карта узлов FidoNet", 10, "любая клав", 0},
        {"", 80, "любая клавиша - выход", 29},
    };
    for (const Case& c : cases) {
        const vwr::Caption caption = vwr::MakeCaption(c.title, c.columns);
        EXPECT_EQ(caption.text, c.text) << c.title << " at " << c.columns;
        EXPECT_EQ(caption.column, c.column) << c.title << " at " << c.columns;
    }
    // Without any columns even the hint disappears.
    EXPECT_EQ(vwr::MakeCaption("Эмблема", 0).text, "");
}

}  // namespace
