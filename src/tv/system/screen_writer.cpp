/*
 * Turns a grid of cells into a short run of escape sequences that takes the screen from what it
 * shows to the new frame. frame() clears the screen when its contents are unknown or the size
 * changed, reduces each row to looks, lets writeRow() write those that differ, and places the
 * cursor last. shown_, the cursor position and the current style mirror the terminal, so output
 * that changes them must be recorded there too. After anything else has written to the terminal,
 * invalidate() must come before the next frame().
 */
#include "tv/system/screen_writer.h"

#include <algorithm>
#include <utility>


namespace tv {

namespace {

constexpr uint8_t FullBlock = 0xDB;
constexpr std::string_view SyncBegin = "\x1b[?2026h";
constexpr std::string_view SyncEnd = "\x1b[?2026l";

void AppendNumber(std::string& out, int n) { out += std::to_string(n); }

// CSI n X, with the 1 that every terminal assumes left out.
std::string Csi(int n, char final) {
    std::string s = "\x1b[";
    if (n != 1) AppendNumber(s, n);
    s += final;
    return s;
}

// The terminal counts from 1 and takes a missing number as 1: x 0, y 0 gives ESC [ H, x 0, y 4
// gives ESC [ 5 H, and x 9, y 0 gives ESC [ 1 ; 10 H.
std::string AbsoluteMove(int x, int y) {
    std::string s = "\x1b[";
    if (x > 0 || y > 0) AppendNumber(s, y + 1);
    if (x > 0) {
        s += ';';
        AppendNumber(s, x + 1);
    }
    s += 'H';
    return s;
}

std::string Horizontal(int from, int to) {
    if (from == to) return {};
    if (to > from) return Csi(to - from, 'C');
    return to == from - 1 ? std::string("\b") : Csi(from - to, 'D');
}

// Up to three line feeds are shorter than the sequence, which takes four bytes from a distance of
// 2 on. This counts on a line feed keeping the column, so the terminal's output settings must not
// add a carriage return to it.
std::string Vertical(int from, int to) {
    if (from == to) return {};
    if (to < from) return Csi(from - to, 'A');
    return to - from <= 3 ? std::string(std::size_t(to - from), '\n') : Csi(to - from, 'B');
}

// With fewer than 16 colours the bright ones fall back on the dark ones: foreground 12 becomes 30
// + 4 = 34, but 90 + 4 = 94 where there are 16.
void AddColour(std::vector<int>& params, int colour, int base, int brightBase, int colours) {
    if (colour < 8 || colours < 16)
        params.push_back(base + (colour & 7));
    else
        params.push_back(brightBase + colour - 8);
}

std::string Sgr(const std::vector<int>& params) {
    std::string s = "\x1b[";
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i > 0) s += ';';
        AppendNumber(s, params[i]);
    }
    s += 'm';
    return s;
}

}  // namespace

ScreenWriter::ScreenWriter(WriterCaps caps) : caps_(std::move(caps)) {}

void ScreenWriter::invalidate() {
    // The next frame() clears the screen, which sets the style and position anew, so they need no
    // reset here.
    known_ = false;
    // Whoever had the terminal may have shown the cursor or changed its shape.
    visibilityKnown_ = false;
    // Hidden equals no visible shape, so the next visible cursor sends its shape again.
    shape_ = CursorShape::Hidden;
}

// Reverse or underline can be seen on a space, so such a space is no blank and keeps its
// foreground.
bool ScreenWriter::isBlank(const Look& look) {
    return look.ch == ' ' && !look.style.reverse && !look.style.underline;
}

ScreenWriter::Look ScreenWriter::lookOf(Cell cell) const {
    const ShownCell shown = ShowCell(cell, caps_.mode, caps_.colours);
    // A full block shown as a space is kept as a space, so that it compares equal to other blanks
    // and can be erased like them.
    Look look{shown.glyph == U' ' && cell.ch == FullBlock ? uint8_t(' ') : cell.ch, shown.style};
    // What cannot be seen on a blank: its foreground, and the boldness that
    // only brightens it.
    if (isBlank(look)) {
        look.style.fg = -1;
        look.style.bold = look.style.dim = false;
    }
    return look;
}

// Builds the change of style twice, once from a reset and once from the current style, and appends
// the shorter. From bold to the same colours without bold, ESC [ 22 m is enough; back to the
// normal style from several settings, ESC [ 0 m wins.
void ScreenWriter::setStyle(const CellStyle& target, bool blank, std::string& out) {
    CellStyle want = target;
    if (blank && styleKnown_) {  // the foreground of a blank is whatever is set
        want.fg = style_.fg;
        want.bold = style_.bold;
        want.dim = style_.dim;
    }
    if (styleKnown_ && want == style_) return;

    // From the normal style: everything that is set.
    std::vector<int> fromReset{0};
    if (want.bold) fromReset.push_back(1);
    if (want.dim) fromReset.push_back(2);
    if (want.underline) fromReset.push_back(4);
    if (want.reverse) fromReset.push_back(7);
    if (want.fg >= 0) AddColour(fromReset, want.fg, 30, 90, caps_.colours);
    if (want.bg >= 0) AddColour(fromReset, want.bg, 40, 100, caps_.colours);
    std::string best = Sgr(fromReset);

    // From the current style: only what differs.
    if (styleKnown_) {
        std::vector<int> delta;
        const CellStyle& now = style_;
        // Code 22 ends bold and dim together, so the one still wanted is set again after it.
        if ((now.bold && !want.bold) || (now.dim && !want.dim)) {
            delta.push_back(22);
            if (want.bold) delta.push_back(1);
            if (want.dim) delta.push_back(2);
        } else {
            if (want.bold && !now.bold) delta.push_back(1);
            if (want.dim && !now.dim) delta.push_back(2);
        }
        if (now.underline != want.underline) delta.push_back(want.underline ? 4 : 24);
        if (now.reverse != want.reverse) delta.push_back(want.reverse ? 7 : 27);
        if (now.fg != want.fg) {
            if (want.fg < 0) delta.push_back(39);
            else AddColour(delta, want.fg, 30, 90, caps_.colours);
        }
        if (now.bg != want.bg) {
            if (want.bg < 0) delta.push_back(49);
            else AddColour(delta, want.bg, 40, 100, caps_.colours);
        }
        std::string byDelta = Sgr(delta);
        if (byDelta.size() < best.size()) best = std::move(byDelta);
    }
    out += best;
    // Not target: for a blank, want holds the foreground that the terminal really has, which the
    // next difference is taken from.
    style_ = want;
    styleKnown_ = true;
}

// Compares an absolute move, a carriage return with steps, and steps from the present column; the
// shortest wins. From x 10, y 4 to x 0, y 5 the absolute move takes four bytes, a line feed and a
// carriage return two. A cy_ of -1 means that the row is not known, which leaves only the absolute
// move.
std::string ScreenWriter::moveString(int x, int y) const {
    if (!pendingWrap_ && cx_ == x && cy_ == y) return {};
    std::string best = AbsoluteMove(x, y);
    if (cy_ >= 0) {
        // From a pending wrap only a carriage return moves reliably.
        const std::string down = Vertical(cy_, y);
        std::string viaReturn = down + (x == 0 ? std::string("\r") : "\r" + Csi(x, 'C'));
        if (viaReturn.size() < best.size()) best = std::move(viaReturn);
        if (!pendingWrap_ && cx_ >= 0) {
            std::string direct = down + Horizontal(cx_, x);
            if (direct.size() < best.size()) best = std::move(direct);
        }
    }
    return best;
}

void ScreenWriter::moveTo(int x, int y, std::string& out) {
    out += moveString(x, y);
    cx_ = x;
    cy_ = y;
    pendingWrap_ = false;
}

void ScreenWriter::put(const Look& look, int x, int y, int width, int height, std::string& out) {
    out += caps_.glyphs[look.ch];
    shown_[std::size_t(y) * std::size_t(width) + std::size_t(x)] = look;
    if (x + 1 < width) {
        cx_ = x + 1;
        cy_ = y;
        return;
    }
    // The last column: the cursor waits there for the next glyph to wrap it.
    cx_ = -1;
    // With the row kept, moveString() may still use a carriage return; on the bottom row or
    // without automatic wrap the next move is absolute.
    cy_ = caps_.autoWrap && y + 1 < height ? y : -1;
    pendingWrap_ = caps_.autoWrap;
}

// Goes from left to right up to the last cell that differs from shown_. It saves bytes in three
// ways: erasing a blank tail, writing unchanged cells again in place of a move, and repeating a
// glyph by count.
void ScreenWriter::writeRow(const std::vector<Look>& row, int y, int width, int height, std::string& out) {
    Look* shown = &shown_[std::size_t(y) * std::size_t(width)];
    int last = width - 1;
    while (last >= 0 && row[std::size_t(last)] == shown[last]) --last;
    if (last < 0) return;
    // Without a pending wrap the bottom-right cell would scroll the screen.
    if (!caps_.autoWrap && y == height - 1 && last == width - 1) --last;
    // Where the row's run of identical blanks up to its end begins.
    int blankTail = width;
    if (isBlank(row[std::size_t(width - 1)])) {
        blankTail = width - 1;
        while (blankTail > 0 && row[std::size_t(blankTail - 1)] == row[std::size_t(width - 1)]) --blankTail;
    }

    int x = 0;
    while (x <= last) {
        const Look& look = row[std::size_t(x)];
        if (look == shown[x]) {
            ++x;
            continue;
        }
        const bool blank = isBlank(look);
        // Only a terminal with bce fills erased cells with the current background; elsewhere
        // erasing serves for the default background alone.
        const bool erasable = caps_.eraseLine && (caps_.bce || look.style.bg < 0);
        // The erase sequence takes three bytes, so three blanks or fewer are written as spaces. It
        // reaches beyond last to the row's end, where the row holds the same blank.
        if (x >= blankTail && erasable && last - x + 1 > 3) {
            moveTo(x, y, out);
            setStyle(look.style, true, out);
            out += "\x1b[K";
            std::fill(shown + x, shown + width, look);
            return;
        }
        // Unchanged cells between the cursor and here: written again where
        // that is shorter than moving over them and needs no change of style.
        if (!pendingWrap_ && cy_ == y && cx_ >= 0 && cx_ < x && styleKnown_) {
            std::string gap;
            bool fits = true;
            for (int g = cx_; g < x && fits; ++g) {
                const Look& same = shown[g];
                // A blank between needs only the right background, while a glyph needs the whole
                // style to match.
                fits = isBlank(same) ? same.style.bg == style_.bg && !style_.reverse && !style_.underline
                                     : same.style == style_;
                gap += caps_.glyphs[same.ch];
            }
            if (fits && gap.size() <= moveString(x, y).size()) {
                out += gap;
                // The cursor has now reached x, so moveTo() below adds nothing.
                cx_ = x;
            }
        }
        moveTo(x, y, out);
        setStyle(look.style, blank, out);
        int run = 1;
        while (x + run <= last && row[std::size_t(x + run)] == look) ++run;
        put(look, x, y, width, height, out);
        const std::size_t glyphBytes = caps_.glyphs[look.ch].size();
        const std::string repeat = Csi(run - 1, 'b');
        // The count leaves out the glyph just put: for ten equal one-byte glyphs, ESC [ 9 b takes
        // four bytes in place of nine.
        if (run > 1 && caps_.repeat && repeat.size() < std::size_t(run - 1) * glyphBytes) {
            out += repeat;
            std::fill(shown + x + 1, shown + x + run, look);
            const int end = x + run - 1;  // where the cursor would be after the last copy
            // The same bookkeeping as in put(), since the last copy may also fill the last column;
            // the two must agree.
            if (end + 1 < width) {
                cx_ = end + 1;
                cy_ = y;
            } else {
                cx_ = -1;
                cy_ = caps_.autoWrap && y + 1 < height ? y : -1;
                pendingWrap_ = caps_.autoWrap;
            }
        } else {
            for (int i = 1; i < run; ++i) put(look, x + i, y, width, height, out);
        }
        x += run;
    }
}

void ScreenWriter::frame(const Cell* cells, int width, int height, TPoint cursor, CursorShape shape,
                         std::string& out) {
    std::string body;
    if (!known_ || width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        // Cleared in the normal style: the cells that look like that are done.
        body += "\x1b[0m\x1b[H\x1b[2J";
        style_ = CellStyle{};
        styleKnown_ = true;
        cx_ = cy_ = 0;
        pendingWrap_ = false;
        shown_.assign(std::size_t(width) * std::size_t(height), Look{' ', CellStyle{}});
        known_ = true;
    }
    row_.resize(std::size_t(width));
    for (int y = 0; y < height; ++y) {
        const Cell* line = cells + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; ++x) row_[std::size_t(x)] = lookOf(line[x]);
        writeRow(row_, y, width, height, body);
    }

    // A cursor outside the frame is treated as hidden, so moveTo() gets only positions on the
    // screen.
    const bool visible = shape != CursorShape::Hidden && cursor.X >= 0 && cursor.Y >= 0 && cursor.X < width &&
                         cursor.Y < height;
    if (visible) {
        // Comes after the rows, because writing them moves the cursor; if it already stands there,
        // nothing is added.
        moveTo(cursor.X, cursor.Y, body);
        if (shape != shape_) {
            body += shape == CursorShape::Block ? caps_.blockCursor : caps_.underlineCursor;
            shape_ = shape;
        }
        if (!cursorVisible_ || !visibilityKnown_) body += caps_.showCursor;
    } else if (cursorVisible_ || !visibilityKnown_) {
        body += caps_.hideCursor;
    }
    cursorVisible_ = visible;
    visibilityKnown_ = true;
    // An unchanged frame sends nothing, not even the synchronizing pair, which would otherwise go
    // out around an empty body.
    if (body.empty()) return;
    // Between the two sequences the terminal holds back its display, so that no half-drawn frame
    // is seen.
    if (caps_.synchronized) out += SyncBegin;
    out += body;
    if (caps_.synchronized) out += SyncEnd;
}

// Changes the terminal's style and cursor without recording it, so invalidate() is needed before
// another frame().
std::string ScreenWriter::leave() const {
    std::string s = "\x1b[0m";
    s += caps_.normalCursor;
    s += caps_.showCursor;
    return s;
}

}  // namespace tv
