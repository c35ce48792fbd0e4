// Cutting one screen line out of a paragraph's text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace help {

// A line holds at most this many characters; the search for its end looks at
// one byte more, so that a CR right behind them still ends the line.
constexpr int MaxLineLength = 255;
constexpr int LineWindow = 256;

constexpr bool IsBreakChar(char c) { return c == ' ' || c == '\r' || c == '\n'; }

struct LineCut {
    int Consumed = 0;  // bytes the line takes from the paragraph, its final CR included
    int Length = 0;    // bytes of it that are the line's text
};

// The line starting at offset (0 <= offset < text.size()) at the given width
// (at least 1). A line's text never holds more than MaxLineLength characters:
// a wrapping paragraph wraps within them at any width, and a longer run
// without a CR goes on in the next line. Only the break character behind
// MaxLineLength characters can belong to a line without showing.
LineCut CutLine(std::string_view text, int offset, bool wraps, int width);

// The next line of a paragraph; advances offset behind it. A width below 1
// counts as 1.
std::string WrapLine(std::string_view text, int& offset, bool wraps, int16_t width);

}  // namespace help
