// The screen the program starts with, at two sizes.
#include "app_screen.h"
#include "shell/commands.h"
#include "shell/palettes.h"
#include "tv/system/core/types.h"

namespace screen_test {
namespace {

using namespace tv;

class StartScreen : public AppScreen, public ::testing::WithParamInterface<TPoint> {};

TEST_P(StartScreen, BarsDesktopClockAndGauge) {
    const TPoint size = GetParam();
    Start(size);
    EXPECT_FALSE(Run());
    const int w = size.X, h = size.Y;

    EXPECT_EQ(Text(0, 0, 53), "  Ё  Файл  Редактор  Поиск  FidoNet  Окна  Настройки ");
    EXPECT_EQ(Text(w - 9, 0, 9), "12:00:00 ");      // the driver's time of day
    EXPECT_EQ(Text(w - 10, h - 1, 9), "   400000");  // and its free heap figure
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

TEST_F(AppScreen, TheGadgetsFollowTheDriversTimeOfDayAndFreeMemory) {
    Start().setTimeOfDay({23, 59, 58});
    Driver().advance(2500).run([&] { Driver().setFreeHeapBytes(1234); }).advance(1000);
    Run();
    EXPECT_EQ(Text(71, 0, 9), "00:00:01 ") << "past midnight";
    EXPECT_EQ(Text(70, 24, 9), "     1234");
}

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
