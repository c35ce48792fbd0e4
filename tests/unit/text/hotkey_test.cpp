#include "text/hotkey.h"

#include <gtest/gtest.h>

#include <array>

namespace text {
namespace {

// Upper case of every byte, written out range by range from the code page.
std::array<uint8_t, 256> ExpectedUpCase() {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = uint8_t(c);
    for (int c = 'a'; c <= 'z'; ++c) t[c] = uint8_t(c - 'a' + 'A');
    for (int c = 0; c < 16; ++c) t[0xA0 + c] = uint8_t(0x80 + c);  // а-п
    for (int c = 0; c < 16; ++c) t[0xE0 + c] = uint8_t(0x90 + c);  // р-я
    t[0xF1] = 0xF0;                                                 // ё
    return t;
}

// The Latin letter on the key of each Cyrillic capital А..Я of the Russian
// layout; 0 where the key has none.
constexpr char LatinOnKey[33] = "F\0DULT\0PBQRKVYJGHCNEA\0WXIO\0SM\0\0Z";

TEST(UpCase866, EveryByte) {
    const std::array<uint8_t, 256> expected = ExpectedUpCase();
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(UpCase866(uint8_t(c)), expected[c]) << std::hex << c;
        EXPECT_EQ(UpCase866(UpCase866(uint8_t(c))), UpCase866(uint8_t(c))) << std::hex << c;
    }
}

TEST(HotkeyLetter, EveryByte) {
    const std::array<uint8_t, 256> up = ExpectedUpCase();
    for (int c = 0; c < 256; ++c) {
        uint8_t expected = up[c];
        if (expected >= 0x80 && expected <= 0x9F) {
            const char latin = LatinOnKey[expected - 0x80];
            if (latin) expected = uint8_t(latin);
        }
        EXPECT_EQ(HotkeyLetter(uint8_t(c)), expected) << std::hex << c;
    }
}

TEST(HotkeyLetter, NamedCases) {
    EXPECT_EQ(HotkeyLetter(0xAA), 'R');  // к
    EXPECT_EQ(HotkeyLetter(0x8A), 'R');  // К
    EXPECT_EQ(HotkeyLetter(0xE4), 'A');  // ф
    EXPECT_EQ(HotkeyLetter('r'), 'R');
    EXPECT_EQ(HotkeyLetter('7'), '7');
    EXPECT_EQ(HotkeyLetter(0xA6), 0x86);  // ж -> Ж
    EXPECT_EQ(HotkeyLetter(0xF1), 0xF0);  // ё -> Ё
}

}  // namespace
}  // namespace text
