// A small model of an ANSI terminal with pending wrap (am + xenl), for
// checking what the screen writer sends: UTF-8 glyphs, CUP, CUU/CUD/CUF/CUB,
// CR, LF, BS, EL with the current background, REP, SGR, ED 2, cursor
// visibility and shape. Anything else fails the test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "text/cp866.h"
#include "tv/system/core/attribute_style.h"

namespace test_support {

// Bytes go in through feed, which updates the cursor, the current style and the cell grid for
// tests to read back. This state carries over between calls, but an escape sequence has to be
// complete within one call, because the parse position is local to feed.
class VtModel {
public:
    struct Shown {
        char32_t glyph = U' ';
        tv::CellStyle style;
    };

    VtModel(int width, int height) : width_(width), height_(height), cells_(std::size_t(width * height)) {}

    void feed(std::string_view bytes) {
        std::size_t i = 0;
        while (i < bytes.size()) {
            const unsigned char b = static_cast<unsigned char>(bytes[i]);
            if (b == 0x1b) {
                i = escape(bytes, i);
            } else if (b == '\r') {
                // Clearing pending_ cancels a wrap that is still due: after a glyph in the last
                // column, CR returns to the start of the same row.
                x_ = 0, pending_ = false, ++i;
            } else if (b == '\n') {
                // A failed ASSERT returns from feed, dropping the remaining bytes. The column is
                // kept, since LF alone does not go back to the left edge.
                ASSERT_LT(y_ + 1, height_) << "LF on the last row scrolls";
                ++y_, pending_ = false, ++i;
            } else if (b == '\b') {
                if (x_ > 0) --x_;
                pending_ = false, ++i;
            } else if (b < 0x20) {
                FAIL() << "control byte " << int(b);
            } else {
                // This branch has no increment of its own; DecodeUtf8 has to move i past the
                // character or the loop would not end.
                const char32_t cp = text::DecodeUtf8(bytes, i);
                print(cp);
            }
        }
    }

    const Shown& at(int x, int y) const { return cells_[std::size_t(y * width_ + x)]; }
    int cursorX() const { return x_; }
    int cursorY() const { return y_; }
    bool cursorVisible() const { return cursorVisible_; }
    int cursorShape() const { return cursorShape_; }

private:
    // The wrap is delayed. On 80 columns a glyph at x 79 leaves x_ at 79 and sets pending_; the
    // next glyph then lands at x 0 one row down. A cursor move in between clears pending_, so no
    // wrap happens.
    void print(char32_t cp) {
        if (pending_) {
            ASSERT_LT(y_ + 1, height_) << "a wrap on the last row scrolls";
            x_ = 0, ++y_, pending_ = false;
        }
        cells_[std::size_t(y_ * width_ + x_)] = {cp, style_};
        last_ = cp;
        if (x_ + 1 < width_) ++x_;
        else pending_ = true;
    }

    // Takes the index of the ESC byte and returns the index just past the final byte, where feed
    // goes on.
    std::size_t escape(std::string_view s, std::size_t i) {
        EXPECT_LT(i + 1, s.size());
        EXPECT_EQ(s[i + 1], '[') << "only CSI sequences";
        i += 2;
        bool privateMode = false;
        if (i < s.size() && s[i] == '?') privateMode = true, ++i;
        std::vector<int> params;
        // -1 marks an omitted parameter, kept apart from an explicit 0: "[;5H" gives {-1, 5},
        // which is row 1, column 5.
        int n = -1;
        while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';')) {
            if (s[i] == ';') {
                params.push_back(n), n = -1;
            } else {
                n = (n < 0 ? 0 : n * 10) + (s[i] - '0');
            }
            ++i;
        }
        // Pushed even when no digits were read, so params[0] exists for the code below.
        params.push_back(n);
        std::string intermediate;
        while (i < s.size() && s[i] == ' ') intermediate += s[i++];
        EXPECT_LT(i, s.size());
        const char final = s[i++];
        // An omitted count means 1, so a bare "[C" moves one column and "[5C" moves five.
        const int p0 = params[0] < 0 ? 1 : params[0];
        if (privateMode) {
            if (params[0] == 25) cursorVisible_ = final == 'h';
            else EXPECT_EQ(params[0], 2026) << "private mode";
            return i;
        }
        if (intermediate == " ") {
            EXPECT_EQ(final, 'q');
            cursorShape_ = params[0] < 0 ? 0 : params[0];
            return i;
        }
        switch (final) {
        case 'H':
            // CUP is one-based and the model zero-based: "[5;10H" gives y_ 4 and x_ 9.
            y_ = (params[0] < 0 ? 1 : params[0]) - 1;
            x_ = (params.size() > 1 && params[1] > 0 ? params[1] : 1) - 1;
            pending_ = false;
            break;
        case 'A': y_ = std::max(0, y_ - p0), pending_ = false; break;
        case 'B': y_ = std::min(height_ - 1, y_ + p0), pending_ = false; break;
        case 'C': x_ = std::min(width_ - 1, x_ + p0), pending_ = false; break;
        case 'D': x_ = std::max(0, x_ - p0), pending_ = false; break;
        case 'K':
            EXPECT_LE(params[0], 0);
            // Erasing leaves the cursor and pending_ as they are.
            for (int x = x_; x < width_; ++x) cells_[std::size_t(y_ * width_ + x)] = {U' ', blankStyle()};
            break;
        case 'J':
            EXPECT_EQ(params[0], 2);
            for (auto& c : cells_) c = {U' ', blankStyle()};
            break;
        case 'b':
            // Repeats go through print, so they wrap and set pending_ just like glyphs that were
            // sent.
            for (int k = 0; k < p0; ++k) print(last_);
            break;
        case 'm': sgr(params); break;
        default: ADD_FAILURE() << "unexpected CSI final " << final;
        }
        return i;
    }

    // Erased cells take over the background alone; bold, underline, reverse and the foreground
    // fall back to their defaults.
    tv::CellStyle blankStyle() const {
        tv::CellStyle s;
        s.bg = style_.bg;
        return s;
    }

    // Codes add to style_ from left to right. An omitted parameter arrives as -1 and resets like
    // 0. For {1, 38, 5, 200} the result is bold with foreground 200.
    void sgr(const std::vector<int>& params) {
        for (std::size_t i = 0; i < params.size(); ++i) {
            const int p = params[i];
            if ((p == 38 || p == 48) && i + 2 < params.size() && params[i + 1] == 5) {  // 256-colour form
                (p == 38 ? style_.fg : style_.bg) = params[i + 2];
                // Skips the 5 and the colour index, which would otherwise be read as codes of
                // their own.
                i += 2;
            } else if (p <= 0) style_ = {};
            else if (p == 1) style_.bold = true;
            else if (p == 2) style_.dim = true;
            else if (p == 4) style_.underline = true;
            else if (p == 7) style_.reverse = true;
            else if (p == 22) style_.bold = style_.dim = false;
            else if (p == 24) style_.underline = false;
            else if (p == 27) style_.reverse = false;
            else if (p >= 30 && p <= 37) style_.fg = p - 30;
            else if (p == 39) style_.fg = -1;
            else if (p >= 40 && p <= 47) style_.bg = p - 40;
            else if (p == 49) style_.bg = -1;
            else if (p >= 90 && p <= 97) style_.fg = p - 90 + 8;
            else if (p >= 100 && p <= 107) style_.bg = p - 100 + 8;
            else ADD_FAILURE() << "SGR " << p;
        }
    }

    int width_, height_;
    std::vector<Shown> cells_;
    int x_ = 0, y_ = 0;
    bool pending_ = false;
    tv::CellStyle style_;
    char32_t last_ = U' ';
    bool cursorVisible_ = true;
    int cursorShape_ = 0;
};

}  // namespace test_support
