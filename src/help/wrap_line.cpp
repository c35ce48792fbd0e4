#include "help/wrap_line.h"

#include <algorithm>

namespace help {

LineCut CutLine(std::string_view text, int offset, bool wraps, int width) {
    const int length = int(text.size());
    const int window = std::min(length - offset, LineWindow);
    int n = window;
    for (int i = 0; i < window; ++i) {
        if (text[std::size_t(offset + i)] == '\r') {
            n = i + 1;
            break;
        }
    }
    // A line is cut only when its text, less a closing CR, does not fit.
    // Counting the CR would cut a line one short of the width behind the
    // next break: the line would show its CR and swallow an empty line.
    const int textLength = text[std::size_t(offset + n - 1)] == '\r' ? n - 1 : n;
    // No line shows more than MaxLineLength characters, so a wider view
    // still wraps within them rather than hiding the character behind them.
    width = std::min(width, MaxLineLength);
    if (wraps && textLength >= width && offset + width < length) {
        n = width;
        for (int p = offset + width; p > offset; --p) {
            if (IsBreakChar(text[std::size_t(p)])) {
                n = p - offset + 1;
                break;
            }
        }
    } else if (textLength > MaxLineLength) {
        // A run without a CR that the line can't show goes on in the next.
        n = MaxLineLength;
    }
    const int shown = text[std::size_t(offset + n - 1)] == '\r' ? n - 1 : n;
    return {n, std::min(shown, MaxLineLength)};
}

std::string WrapLine(std::string_view text, int& offset, bool wraps, int16_t width) {
    LineCut cut = CutLine(text, offset, wraps, width < 1 ? 1 : width);
    std::string line(text.substr(std::size_t(offset), std::size_t(cut.Length)));
    offset += cut.Consumed;
    return line;
}

}  // namespace help
