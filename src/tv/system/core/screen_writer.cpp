/*
 * Draws frames of cells by sending a terminal only what differs from what it already shows, in the
 * shortest form found. The constructor works out the look of each attribute; frame() turns cells
 * into looks and hands the changed rows to writeRow(), which moves, sets the style and writes
 * glyphs. The writer keeps its own picture of the terminal: the looks shown, the cursor position,
 * a pending wrap and the current style. Each byte sent must be matched there, and all output must
 * reach the terminal in order. After anything else has written to it, invalidate() must come
 * before the next frame().
 */
#include "tv/system/core/screen_writer.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>


namespace tv {

namespace {

constexpr uint8_t FullBlock = 0xDB;
// Private mode 2026, synchronized output: a terminal that knows it holds back the display until
// the end mark, so a frame is not seen half drawn.
constexpr std::string_view SyncBegin = "\x1b[?2026h";
constexpr std::string_view SyncEnd = "\x1b[?2026l";

// A control sequence built without allocating: moves and SGRs are short.
class Seq {
public:
    Seq& add(char c) {
        if (len_ < sizeof data_) data_[len_++] = c;
        return *this;
    }
    Seq& add(std::string_view s) {
        for (char c : s) add(c);
        return *this;
    }
    Seq& number(int n) {
        // The longest 32-bit value, -2147483648, takes 11 characters, so to_chars has room for any
        // int and its error code needs no check.
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        return add(std::string_view(digits, std::size_t(end - digits)));
    }
    std::size_t size() const { return len_; }
    // Points into this object's own buffer, so it must be used before the Seq goes away.
    std::string_view view() const { return {data_, len_}; }

private:
    char data_[64];
    std::size_t len_ = 0;
};

// CSI n X, with the 1 that every terminal assumes left out.
Seq& Csi(Seq& s, int n, char final) {
    s.add("\x1b[");
    if (n != 1) s.number(n);
    return s.add(final);
}

// Positions are 0-based here and 1-based in the sequence; what is left out counts as 1. (0, 0)
// gives ESC [ H, (0, 4) gives ESC [ 5 H and (9, 0) gives ESC [ 1 ; 10 H.
Seq AbsoluteMove(int x, int y) {
    Seq s;
    s.add("\x1b[");
    if (x > 0 || y > 0) s.number(y + 1);
    if (x > 0) s.add(';').number(x + 1);
    s.add('H');
    return s;
}

void Horizontal(Seq& s, int from, int to) {
    if (from == to) return;
    if (to > from) Csi(s, to - from, 'C');
    else if (to == from - 1) s.add('\b');
    else Csi(s, from - to, 'D');
}

// Up to three rows down, line feeds are shorter than the four bytes of ESC [ 3 B. This counts on a
// line feed keeping the column, so the output must not be translated to CR LF on its way.
void Vertical(Seq& s, int from, int to) {
    if (from == to) return;
    if (to < from) Csi(s, from - to, 'A');
    else if (to - from <= 3) for (int i = from; i < to; ++i) s.add('\n');
    else Csi(s, to - from, 'B');
}

// At most reset, four attributes and two colours.
struct SgrParams {
    // The longest list from a reset has seven entries. A delta has at most six, as 22 is followed
    // by only one of bold and dim.
    int values[8];
    std::size_t count = 0;
    void push_back(int v) { values[count++] = v; }
};

// Colour 12 as a foreground is 90 + 12 - 8 = 94 with 16 colours or more. With 8 it loses its
// brightness: 30 + (12 & 7) = 34.
void AddColour(SgrParams& params, int colour, int base, int brightBase, int colours) {
    if (colour < 8 || colours < 16)
        params.push_back(base + (colour & 7));
    else
        params.push_back(brightBase + colour - 8);
}

Seq Sgr(const SgrParams& params) {
    Seq s;
    s.add("\x1b[");
    for (std::size_t i = 0; i < params.count; ++i) {
        if (i > 0) s.add(';');
        s.number(params.values[i]);
    }
    s.add('m');
    return s;
}

}  // namespace

ScreenWriter::ScreenWriter(WriterCaps caps) : caps_(std::move(caps)) {
    // How each attribute looks, worked out once: a frame has many cells.
    for (int attr = 0; attr < 256; ++attr) {
        // 'A' stands in for every glyph but the full block, whose look ShowCell may turn into a
        // blank.
        styles_[std::size_t(attr)] = ShowCell(Cell{'A', uint8_t(attr)}, caps_.mode, caps_.colours).style;
        const ShownCell block = ShowCell(Cell{FullBlock, uint8_t(attr)}, caps_.mode, caps_.colours);
        // A full block shown as a space is stored as one, so it counts as a blank and can be
        // erased or cleared like any other.
        fullBlocks_[std::size_t(attr)] = {block.glyph == U' ' ? uint8_t(' ') : FullBlock, block.style};
    }
}

void ScreenWriter::invalidate() {
    known_ = false;
    // Whoever had the terminal may have shown the cursor or changed its shape.
    visibilityKnown_ = false;
    // A visible cursor never has the shape Hidden, so the next frame that shows one sends its
    // shape again.
    shape_ = CursorShape::Hidden;
}

// Reverse would show the foreground and underline would draw a line, so a space with either is not
// blank.
bool ScreenWriter::isBlank(const Look& look) {
    return look.ch == ' ' && !look.style.reverse && !look.style.underline;
}

ScreenWriter::Look ScreenWriter::lookOf(Cell cell) const {
    Look look = cell.ch == FullBlock ? fullBlocks_[cell.attr] : Look{cell.ch, styles_[cell.attr]};
    // What cannot be seen on a blank: its foreground, and the boldness that
    // only brightens it.
    if (isBlank(look)) {
        // One common value makes blanks that look the same compare equal: spaces with foreground 7
        // and 14 on the same background are one look, and changing between them sends nothing.
        look.style.fg = -1;
        look.style.bold = look.style.dim = false;
    }
    return look;
}

// Builds the change twice, from a reset and as a difference from the current style, and sends the
// shorter. With 16 colours, going from bold 7 on 1 to bold 3 on 1 takes ESC [ 33 m, five bytes,
// against twelve for ESC [ 0;1;33;41 m.
void ScreenWriter::setStyle(const CellStyle& target, bool blank, std::string& out) {
    CellStyle want = target;
    if (blank && styleKnown_) {  // the foreground of a blank is whatever is set
        want.fg = style_.fg;
        want.bold = style_.bold;
        want.dim = style_.dim;
    }
    if (styleKnown_ && want == style_) return;

    // From the normal style: everything that is set.
    SgrParams fromReset;
    fromReset.push_back(0);
    if (want.bold) fromReset.push_back(1);
    if (want.dim) fromReset.push_back(2);
    if (want.underline) fromReset.push_back(4);
    if (want.reverse) fromReset.push_back(7);
    if (want.fg >= 0) AddColour(fromReset, want.fg, 30, 90, caps_.colours);
    if (want.bg >= 0) AddColour(fromReset, want.bg, 40, 100, caps_.colours);
    Seq best = Sgr(fromReset);

    // From the current style: only what differs.
    if (styleKnown_) {
        SgrParams delta;
        const CellStyle& now = style_;
        if ((now.bold && !want.bold) || (now.dim && !want.dim)) {
            // 22 ends both bold and dim, so the one that is still wanted has to be set again: from
            // bold and dim to dim alone is 22;2.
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
            // A negative colour is the terminal's default, which has its own codes: 39 for the
            // foreground, 49 for the background.
            if (want.fg < 0) delta.push_back(39);
            else AddColour(delta, want.fg, 30, 90, caps_.colours);
        }
        if (now.bg != want.bg) {
            if (want.bg < 0) delta.push_back(49);
            else AddColour(delta, want.bg, 40, 100, caps_.colours);
        }
        const Seq byDelta = Sgr(delta);
        if (byDelta.size() < best.size()) best = byDelta;
    }
    out.append(best.view());
    style_ = want;
    styleKnown_ = true;
}

// Returns the length of the shortest move found, and appends it if `out` is given; writeRow()
// passes null to learn the cost only. The remembered position is left alone, which is moveTo()'s
// task. A cx_ or cy_ of -1 means unknown: without the row only the absolute move is possible,
// without the column also the one by carriage return.
std::size_t ScreenWriter::moveString(int x, int y, std::string* out) const {
    if (!pendingWrap_ && cx_ == x && cy_ == y) return 0;
    Seq best = AbsoluteMove(x, y);
    if (cy_ >= 0) {
        // From a pending wrap only a carriage return moves reliably.
        Seq viaReturn;
        Vertical(viaReturn, cy_, y);
        viaReturn.add('\r');
        if (x > 0) Csi(viaReturn, x, 'C');
        // From (40, 5) to (0, 6) this wins: line feed and carriage return are two bytes, against
        // four for ESC [ 7 H.
        if (viaReturn.size() < best.size()) best = viaReturn;
        if (!pendingWrap_ && cx_ >= 0) {
            Seq direct;
            Vertical(direct, cy_, y);
            Horizontal(direct, cx_, x);
            if (direct.size() < best.size()) best = direct;
        }
    }
    if (out != nullptr) out->append(best.view());
    return best.size();
}

void ScreenWriter::moveTo(int x, int y, std::string& out) {
    moveString(x, y, &out);
    cx_ = x;
    cy_ = y;
    pendingWrap_ = false;
}

// Sends no style and no move, so moveTo() and setStyle() must have run first. It records the glyph
// as shown and where the cursor is left.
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
    // On the bottom row, or without automatic wrapping, the row counts as unknown too, which
    // forces the next move to be absolute.
    cy_ = caps_.autoWrap && y + 1 < height ? y : -1;
    pendingWrap_ = caps_.autoWrap;
}

void ScreenWriter::writeRow(const std::vector<Look>& row, int y, int width, int height, std::string& out) {
    Look* shown = &shown_[std::size_t(y) * std::size_t(width)];
    // Cells after the last difference are shown already, so the work ends there.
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
        // Without bce an erase leaves the default background, so only blanks on that background
        // may be erased.
        const bool erasable = caps_.eraseLine && (caps_.bce || look.style.bg < 0);
        // ESC [ K is three bytes, so erasing pays from four cells on.
        if (x >= blankTail && erasable && last - x + 1 > 3) {
            moveTo(x, y, out);
            setStyle(look.style, true, out);
            out += "\x1b[K";
            // The erase reaches the end of the row, past `last`, and leaves the cursor at x, where
            // moveTo() put it.
            std::fill(shown + x, shown + width, look);
            return;
        }
        // Unchanged cells between the cursor and here: written again where
        // that is shorter than moving over them and needs no change of style.
        if (!pendingWrap_ && cy_ == y && cx_ >= 0 && cx_ < x && styleKnown_) {
            std::size_t gapBytes = 0;
            bool fits = true;
            for (int g = cx_; g < x && fits; ++g) {
                const Look& same = shown[g];
                // A blank's stored foreground is always -1 and would not match the current style,
                // so only what shows on a blank is compared.
                fits = isBlank(same) ? same.style.bg == style_.bg && !style_.reverse && !style_.underline
                                     : same.style == style_;
                gapBytes += caps_.glyphs[same.ch].size();
            }
            // A tie goes to rewriting. Three one-byte glyphs cost less than the four bytes of ESC
            // [ 3 C; five cost more than ESC [ 5 C.
            if (fits && gapBytes <= moveString(x, y, nullptr)) {
                for (int g = cx_; g < x; ++g) out += caps_.glyphs[shown[g].ch];
                // The cursor is now at x, so the moveTo() below sends nothing.
                cx_ = x;
            }
        }
        moveTo(x, y, out);
        setStyle(look.style, blank, out);
        int run = 1;
        while (x + run <= last && row[std::size_t(x + run)] == look) ++run;
        put(look, x, y, width, height, out);
        const std::size_t glyphBytes = caps_.glyphs[look.ch].size();
        Seq repeat;
        // CSI n b repeats the glyph just written, so nothing may be sent between put() and this.
        // For three copies of a three-byte glyph it takes four bytes in place of the six for the
        // other two.
        if (run > 1 && caps_.repeat) Csi(repeat, run - 1, 'b');
        if (repeat.size() > 0 && repeat.size() < std::size_t(run - 1) * glyphBytes) {
            out.append(repeat.view());
            std::fill(shown + x + 1, shown + x + run, look);
            const int end = x + run - 1;  // where the cursor would be after the last copy
            // The copies bypassed put(), so the cursor is recorded here by the same rules as
            // there.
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

// Picks the background that clearing the screen should leave. If 1200 of 2000 cells are blanks on
// colour 1 and 300 on colour 7, it is 1, and those 1200 need no more output. On a tie the lowest
// colour wins. Where erasing ignores the background, or outside colour mode, it stays the default.
ScreenWriter::Look ScreenWriter::ClearingLook(const Cell* cells, std::size_t count) const {
    Look normal{' ', CellStyle{}};
    if (!caps_.bce || caps_.mode != DisplayMode::Color) return normal;
    std::array<std::size_t, 16> blanks{};
    for (std::size_t i = 0; i < count; ++i) {
        const Look look = lookOf(cells[i]);
        if (isBlank(look) && look.style.bg >= 0 && look.style.bg < 16) ++blanks[std::size_t(look.style.bg)];
    }
    const auto most = std::max_element(blanks.begin(), blanks.end());
    if (*most == 0) return normal;
    normal.style.bg = int(most - blanks.begin());
    return normal;
}

// `cells` holds width * height cells, row after row. The bytes are appended to `out`, and from
// then on count as shown.
void ScreenWriter::frame(const Cell* cells, int width, int height, TPoint cursor, CursorShape shape,
                         std::string& out) {
    std::string body;
    if (!known_ || width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        // Cleared in the normal style, or where erasing takes the current
        // background in the background most blanks have: the cells that look
        // like that are done.
        const Look cleared = ClearingLook(cells, std::size_t(width) * std::size_t(height));
        body += "\x1b[0m";
        style_ = CellStyle{};
        styleKnown_ = true;
        // Must come before the clear, which fills the screen with the background set at that
        // moment.
        setStyle(cleared.style, true, body);
        body += "\x1b[H\x1b[2J";
        cx_ = cy_ = 0;
        pendingWrap_ = false;
        shown_.assign(std::size_t(width) * std::size_t(height), cleared);
        // Otherwise rows equal to the last frame's would be skipped below, though the clear has
        // just wiped them.
        lastCells_.clear();
        known_ = true;
    }
    row_.resize(std::size_t(width));
    const std::size_t total = std::size_t(width) * std::size_t(height);
    const bool compareCells = lastCells_.size() == total;
    for (int y = 0; y < height; ++y) {
        const Cell* line = cells + std::size_t(y) * std::size_t(width);
        // A row of the very same cells as last time is shown already.
        if (compareCells && std::equal(line, line + width, lastCells_.data() + std::size_t(y) * std::size_t(width))) continue;
        for (int x = 0; x < width; ++x) row_[std::size_t(x)] = lookOf(line[x]);
        writeRow(row_, y, width, height, body);
    }
    lastCells_.assign(cells, cells + total);

    const bool visible = shape != CursorShape::Hidden && cursor.X >= 0 && cursor.Y >= 0 && cursor.X < width &&
                         cursor.Y < height;
    if (visible) {
        // Done after the rows, since drawing them moves the cursor.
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
    // An unchanged frame sends nothing, not even the synchronization marks.
    if (body.empty()) return;
    if (caps_.synchronized) out += SyncBegin;
    out += body;
    if (caps_.synchronized) out += SyncEnd;
}

// Only returns the bytes; the remembered style and cursor stay as they were. To draw again after
// sending them, call invalidate() first.
std::string ScreenWriter::leave() const {
    std::string s = "\x1b[0m";
    s += caps_.normalCursor;
    s += caps_.showCursor;
    return s;
}

}  // namespace tv
