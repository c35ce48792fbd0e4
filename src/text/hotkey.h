// Case folding and hotkey letters under code page 866. Pure functions; the
// framework calls them wherever it compares characters regardless of case.
#pragma once

#include <array>
#include <cstdint>

namespace text {

// For each Cyrillic capital 0x80-0x9F, the Latin capital on the same key of
// the standard Russian layout, or the capital itself where there is none.
extern const std::array<uint8_t, 32> CyrillicKeys;

uint8_t UpCase866(uint8_t c);
uint8_t HotkeyLetter(uint8_t c);

}  // namespace text
