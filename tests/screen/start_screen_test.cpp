// The screen the program starts with, at two sizes.
#include <cctype>

#include "app_screen.h"
#include "shell/commands.h"
#include "shell/palettes.h"
#include "tv/system/types.h"

namespace screen_test {
namespace {

using namespace tv;

// "hh:mm:ss " with every field two digits.
bool LooksLikeTime(const std::string& s) {
    if (s.size() != 9 || s[2] != ':' || s[5] != ':' || s[8] != ' ') return false;
    for (int i : {0, 1, 3, 4, 6, 7})
        if (!std::isdigit(static_cast<unsigned char>(s[std::size_t(i)]))) return false;
    return s.substr(0, 2) < "24" && s[3] < '6' && s[6] < '6';
}

// Blanks, then a number without leading zeros, flush right. (Under the
// address sanitizer the allocator reports 0.)
bool LooksLikeRightAlignedNumber(const std::string& s) {
    std::size_t digits = s.find_first_not_of(' ');
    if (digits == std::string::npos || (s[digits] == '0' && digits + 1 < s.size())) return false;
    for (std::size_t i = digits; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

class StartScreen : public AppScreen, public ::testing::WithParamInterface<TPoint> {};

TEST_P(StartScreen, BarsDesktopClockAndGauge) {
    const TPoint size = GetParam();
    Start(size);
    EXPECT_FALSE(Run());
    const int w = size.X, h = size.Y;

    EXPECT_EQ(Text(0, 0, 53), "  Ё  Файл  Редактор  Поиск  FidoNet  Окна  Настройки ");
    EXPECT_TRUE(LooksLikeTime(Text(w - 9, 0, 9))) << Text(w - 9, 0, 9);
    EXPECT_TRUE(LooksLikeRightAlignedNumber(Text(w - 10, h - 1, 9))) << Text(w - 10, h - 1, 9);
    EXPECT_EQ(Text(w - 1, h - 1, 1), " ");
    EXPECT_EQ(Text(0, h - 1, 70), " Alt-X Выход  F1 Помощь  Alt-F1 Пред.помощь  Alt-F3 Закрыть  F10 Меню ");
    std::string blocks;
    for (int x = 0; x < w; ++x) blocks += "█";
    for (int y = 1; y < h - 1; ++y) EXPECT_EQ(Text(0, y, w), blocks) << "row " << y;

    // Hotkeys red on gray; Alt-F1's key dimmed because cmHelpBack is off.
    EXPECT_EQ(Driver().attrAt(1, h - 1), 0x74);      // "Alt-X"
    EXPECT_EQ(Driver().attrAt(7, h - 1), 0x70);      // "Выход"
    EXPECT_EQ(Driver().attrAt(25, h - 1), 0x78);     // "Alt-F1"
    EXPECT_EQ(Driver().attrAt(32, h - 1), 0x78);     // "Пред.помощь"
    EXPECT_EQ(Driver().attrAt(5, 0), 0x74);          // "Ф" of "Файл"
    EXPECT_EQ(Driver().attrAt(6, 0), 0x70);
    EXPECT_EQ(Driver().attrAt(0, 1), 0x71);          // the desktop
    EXPECT_EQ(Driver().attrAt(w - 5, 0), 0x70);      // the clock
    EXPECT_EQ(Driver().attrAt(w - 2, h - 1), 0x70);  // the gauge

    ExpectGolden("start_" + std::to_string(w) + "x" + std::to_string(h));
}

INSTANTIATE_TEST_SUITE_P(Sizes, StartScreen, ::testing::Values(TPoint{80, 25}, TPoint{132, 43}),
                         [](const auto& p) {
                             return std::to_string(p.param.X) + "x" + std::to_string(p.param.Y);
                         });

TEST_F(AppScreen, BlackAndWhiteModeTakesItsOwnPalette) {
    Start().setDisplayMode(DisplayMode::BlackWhite);
    Run();
    const TPalette& bw = shell::AppPalettes()[apBlackWhite];
    EXPECT_EQ(Driver().attrAt(0, 1), uint8_t(bw[0]));      // desktop
    EXPECT_EQ(Driver().attrAt(6, 0), uint8_t(bw[1]));      // menu bar text
    EXPECT_EQ(Driver().attrAt(25, 24), uint8_t(bw[2]));    // Alt-F1, dimmed
    EXPECT_NE(uint8_t(bw[0]), uint8_t(shell::AppPalettes()[apColor][0]));
}

}  // namespace
}  // namespace screen_test
