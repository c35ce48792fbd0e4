// How single characters and named terminal keys become the framework's
// 16-bit key codes (scan code high, CP866 character low). Pure tables.
#pragma once

#include <cstdint>

#include "tv/system/core/types.h"

namespace tv {

// Keys that terminals send as escape sequences.
enum class TermKey {
    Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    BackTab, KeypadEnter,
};

// xterm modifier parameter (2..8) minus one: bit 0 Shift, bit 1 Alt, bit 2 Ctrl.
constexpr int ModShift = 1, ModAlt = 2, ModCtrl = 4;

uint16_t ShiftStateFor(int modifiers);

// The event of a named key with modifiers; the DOS code where one exists
// (Ctrl-Left, Shift-F4, Alt-F1 ...), otherwise the plain key's code with the
// modifiers in controlKeyState.
KeyDownEvent NamedKeyEvent(TermKey key, int modifiers);

// One byte as typed: printable ASCII with its US-keyboard scan code, the
// control characters as Tab, Enter, Backspace, Esc and Ctrl+letter.
KeyDownEvent AsciiKeyEvent(uint8_t byte);

// A CP866 character that arrived as UTF-8 (0x80 and up): no scan code.
KeyDownEvent Cp866KeyEvent(uint8_t ch);

// The Alt key code of a Latin capital, digit, '-' or '='; 0 for any other
// character.
uint16_t AltCodeOf(uint8_t c);

// A key the terminal reported by its Unicode code point with modifiers
// (kitty's CSI u, xterm's modifyOtherKeys): what the same key gives when it
// arrives as a character, with Shift, Ctrl or Alt applied. kbNoKey for code
// points that are no key of the PC keyboard.
KeyDownEvent CodePointKeyEvent(char32_t cp, int modifiers);

// Alt held with a key that arrived as one character (ESC prefix). Latin
// letters, digits, '-', '=', Space and Backspace have Alt codes; a Cyrillic
// letter takes the code of the Latin letter on its key; anything else is the
// plain key with kbAltShift set.
KeyDownEvent AltKeyEvent(const KeyDownEvent& plain);

}  // namespace tv
