/*
 * Fills a row of character and attribute cells, checking each index against the buffer's bounds. A
 * negative indent writes nothing at all; the part that would reach into the row isn't drawn
 * either.
 */
#include "tv/draw_buffer.h"

namespace tv {

int TDrawBuffer::MoveChar(int indent, uint8_t ch, uint8_t attr, int count) {
    int n = 0;
    for (int i = indent; n < count && i >= 0 && i < MaxViewWidth; ++i, ++n) cells_[std::size_t(i)] = {ch, attr};
    return n;
}

int TDrawBuffer::MoveStr(int indent, std::string_view cp866, uint8_t attr) {
    int n = 0;
    for (char c : cp866) {
        int i = indent + n;
        if (i < 0 || i >= MaxViewWidth) break;
        cells_[std::size_t(i)] = {uint8_t(c), attr};
        ++n;
    }
    return n;
}

// The marks switch between the two attributes and don't advance n, so the text after them closes
// up. "~Д~а" fills two cells, the first with the high byte's attribute, and returns 2.
int TDrawBuffer::MoveCStr(int indent, std::string_view cp866, uint16_t attrs) {
    bool high = false;
    int n = 0;
    for (char c : cp866) {
        if (c == '~') {
            high = !high;
            continue;
        }
        int i = indent + n;
        if (i < 0 || i >= MaxViewWidth) break;
        cells_[std::size_t(i)] = {uint8_t(c), uint8_t(high ? attrs >> 8 : attrs & 0xFF)};
        ++n;
    }
    return n;
}

void TDrawBuffer::PutAttribute(int indent, uint8_t attr) {
    if (indent >= 0 && indent < MaxViewWidth) cells_[std::size_t(indent)].attr = attr;
}

void TDrawBuffer::PutChar(int indent, uint8_t ch) {
    if (indent >= 0 && indent < MaxViewWidth) cells_[std::size_t(indent)].ch = ch;
}

// Counts as MoveCStr advances, so "~Д~а" gives 2.
int CStrLen(std::string_view cp866) {
    int n = 0;
    for (char c : cp866)
        if (c != '~') ++n;
    return n;
}

}  // namespace tv
