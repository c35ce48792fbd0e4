/*
 * Checks how a DOS attribute byte, foreground in the low four bits and background in the high
 * four, becomes a terminal style. DisplayModeFor first picks a mode from the no-colour wish and
 * the number of colours; StyleForAttribute then translates the byte for that mode and number.
 */
#include "tv/system/attribute_style.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(DisplayModeFor, NoColorWinsThenColourCount) {
    EXPECT_EQ(DisplayModeFor(false, 256), DisplayMode::Color);
    EXPECT_EQ(DisplayModeFor(false, 8), DisplayMode::Color);
    EXPECT_EQ(DisplayModeFor(false, 0), DisplayMode::Monochrome);
    EXPECT_EQ(DisplayModeFor(true, 256), DisplayMode::BlackWhite);
    EXPECT_EQ(DisplayModeFor(true, 0), DisplayMode::BlackWhite);
}

TEST(StyleForAttribute, SixteenColoursInAnsiOrder) {
    // DOS: 1 blue, 4 red, 6 brown, 14 yellow; ANSI: 4 blue, 1 red, 3 yellow.
    EXPECT_EQ(StyleForAttribute(0x1E, DisplayMode::Color, 256), (CellStyle{11, 4}));
    // Foreground 6 becomes 3 and background 4 becomes 1. A bright colour adds 8 to the translated
    // one, as 14 to 11.
    EXPECT_EQ(StyleForAttribute(0x46, DisplayMode::Color, 16), (CellStyle{3, 1}));
    EXPECT_EQ(StyleForAttribute(0x07, DisplayMode::Color, 16), (CellStyle{7, 0}));
    EXPECT_EQ(StyleForAttribute(0x3F, DisplayMode::Color, 16), (CellStyle{15, 6}));
    // The blink bit gives a bright background.
    EXPECT_EQ(StyleForAttribute(0x9F, DisplayMode::Color, 16), (CellStyle{15, 12}));
}

TEST(StyleForAttribute, EightColoursUseBoldForBrightForegrounds) {
    EXPECT_EQ(StyleForAttribute(0x1E, DisplayMode::Color, 8), (CellStyle{3, 4, true}));
    EXPECT_EQ(StyleForAttribute(0x17, DisplayMode::Color, 8), (CellStyle{7, 4, false}));
    // Background 12 loses its brightness and becomes plain red, 1. Bold follows the foreground
    // only.
    EXPECT_EQ(StyleForAttribute(0xC1, DisplayMode::Color, 8), (CellStyle{4, 1, false}));
}

TEST(StyleForAttribute, WithoutColourNormalBoldUnderlineReverse) {
    struct Case {
        uint8_t attr;
        bool bold, underline, reverse;
    };
    // Foreground 1 means underline and the bright bit bold. 0x70 and 0x78 reverse, but 0x7F, with
    // a bright white foreground, does not.
    const Case cases[] = {
        {0x07, false, false, false}, {0x0F, true, false, false}, {0x70, false, false, true},
        {0x01, false, true, false},  {0x09, true, true, false},  {0x7F, true, false, false},
        {0x78, true, false, true},
    };
    for (DisplayMode mode : {DisplayMode::BlackWhite, DisplayMode::Monochrome}) {
        for (const Case& c : cases) {
            // 256 colours are offered on purpose: the mode must win over them.
            const CellStyle s = StyleForAttribute(c.attr, mode, 256);
            EXPECT_EQ(s.fg, -1);
            EXPECT_EQ(s.bold, c.bold) << int(c.attr);
            EXPECT_EQ(s.underline, c.underline) << int(c.attr);
            EXPECT_EQ(s.reverse, c.reverse) << int(c.attr);
        }
    }
    // Colour mode with no colours to use also leaves the foreground unset.
    EXPECT_EQ(StyleForAttribute(0x1E, DisplayMode::Color, 0).fg, -1);
}

}  // namespace
}  // namespace tv
