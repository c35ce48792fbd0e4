// One row of cells that a view fills and then writes with WriteLine/WriteBuf.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "tv/system/types.h"

namespace tv {

constexpr int MaxViewWidth = 1024;

class TDrawBuffer {
public:
    // Each returns the number of cells written; writes stop at the buffer's end.
    int MoveChar(int indent, uint8_t ch, uint8_t attr, int count);
    int MoveStr(int indent, std::string_view cp866, uint8_t attr);
    // Text with ~hotkey~ marks: attrs low byte for normal text, high byte for
    // the highlighted part; the marks themselves are not shown.
    int MoveCStr(int indent, std::string_view cp866, uint16_t attrs);
    void PutAttribute(int indent, uint8_t attr);
    void PutChar(int indent, uint8_t ch);

    const Cell* Data() const { return cells_.data(); }
    Cell& operator[](int i) { return cells_[std::size_t(i)]; }
    const Cell& operator[](int i) const { return cells_[std::size_t(i)]; }

private:
    std::array<Cell, MaxViewWidth> cells_{};
};

// Width of a ~marked~ text on screen (the marks take no cells).
int CStrLen(std::string_view cp866);

}  // namespace tv
