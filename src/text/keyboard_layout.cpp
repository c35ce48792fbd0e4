#include "text/keyboard_layout.h"

#include <array>
#include <utility>

#include "text/hotkey.h"

namespace text {

namespace {

// The Cyrillic letters that lie on punctuation keys of the Latin layout (Ё
// too, but folded text has Е in its place).
constexpr std::array<std::pair<uint8_t, char>, 6> PunctuationKeys = {
    {{0x81, ','}, {0x86, ';'}, {0x95, '['}, {0x9A, ']'}, {0x9D, '\''}, {0x9E, '.'}}};

uint8_t OnOtherLayout(uint8_t c) {
    if (c >= 0x80 && c <= 0x9F) {
        for (const auto& [cyrillic, key] : PunctuationKeys)
            if (cyrillic == c) return uint8_t(key);
        return CyrillicKeys[c - 0x80];
    }
    if (c >= 'A' && c <= 'Z') {
        for (std::size_t i = 0; i < CyrillicKeys.size(); ++i)
            if (CyrillicKeys[i] == c) return uint8_t(0x80 + i);
    }
    for (const auto& [cyrillic, key] : PunctuationKeys)
        if (uint8_t(key) == c) return cyrillic;
    return c;
}

}  // namespace

std::string OtherLayout866(std::string_view folded) {
    std::string other(folded);
    for (char& c : other) c = char(OnOtherLayout(uint8_t(c)));
    return other;
}

}  // namespace text
