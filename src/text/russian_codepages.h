// The other code pages that Russian texts are kept in: the character of
// each byte of their upper half (the lower half is ASCII in all of them).
// CP1251's one unused byte, 0x98, stands for U+0098, so that every byte of
// every page has a character and comes back as itself.
#pragma once

#include <array>

namespace text {

using UpperHalf = std::array<char32_t, 128>;

extern const UpperHalf Koi8rUpperHalf;
extern const UpperHalf Cp1251UpperHalf;
extern const UpperHalf Iso88595UpperHalf;

}  // namespace text
