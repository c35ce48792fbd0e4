/*
 * Turns a byte, a code point or a named key, with its modifiers, into a key code and a shift state
 * by table lookup. Named keys have a table of their own. AsciiKeyEvent reads the tables for single
 * bytes, and CodePointKeyEvent builds on it: it maps its code point to a CP866 byte first, then
 * adds the modifiers. Alt comes last, in AltKeyEvent, which takes a finished event and swaps its
 * code where an Alt code exists. No state is kept between calls.
 */
#include "tv/system/core/key_map.h"

#include <array>

#include "text/cp866.h"
#include "text/hotkey.h"

namespace tv {

namespace {

// US keyboard scan codes of the printable ASCII characters 0x20-0x7E.
constexpr std::array<uint8_t, 95> AsciiScanCodes = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28,  //   ! " # $ % & '
    0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  // ( ) * + , - . /
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,  // 0 1 2 3 4 5 6 7
    0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,  // 8 9 : ; < = > ?
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // @ A B C D E F G
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // H I J K L M N O
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // P Q R S T U V W
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,  // X Y Z [ \ ] ^ _
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // ` a b c d e f g
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // h i j k l m n o
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // p q r s t u v w
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,        // x y z { | } ~
};

// 'a' has scan code 0x1E and character 0x61, which makes 0x1E61. With ch left at 0 the key has no
// character.
constexpr uint16_t Code(uint8_t scan, uint8_t ch = 0) { return uint16_t(scan << 8 | ch); }

// A 0 sends NamedKeyEvent on to the next column, ending at plain, so plain must be set in each
// row.
struct NamedKeyCodes {
    uint16_t plain, shift, ctrl, alt;  // 0: none of its own
};

// Indexed by TermKey.
constexpr std::array<NamedKeyCodes, 24> NamedKeys = {{
    {kbUp, 0, 0, 0},
    {kbDown, 0, 0, 0},
    {kbLeft, 0, kbCtrlLeft, 0},
    {kbRight, 0, kbCtrlRight, 0},
    {kbHome, 0, kbCtrlHome, 0},
    {kbEnd, 0, kbCtrlEnd, 0},
    {kbPgUp, 0, kbCtrlPgUp, 0},
    {kbPgDn, 0, kbCtrlPgDn, 0},
    {kbIns, kbShiftIns, kbCtrlIns, 0},
    {kbDel, kbShiftDel, kbCtrlDel, 0},
    {kbF1, kbShiftF1, kbCtrlF1, kbAltF1},
    {kbF2, kbShiftF2, kbCtrlF2, kbAltF2},
    {kbF3, kbShiftF3, kbCtrlF3, kbAltF3},
    {kbF4, kbShiftF4, kbCtrlF4, kbAltF4},
    {kbF5, kbShiftF5, kbCtrlF5, kbAltF5},
    {kbF6, kbShiftF6, kbCtrlF6, kbAltF6},
    {kbF7, kbShiftF7, kbCtrlF7, kbAltF7},
    {kbF8, kbShiftF8, kbCtrlF8, kbAltF8},
    {kbF9, kbShiftF9, kbCtrlF9, kbAltF9},
    {kbF10, kbShiftF10, kbCtrlF10, kbAltF10},
    {kbF11, 0, 0, 0},
    {kbF12, 0, 0, 0},
    {kbShiftTab, kbShiftTab, 0, 0},
    {kbEnter, 0, kbCtrlEnter, 0},
}};

// Control characters 0x00-0x1F as the PC keyboard gives them.
constexpr std::array<uint16_t, 32> ControlCodes = {
    Code(0x03), kbCtrlA, kbCtrlB, kbCtrlC, kbCtrlD, kbCtrlE, kbCtrlF, kbCtrlG,
    kbCtrlBack, kbTab, kbCtrlJ, kbCtrlK, kbCtrlL, kbEnter, kbCtrlN, kbCtrlO,
    kbCtrlP, kbCtrlQ, kbCtrlR, kbCtrlS, kbCtrlT, kbCtrlU, kbCtrlV, kbCtrlW,
    kbCtrlX, kbCtrlY, kbCtrlZ, kbEsc, Code(0x2B, 0x1C), Code(0x1B, 0x1D), Code(0x07, 0x1E),
    Code(0x0C, 0x1F),
};

constexpr std::array<uint16_t, 10> AltDigits = {kbAlt0, kbAlt1, kbAlt2, kbAlt3, kbAlt4,
                                                kbAlt5, kbAlt6, kbAlt7, kbAlt8, kbAlt9};

}  // namespace

// 'A' is entry 0x21 of AsciiScanCodes, 0x1E, and gives 0x1E00. Lower-case letters give 0, so
// AltKeyEvent passes its character through HotkeyLetter first.
uint16_t AltCodeOf(uint8_t c) {
    if (c >= 'A' && c <= 'Z') return Code(AsciiScanCodes[c - 0x20]);
    if (c >= '0' && c <= '9') return AltDigits[c - '0'];
    if (c == '-') return kbAltMinus;
    if (c == '=') return kbAltEqual;
    return 0;
}

uint16_t ShiftStateFor(int modifiers) {
    uint16_t state = 0;
    if (modifiers & ModShift) state |= kbShift;
    if (modifiers & ModAlt) state |= kbAltShift;
    if (modifiers & ModCtrl) state |= kbCtrlShift;
    return state;
}

KeyDownEvent NamedKeyEvent(TermKey key, int modifiers) {
    const NamedKeyCodes& k = NamedKeys[std::size_t(key)];
    uint16_t code = 0;
    // The PC keyboard's own precedence: Alt over Ctrl over Shift.
    if (modifiers & ModAlt) code = k.alt;
    // Each step runs only while no code is found: Alt-Shift-F11 meets 0 in both columns and ends
    // as kbF11, with both modifiers still in the state.
    if (!code && (modifiers & ModCtrl)) code = k.ctrl;
    if (!code && (modifiers & ModShift)) code = k.shift;
    if (!code) code = k.plain;
    return {code, ShiftStateFor(modifiers)};
}

KeyDownEvent AsciiKeyEvent(uint8_t byte) {
    if (byte < 0x20) {
        // These bytes are also Ctrl-I, Ctrl-M and Ctrl-[, but count as keys of their own and carry
        // no Ctrl. 0x08 does carry it, as kbCtrlBack.
        const bool plainKey = byte == 0x09 || byte == 0x0D || byte == 0x1B;
        return {ControlCodes[byte], plainKey ? uint16_t(0) : kbCtrlShift};
    }
    if (byte == 0x7F) return {kbBack, 0};
    if (byte < 0x7F) {
        // Only capitals imply Shift: 'A' gives 0x1E41 with kbShift, while '!' gives 0x0221 with an
        // empty state.
        uint16_t state = (byte >= 'A' && byte <= 'Z') ? kbShift : 0;
        return {Code(AsciiScanCodes[byte - 0x20], byte), state};
    }
    return Cp866KeyEvent(byte);
}

KeyDownEvent Cp866KeyEvent(uint8_t ch) { return {ch, 0}; }

KeyDownEvent AltKeyEvent(const KeyDownEvent& plain) {
    const uint16_t state = uint16_t(plain.controlKeyState | kbAltShift);
    const uint8_t ch = plain.charCode();
    if (plain.keyCode == kbBack) return {kbAltBack, state};
    if (ch == ' ') return {kbAltSpace, state};
    if (plain.scanCode() != 0 && ch >= 0x20 && ch < 0x7F) {
        // 'x' becomes 'X' and then 0x2D00. '!' has no Alt code, so it falls through to the last
        // return and keeps 0x0221 with kbAltShift added.
        if (uint16_t code = AltCodeOf(text::HotkeyLetter(ch))) return {code, state};
    }
    if (plain.scanCode() == 0 && ch >= 0x80) {
        const uint8_t latin = text::HotkeyLetter(ch);
        // The range check lets a character with no Latin letter keep its own code instead of
        // taking the 0 of AltCodeOf.
        if (latin >= 'A' && latin <= 'Z') return {AltCodeOf(latin), state};
    }
    return {plain.keyCode, state};
}

KeyDownEvent CodePointKeyEvent(char32_t cp, int modifiers) {
    const bool shift = modifiers & ModShift, ctrl = modifiers & ModCtrl, alt = modifiers & ModAlt;
    KeyDownEvent key;
    switch (cp) {
        case 0x1B: return {kbEsc, ShiftStateFor(modifiers)};
        case 0x0D: return NamedKeyEvent(TermKey::KeypadEnter, modifiers);  // Enter and Ctrl-Enter
        // With Shift the state is kbShift alone, even if Ctrl or Alt is held too; without it, both
        // stay in the state.
        case 0x09: return shift ? KeyDownEvent{kbShiftTab, kbShift} : KeyDownEvent{kbTab, ShiftStateFor(modifiers)};
        case 0x08:
        case 0x7F:
            key = ctrl ? AsciiKeyEvent(0x08) : AsciiKeyEvent(0x7F);
            key.controlKeyState = uint16_t(key.controlKeyState | ShiftStateFor(modifiers & ModShift));  // Alt-Shift-BkSp redoes
            return alt ? AltKeyEvent(key) : key;
        default: break;
    }
    int ch = cp < 0x80 ? int(cp) : text::UnicodeToCp866(cp);
    // Refuses control codes and negative results, and also a non-ASCII code point whose mapping
    // lands in ASCII: it must not pass for a key that was not pressed.
    if (ch < 0x20 || (cp >= 0x80 && ch < 0x80)) return {};
    if (shift) ch = text::UpCase866(uint8_t(ch));
    if (ctrl) {
        // Ctrl with a letter of either layout is that Latin letter's control character.
        const uint8_t latin = text::HotkeyLetter(uint8_t(ch));
        if (latin < 'A' || latin > 'Z') return {};
        // 'C' becomes byte 3, hence kbCtrlC. 'I' becomes byte 9, which AsciiKeyEvent takes for a
        // plain Tab; the line after this branch puts Ctrl back into its state.
        key = AsciiKeyEvent(uint8_t(latin - 'A' + 1));
    } else {
        key = AsciiKeyEvent(uint8_t(ch));
    }
    // Alt is left out here because AltKeyEvent must change the code as well as the state.
    key.controlKeyState = uint16_t(key.controlKeyState | ShiftStateFor(modifiers & (ModShift | ModCtrl)));
    return alt ? AltKeyEvent(key) : key;
}

}  // namespace tv
