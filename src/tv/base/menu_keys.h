// Hotkeys of ~marked~ texts and the letters behind Alt and Ctrl key codes.
// Every comparison goes through text::HotkeyLetter, so a Cyrillic hotkey
// answers to the Latin letter on its key.
#pragma once

#include <cstdint>
#include <string_view>

namespace tv {

// The character after the first '~' of a text, folded by HotkeyLetter; 0
// when the text has no mark.
uint8_t HotKey(std::string_view cp866);

// The Latin letter or digit of an Alt key code (kbAltA gives 'A'); Alt+Space
// gives 240, the hotkey of the first menu title; 0 for any other key.
uint8_t GetAltChar(uint16_t keyCode);

// The Alt key code of a hotkey character (through HotkeyLetter); 0 when it
// has none.
uint16_t GetAltCode(uint8_t ch);

// The letter of a Ctrl+letter key code ('A' for kbCtrlA); 0 otherwise.
uint8_t GetCtrlChar(uint16_t keyCode);

}  // namespace tv
