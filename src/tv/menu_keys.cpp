#include "tv/menu_keys.h"

#include "text/hotkey.h"
#include "tv/system/types.h"

namespace tv {
namespace {

// The letters on scan codes 0x10-0x32 and the Alt digits of 0x78-0x83.
// (Sized: the gaps are NUL characters.)
constexpr char AltLettersText[] = "QWERTYUIOP\0\0\0\0ASDFGHJKL\0\0\0\0\0ZXCVBNM";
constexpr std::string_view AltLetters(AltLettersText, sizeof AltLettersText - 1);
constexpr std::string_view AltDigits = "1234567890-=";
constexpr uint8_t FirstLetterScan = 0x10, FirstDigitScan = 0x78;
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
    uint8_t scan = uint8_t(keyCode >> 8);
    if (scan >= FirstLetterScan && scan < FirstLetterScan + AltLetters.size())
        return uint8_t(AltLetters[scan - FirstLetterScan]);
    if (scan >= FirstDigitScan && scan < FirstDigitScan + AltDigits.size())
        return uint8_t(AltDigits[scan - FirstDigitScan]);
    return 0;
}

uint16_t GetAltCode(uint8_t ch) {
    if (ch == 0) return 0;
    uint8_t c = text::HotkeyLetter(ch);
    if (c == AltSpaceChar) return kbAltSpace;
    if (c == 0) return 0;
    if (auto i = AltLetters.find(char(c)); i != std::string_view::npos)
        return uint16_t((FirstLetterScan + i) << 8);
    if (auto i = AltDigits.find(char(c)); i != std::string_view::npos)
        return uint16_t((FirstDigitScan + i) << 8);
    return 0;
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
