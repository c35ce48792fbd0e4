// The screen writer's bytes, played into a model terminal, give exactly the
// frame; frames that look alike cost nothing; runs and moves are short.
#include "tv/system/core/screen_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tv/system/os/terminal_charset.h"
#include "vt_model.h"

namespace {

using tv::Cell;
using tv::CursorShape;
using tv::DisplayMode;
using tv::ScreenWriter;
using tv::WriterCaps;

// The cursor strings are fixed here because tests compare against them: the random test expects
// shape 4 or 2 from the model, and leave() must send the 0. Fields not set here keep the defaults
// of WriterCaps, on which the exact byte strings below depend.
WriterCaps Caps(DisplayMode mode, int colours) {
    WriterCaps caps;
    caps.mode = mode;
    caps.colours = colours;
    caps.glyphs = tv::CharsetForCodeset("UTF-8").glyphs;
    caps.underlineCursor = "\x1b[4 q";
    caps.blockCursor = "\x1b[2 q";
    caps.normalCursor = "\x1b[0 q";
    return caps;
}

// Every cell of the model shows what the frame's cell looks like; a blank's
// foreground is not looked at.
void ExpectShows(const test_support::VtModel& vt, const std::vector<Cell>& frame, int w, int h,
                 const WriterCaps& caps, const std::string& where) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Without a pending wrap the writer leaves the bottom-right cell alone.
            if (!caps.autoWrap && x == w - 1 && y == h - 1) continue;
            // The frame's cell is first reduced to its look in this mode and colour count, so the
            // comparison is of looks and not of stored bytes.
            tv::ShownCell want = tv::ShowCell(frame[std::size_t(y * w + x)], caps.mode, caps.colours);
            const auto& got = vt.at(x, y);
            ASSERT_EQ(uint32_t(got.glyph), uint32_t(want.glyph)) << where << " at " << x << "," << y;
            tv::CellStyle a = got.style, b = want.style;
            // A blank shows its foreground only when reversed or underlined; otherwise foreground,
            // bold and dim are levelled on both sides. The background is left alone, so a blank in
            // the wrong colour still fails.
            if (want.glyph == U' ' && !b.reverse && !b.underline) a.fg = b.fg = -1, a.bold = b.bold = a.dim = b.dim = false;
            ASSERT_TRUE(a == b) << where << " style at " << x << "," << y << ": fg " << a.fg << "/" << b.fg << " bg "
                                << a.bg << "/" << b.bg << " bold " << a.bold << "/" << b.bold;
        }
    }
}

struct Config {
    const char* name;
    DisplayMode mode;
    int colours;
    bool repeat, eraseLine, bce, autoWrap, synchronized;
};

// One writer and one model live through all forty rounds of a configuration and size, so a wrong
// belief about what the terminal already shows can come to light in a later round.
TEST(ScreenWriter, RandomFramesArriveExactlyOnTheTerminal) {
    const Config configs[] = {
        {"16 colours, everything", DisplayMode::Color, 16, true, true, true, true, true},
        {"16 colours, no REP, no EL", DisplayMode::Color, 16, false, false, true, true, false},
        {"16 colours, no bce, no wrap", DisplayMode::Color, 16, true, true, false, false, false},
        {"8 colours", DisplayMode::Color, 8, true, true, true, true, false},
        {"black and white", DisplayMode::BlackWhite, 0, true, true, false, true, false},
        {"monochrome", DisplayMode::Monochrome, 0, false, true, true, true, false},
    };
    const uint8_t chars[] = {' ', ' ', ' ', 'a', 'b', 0x86 /* Ж */, 0xDB, 0xC4, 0xB3, 0xFF, 0x10};
    // Several attributes share a background and differ in foreground, such as 0x17 and 0x1F, which
    // gives blanks that look alike but differ in bytes.
    const uint8_t attrs[] = {0x17, 0x1F, 0x70, 0x07, 0x8F, 0x30, 0x3E, 0x0F, 0x71};
    // In 1x1 the only cell is also the bottom-right one: without autoWrap ExpectShows skips it and
    // the cursor checks are what remains.
    const tv::TPoint sizes[] = {{1, 1}, {7, 3}, {80, 25}};
    // The fixed seed gives the same frames on each run, so a failing round can be repeated.
    std::mt19937 random(12345);
    auto pick = [&](auto& table) { return table[random() % std::size(table)]; };

    for (const Config& config : configs) {
        for (const tv::TPoint size : sizes) {
            WriterCaps caps = Caps(config.mode, config.colours);
            caps.repeat = config.repeat;
            caps.eraseLine = config.eraseLine;
            caps.bce = config.bce;
            caps.autoWrap = config.autoWrap;
            caps.synchronized = config.synchronized;
            ScreenWriter writer(caps);
            test_support::VtModel vt(size.X, size.Y);
            std::vector<Cell> frame(std::size_t(size.X * size.Y), Cell{' ', 0x17});
            for (int round = 0; round < 40; ++round) {
                // Now a few cells, now whole runs, now everything.
                const int changes = round % 5 == 0 ? size.X * size.Y : int(random() % 12);
                for (int c = 0; c < changes; ++c) {
                    const std::size_t at = random() % frame.size();
                    // The run is cut at the end of the frame, not of the row: from cell 1998 of
                    // 2000 it is at most two cells, while elsewhere it may go on into the next
                    // row.
                    const std::size_t run = std::min<std::size_t>(frame.size() - at, 1 + random() % 6);
                    const Cell cell{pick(chars), pick(attrs)};
                    for (std::size_t k = 0; k < run; ++k) frame[at + k] = cell;
                }
                const tv::TPoint cursor{int(random() % size.X), int(random() % size.Y)};
                // Shapes repeat every three rounds and the heavy rewrites every five, so each
                // shape meets a heavy round within fifteen.
                const CursorShape shape = round % 3 == 0 ? CursorShape::Hidden
                                          : round % 3 == 1 ? CursorShape::Underline
                                                           : CursorShape::Block;
                std::string out;
                writer.frame(frame.data(), size.X, size.Y, cursor, shape, out);
                vt.feed(out);
                const std::string where = std::string(config.name) + " " + std::to_string(size.X) + "x" +
                                          std::to_string(size.Y) + " round " + std::to_string(round);
                ExpectShows(vt, frame, size.X, size.Y, caps, where);
                ASSERT_EQ(vt.cursorVisible(), shape != CursorShape::Hidden) << where;
                if (shape != CursorShape::Hidden) {
                    ASSERT_EQ(vt.cursorX(), cursor.X) << where;
                    ASSERT_EQ(vt.cursorY(), cursor.Y) << where;
                    ASSERT_EQ(vt.cursorShape(), shape == CursorShape::Underline ? 4 : 2) << where;
                }
            }
        }
    }
}

TEST(ScreenWriter, AFrameThatLooksTheSameWritesNothing) {
    const WriterCaps caps = Caps(DisplayMode::Color, 16);
    ScreenWriter writer(caps);
    std::vector<Cell> frame(80 * 25, Cell{' ', 0x17});
    frame[5] = Cell{'x', 0x1F};
    std::string out;
    writer.frame(frame.data(), 80, 25, {0, 0}, CursorShape::Hidden, out);
    // Had the first frame written nothing either, the empty output below would prove nothing.
    ASSERT_FALSE(out.empty());

    out.clear();
    writer.frame(frame.data(), 80, 25, {0, 0}, CursorShape::Hidden, out);
    EXPECT_EQ(out, "");
    // A blank's foreground cannot be seen; a full block is a blank on its colour.
    for (std::size_t i = 100; i < 200; ++i) frame[i].attr = 0x1E;
    // The block fills the cell with foreground 1, the same colour as background 1 of the 0x17
    // blank it replaces.
    frame[300] = Cell{0xDB, 0x11};
    writer.frame(frame.data(), 80, 25, {0, 0}, CursorShape::Hidden, out);
    EXPECT_EQ(out, "");
}

TEST(ScreenWriter, OneChangedCellIsOneMoveOneColourOneGlyph) {
    const WriterCaps caps = Caps(DisplayMode::Color, 16);
    ScreenWriter writer(caps);
    std::vector<Cell> frame(80 * 25, Cell{' ', 0x17});
    std::string out;
    writer.frame(frame.data(), 80, 25, {0, 0}, CursorShape::Hidden, out);
    // Row 2, column 10 from zero, hence 3;11 in the move. The background is still blue from the
    // first frame, so just the foreground, 93, is sent before the two UTF-8 bytes of the glyph.
    frame[2 * 80 + 10] = Cell{0x86, 0x1E};  // Ж, yellow on blue
    out.clear();
    writer.frame(frame.data(), 80, 25, {0, 0}, CursorShape::Hidden, out);
    EXPECT_EQ(out, "\x1b[3;11H\x1b[93m\xD0\x96");
}

TEST(ScreenWriter, AWholeScreenOfBlanksIsClearedInTheirColour) {
    const WriterCaps caps = Caps(DisplayMode::Color, 16);
    ScreenWriter writer(caps);
    std::vector<Cell> frame(200 * 60, Cell{' ', 0x17});
    std::string out;
    // The clear fills with the current background, so 44 (blue, the 1 of 0x17) has to come before
    // 2J. Twenty-two bytes then cover 12,000 cells.
    writer.frame(frame.data(), 200, 60, {0, 0}, CursorShape::Hidden, out);
    // The normal style, the blanks' colour, a clear.
    EXPECT_EQ(out, "\x1b[0m\x1b[44m\x1b[H\x1b[2J\x1b[?25l");
    test_support::VtModel vt(200, 60);
    vt.feed(out);
    ExpectShows(vt, frame, 200, 60, caps, "blank screen");
}

TEST(ScreenWriter, ARunOfOneGlyphIsRepeated) {
    WriterCaps caps = Caps(DisplayMode::Color, 16);
    caps.repeat = true;
    ScreenWriter writer(caps);
    std::vector<Cell> frame(80 * 3, Cell{' ', 0x17});
    std::string out;
    writer.frame(frame.data(), 80, 3, {0, 0}, CursorShape::Hidden, out);
    for (int x = 5; x < 45; ++x) frame[std::size_t(80 + x)] = Cell{0xC4, 0x1F};  // ─ x 40
    out.clear();
    writer.frame(frame.data(), 80, 3, {0, 0}, CursorShape::Hidden, out);
    // The first frame's clear left the cursor at the top left, so a line feed and five steps right
    // reach row 1, column 5, one byte shorter than an absolute move. The glyph is sent once and
    // REP adds 39, which makes the 40 cells from 5 to 44.
    EXPECT_EQ(out, "\n\x1b[5C\x1b[97m\xE2\x94\x80\x1b[39b");
}

TEST(ScreenWriter, LeavingGivesTheNormalStyleAndCursorBack) {
    const WriterCaps caps = Caps(DisplayMode::Color, 16);
    // No frame was written before, yet style, shape and visibility are all restored.
    EXPECT_EQ(ScreenWriter(caps).leave(), "\x1b[0m\x1b[0 q\x1b[?25h");
}

}  // namespace
