/*
 * Checks how a DOS attribute byte, with the foreground in its low four bits and the background in
 * its high four, becomes a terminal style. The display mode is chosen first, from the no-colour
 * wish and the number of colours. Mode and colour count then decide whether an attribute turns
 * into colour numbers, into colours plus bold, or into bold, dim, underline and reverse alone. Two
 * later steps work on whole cells: full blocks are replaced by blanks, and blanks take over a
 * neighbour's foreground.
 */
#include "tv/system/core/attribute_style.h"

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
    // The style lists the foreground first. In 0x46 the foreground 6 becomes 3 and the background
    // 4 becomes 1, since DOS and ANSI swap the red and blue bits. In 0x3F the background 3 becomes
    // 6, and white 15 stays 15.
    EXPECT_EQ(StyleForAttribute(0x46, DisplayMode::Color, 16), (CellStyle{3, 1}));
    EXPECT_EQ(StyleForAttribute(0x07, DisplayMode::Color, 16), (CellStyle{7, 0}));
    EXPECT_EQ(StyleForAttribute(0x3F, DisplayMode::Color, 16), (CellStyle{15, 6}));
    // The blink bit gives a bright background.
    EXPECT_EQ(StyleForAttribute(0x9F, DisplayMode::Color, 16), (CellStyle{15, 12}));
}

TEST(StyleForAttribute, EightColoursUseBoldForBrightForegrounds) {
    EXPECT_EQ(StyleForAttribute(0x1E, DisplayMode::Color, 8), (CellStyle{3, 4, true}));
    EXPECT_EQ(StyleForAttribute(0x17, DisplayMode::Color, 8), (CellStyle{7, 4, false}));
    // Background 12 is bright red, but eight colours offer no bright background, so it falls back
    // to plain red, 1. Bold belongs to the foreground and stays off for the dark blue 1.
    EXPECT_EQ(StyleForAttribute(0xC1, DisplayMode::Color, 8), (CellStyle{4, 1, false}));
}

TEST(StyleForAttribute, WithoutColourNormalBoldDimUnderlineReverse) {
    struct Case {
        uint8_t attr;
        bool bold, dim, underline, reverse;
    };
    const Case cases[] = {
        {0x07, false, false, false, false}, {0x0F, true, false, false, false}, {0x70, false, false, false, true},
        {0x01, false, false, true, false},  {0x09, true, false, true, false},
        // White and dark gray on the light gray of a menu: a hotkey and a
        // disabled item, both still part of the reversed bar.
        {0x7F, true, false, false, true},   {0x78, false, true, false, true},
        {0x08, false, true, false, false},  // the shadow: dark, not bright
    };
    // Both modes without colour must give the same styles, even though 256 colours are offered.
    for (DisplayMode mode : {DisplayMode::BlackWhite, DisplayMode::Monochrome}) {
        for (const Case& c : cases) {
            const CellStyle s = StyleForAttribute(c.attr, mode, 256);
            // A foreground of -1 means that no colour number is set.
            EXPECT_EQ(s.fg, -1);
            EXPECT_EQ(s.bold, c.bold) << int(c.attr);
            EXPECT_EQ(s.dim, c.dim) << int(c.attr);
            EXPECT_EQ(s.underline, c.underline) << int(c.attr);
            EXPECT_EQ(s.reverse, c.reverse) << int(c.attr);
        }
    }
    // Colour mode with a count of zero falls back to the same style without colour numbers.
    EXPECT_EQ(StyleForAttribute(0x1E, DisplayMode::Color, 0).fg, -1);
}

TEST(ShowCell, AFullBlockGoesAsABlankOnItsColourWhereTheTerminalHasIt) {
    // A full block shows only its foreground, so a blank on a background of that colour looks the
    // same. Foreground 1 of 0x71 becomes ANSI 4 and fills both halves of the style.
    const ShownCell desktop = ShowCell({0xDB, 0x71}, DisplayMode::Color, 16);  // blue on light gray
    EXPECT_EQ(desktop.glyph, U' ');
    EXPECT_EQ(desktop.style, (CellStyle{4, 4}));
    const ShownCell shadow = ShowCell({0xDB, 0x08}, DisplayMode::Color, 16);
    EXPECT_EQ(shadow.style, (CellStyle{8, 8}));
    // Eight colours have no bright background; without colour the block stays.
    EXPECT_EQ(ShowCell({0xDB, 0x19}, DisplayMode::Color, 8).glyph, U'\u2588');
    // Foreground 1 is a dark colour and can serve as a background among eight, while the 9 of 0x19
    // cannot.
    EXPECT_EQ(ShowCell({0xDB, 0x11}, DisplayMode::Color, 8).glyph, U' ');
    EXPECT_EQ(ShowCell({0xDB, 0x70}, DisplayMode::BlackWhite, 16).glyph, U'\u2588');
    EXPECT_EQ(ShowCell({'A', 0x1E}, DisplayMode::Color, 16).glyph, U'A');
}

TEST(BorrowInvisibleColour, ABlankTakesTheForegroundOfANeighbourWithItsBackground) {
    // Both end in their background number: 2 for onGreen, 7 for onGray. Each case gives its own
    // cell background 2, so only a neighbour with background 2 may lend its foreground, and the
    // previous one is asked first.
    const CellStyle onGreen{1, 2}, onGray{0, 7}, none{};
    struct Case {
        const char* what;
        char32_t glyph;
        CellStyle own, previous, next;
        int fg;
    } cases[] = {
        {"previous shares the background", U' ', {0, 2}, onGreen, onGray, 1},
        {"only the next one does", U' ', {0, 2}, onGray, {3, 2}, 3},
        {"neither", U' ', {5, 2}, onGray, onGray, 5},
        {"no-break space", U'\u00A0', {0, 2}, onGreen, none, 1},
        {"a letter keeps its colour", U'x', {0, 2}, onGreen, onGreen, 0},
        {"first of the frame", U' ', {0, 2}, none, none, 0},
    };
    for (const Case& c : cases) {
        ShownCell cell{c.glyph, c.own};
        BorrowInvisibleColour(cell, c.previous, c.next);
        EXPECT_EQ(cell.style.fg, c.fg) << c.what;
        EXPECT_EQ(cell.style.bg, 2) << c.what;
    }
    ShownCell monochrome{U' ', StyleForAttribute(0x70, DisplayMode::Monochrome, 0)};
    // A cell without colour numbers keeps its -1, even between two coloured neighbours.
    BorrowInvisibleColour(monochrome, onGreen, onGreen);
    EXPECT_EQ(monochrome.style.fg, -1);
}

}  // namespace
}  // namespace tv
