/*
 * Folds text byte for byte for searching, and tells which bytes belong to words.
 */
#include "text/search_fold.h"

#include "text/hotkey.h"

namespace text {

namespace {

constexpr uint8_t CapitalYo = 0xF0, CapitalYe = 0x85, NoBreakSpace = 0xFF;

}  // namespace

uint8_t SearchFold866(uint8_t c) {
    const uint8_t up = UpCase866(c);
    // Tested after UpCase866, so the folding rests on the capital form alone.
    if (up == CapitalYo) return CapitalYe;
    if (up == NoBreakSpace) return ' ';
    return up;
}

std::string SearchFolded(std::string_view cp866) {
    std::string folded(cp866);
    for (char& c : folded) c = char(SearchFold866(uint8_t(c)));
    return folded;
}

bool IsWordChar866(uint8_t c) {
    // The gap from 0xB0 to 0xDF leaves out the box-drawing characters.
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x80 && c <= 0xAF) ||
           (c >= 0xE0 && c <= 0xF1);
}

}  // namespace text
