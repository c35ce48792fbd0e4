// One row of cells that a view fills and then writes with WriteLine/WriteBuf.
// It grows to whatever the view writes, so that a view of any width draws
// whole; cells never written are blank (a default Cell).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tv/system/core/types.h"

namespace tv {

class TDrawBuffer {
public:
    // Each returns the number of cells written; nothing is written left of 0.
    int MoveChar(int indent, uint8_t ch, uint8_t attr, int count);
    int MoveStr(int indent, std::string_view cp866, uint8_t attr);
    // Text with ~hotkey~ marks: attrs low byte for normal text, high byte for
    // the highlighted part; the marks themselves are not shown.
    int MoveCStr(int indent, std::string_view cp866, uint16_t attrs);
    void PutAttribute(int indent, uint8_t attr);
    void PutChar(int indent, uint8_t ch);

    // At least `count` cells (a row, or several rows one after another).
    const Cell* Data(int count) const;
    Cell& operator[](int i);  // i >= 0

private:
    // Cells [0, count) exist afterwards.
    void Reach(int count) const;
    mutable std::vector<Cell> cells_;  // growing adds only blanks
};

// Width of a ~marked~ text on screen (the marks take no cells).
int CStrLen(std::string_view cp866);

}  // namespace tv
