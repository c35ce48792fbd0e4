/*
 * Fills one row of cells for a view and hands them out for writing to the screen. Each write first
 * calls Reach, which only lengthens the vector, so cells already drawn survive and gaps stay
 * blank.
 */
#include "tv/base/draw_buffer.h"

#include <algorithm>

namespace tv {

// Const because Data must be able to grow the mutable vector. Growth can move the cells, so a
// pointer from Data or a reference from operator[] holds only until the next write that reaches
// further.
void TDrawBuffer::Reach(int count) const {
    if (count > int(cells_.size())) cells_.resize(std::size_t(count));
}

const Cell* TDrawBuffer::Data(int count) const {
    Reach(std::max(count, 1));
    return cells_.data();
}

Cell& TDrawBuffer::operator[](int i) {
    Reach(i + 1);
    return cells_[std::size_t(i)];
}

int TDrawBuffer::MoveChar(int indent, uint8_t ch, uint8_t attr, int count) {
    if (indent < 0 || count <= 0) return 0;
    Reach(indent + count);
    std::fill_n(cells_.begin() + indent, count, Cell{ch, attr});
    return count;
}

int TDrawBuffer::MoveStr(int indent, std::string_view cp866, uint8_t attr) {
    if (indent < 0) return 0;
    Reach(indent + int(cp866.size()));
    int n = 0;
    for (char c : cp866) cells_[std::size_t(indent + n++)] = {uint8_t(c), attr};
    return n;
}

// A mark switches the colour and takes no cell: "~F~ile" with attrs 0x0301 gives F attribute 3,
// the other letters 1, and returns 4.
int TDrawBuffer::MoveCStr(int indent, std::string_view cp866, uint16_t attrs) {
    if (indent < 0) return 0;
    Reach(indent + CStrLen(cp866));
    bool high = false;
    int n = 0;
    for (char c : cp866) {
        if (c == '~') {
            high = !high;
            continue;
        }
        cells_[std::size_t(indent + n++)] = {uint8_t(c), uint8_t(high ? attrs >> 8 : attrs & 0xFF)};
    }
    return n;
}

void TDrawBuffer::PutAttribute(int indent, uint8_t attr) {
    if (indent >= 0) (*this)[indent].attr = attr;
}

void TDrawBuffer::PutChar(int indent, uint8_t ch) {
    if (indent >= 0) (*this)[indent].ch = ch;
}

int CStrLen(std::string_view cp866) {
    int n = 0;
    for (char c : cp866)
        if (c != '~') ++n;
    return n;
}

}  // namespace tv
