// Turns frames of cells into the bytes that bring a terminal from what it
// shows to the new frame: only the cells that look different, the shortest
// cursor moves, one combined SGR sequence per visible change of style, the
// glyphs in the terminal's character set, erase-to-end-of-line and repeat
// where the terminal has them. Pure: no terminal, no I/O; the terminal
// driver writes what it produces.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tv/system/core/attribute_style.h"
#include "tv/system/core/types.h"

namespace tv {

struct WriterCaps {
    DisplayMode mode = DisplayMode::Color;
    int colours = 16;             // 16 or 8 as drawn (0: no colour sequences)
    bool eraseLine = true;        // EL
    bool bce = true;              // erasing fills with the current background
    bool repeat = false;          // REP: repeat the last glyph
    bool autoWrap = true;         // am + xenl: the last column leaves the cursor pending there
    bool synchronized = false;    // bracket each frame in mode 2026
    std::string hideCursor = "\x1b[?25l";
    std::string showCursor = "\x1b[?25h";
    std::string underlineCursor;  // DECSCUSR forms where the terminal has them, else empty
    std::string blockCursor;
    std::string normalCursor;     // the terminal's own cursor shape again
    // The bytes of each CP866 character's glyph in the terminal's codeset
    // (TerminalCharset).
    std::array<std::string, 256> glyphs;
};

class ScreenWriter {
public:
    explicit ScreenWriter(WriterCaps caps);

    // The terminal shows something unknown (first frame, a resize, back from
    // a child program): the next frame is written whole, after clearing.
    void invalidate();

    // Appends to out what brings the terminal to the frame (width x height
    // cells, row-major) with the cursor at `cursor` in `shape`. A frame that
    // looks like the last one, with the same cursor, appends nothing.
    void frame(const Cell* cells, int width, int height, TPoint cursor, CursorShape shape, std::string& out);

    // Bytes that leave the terminal's screen as the program found it: the
    // normal style, the cursor visible in its usual shape.
    std::string leave() const;

private:
    // What a cell looks like: its CP866 character (a full block already
    // turned into a blank) and its style, a blank's invisible foreground
    // left out.
    struct Look {
        uint8_t ch = 0;
        CellStyle style;
        friend bool operator==(const Look&, const Look&) = default;
    };
    Look lookOf(Cell cell) const;
    Look ClearingLook(const Cell* cells, std::size_t count) const;  // what a full repaint clears to
    static bool isBlank(const Look& look);

    void writeRow(const std::vector<Look>& row, int y, int width, int height, std::string& out);
    // The shortest way there from the cursor: its length, appended to out
    // unless out is null.
    std::size_t moveString(int x, int y, std::string* out) const;
    void moveTo(int x, int y, std::string& out);
    void setStyle(const CellStyle& style, bool blank, std::string& out);
    void put(const Look& look, int x, int y, int width, int height, std::string& out);

    WriterCaps caps_;
    std::array<CellStyle, 256> styles_;  // by attribute
    std::array<Look, 256> fullBlocks_;   // a full block by attribute: a blank where colour allows
    int width_ = 0, height_ = 0;
    bool known_ = false;             // whether shown_ is what the terminal has
    std::vector<Look> shown_;
    std::vector<Look> row_;          // the row being written, kept for its storage
    std::vector<Cell> lastCells_;    // the last frame as given, to pass over rows that stayed
    // The terminal's cursor and style as the bytes written so far left them.
    int cx_ = -1, cy_ = -1;          // -1: unknown (pending wrap counts as unknown)
    bool pendingWrap_ = false;       // the last column was just written
    CellStyle style_;
    bool styleKnown_ = false;
    bool cursorVisible_ = true;
    bool visibilityKnown_ = false;
    CursorShape shape_ = CursorShape::Hidden;
};

}  // namespace tv
