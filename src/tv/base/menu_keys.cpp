#include "tv/base/menu_keys.h"

#include "text/hotkey.h"
#include "tv/system/core/key_map.h"
#include "tv/system/core/types.h"

namespace tv {
namespace {

// Every character that has an Alt key code.
constexpr std::string_view AltCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-=";
constexpr uint8_t AltSpaceChar = 0xF0;

}  // namespace

uint8_t HotKey(std::string_view cp866) {
    auto mark = cp866.find('~');
    if (mark == std::string_view::npos || mark + 1 >= cp866.size()) return 0;
    return text::HotkeyLetter(uint8_t(cp866[mark + 1]));
}

uint8_t GetAltChar(uint16_t keyCode) {
    if (keyCode == kbAltSpace) return AltSpaceChar;
    if ((keyCode & 0xFF) != 0) return 0;
    for (char c : AltCharacters)
        if (AltCodeOf(uint8_t(c)) == keyCode) return uint8_t(c);
    return 0;
}

uint16_t GetAltCode(uint8_t ch) {
    if (ch == 0) return 0;
    const uint8_t c = text::HotkeyLetter(ch);
    return c == AltSpaceChar ? kbAltSpace : AltCodeOf(c);
}

uint8_t GetCtrlChar(uint16_t keyCode) {
    uint8_t ch = uint8_t(keyCode & 0xFF);
    if (ch < 1 || ch > 26) return 0;
    // Tab, Enter and Backspace carry control characters too, under their own
    // scan codes: only the letter's own key counts.
    uint8_t letter = uint8_t('A' + ch - 1);
    return (GetAltCode(letter) >> 8) == (keyCode >> 8) ? letter : 0;
}

}  // namespace tv
