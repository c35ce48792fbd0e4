// The vocabulary that the system layer hands up to the framework: points,
// screen cells, key codes, events. Plain data, no behaviour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tv {

struct TPoint {
    int X = 0;
    int Y = 0;
    friend constexpr bool operator==(TPoint, TPoint) = default;
    constexpr TPoint operator+(TPoint o) const { return {X + o.X, Y + o.Y}; }
    constexpr TPoint operator-(TPoint o) const { return {X - o.X, Y - o.Y}; }
};

// One screen cell: a CP866 character and a PC attribute byte
// (foreground in the low nibble, background in the high nibble; bit 7 is the
// blink bit, which the terminal shows as a bright background).
struct Cell {
    uint8_t ch = ' ';
    uint8_t attr = 0x07;
    friend constexpr bool operator==(Cell, Cell) = default;
};

enum class DisplayMode { Color, BlackWhite, Monochrome };
enum class CursorShape { Hidden, Underline, Block };

// ---- event classes ---------------------------------------------------------
constexpr uint16_t evNothing = 0x0000;
constexpr uint16_t evMouseDown = 0x0001;
constexpr uint16_t evMouseUp = 0x0002;
constexpr uint16_t evMouseMove = 0x0004;
constexpr uint16_t evMouseAuto = 0x0008;
constexpr uint16_t evMouseWheel = 0x0020;
constexpr uint16_t evMouse = evMouseDown | evMouseUp | evMouseMove | evMouseAuto | evMouseWheel;
constexpr uint16_t evKeyDown = 0x0010;
constexpr uint16_t evKeyboard = evKeyDown;
constexpr uint16_t evPaste = 0x0040;  // text pasted into the terminal, whole: TEvent::paste
constexpr uint16_t evCommand = 0x0100;
constexpr uint16_t evBroadcast = 0x0200;
constexpr uint16_t evMessage = 0xFF00;

// ---- mouse buttons and wheel ----------------------------------------------
constexpr uint8_t mbLeftButton = 0x01;
constexpr uint8_t mbRightButton = 0x02;
constexpr uint8_t mbMiddleButton = 0x04;
constexpr uint8_t mwUp = 0x01;
constexpr uint8_t mwDown = 0x02;

// ---- shift state (controlKeyState) ----------------------------------------
constexpr uint16_t kbRightShift = 0x0001;
constexpr uint16_t kbLeftShift = 0x0002;
constexpr uint16_t kbShift = kbRightShift | kbLeftShift;
constexpr uint16_t kbCtrlShift = 0x0004;
constexpr uint16_t kbAltShift = 0x0008;
constexpr uint16_t kbInsState = 0x0080;

// ---- key codes: scan code in the high byte, character in the low byte -----
constexpr uint16_t kbNoKey = 0x0000;
constexpr uint16_t kbEsc = 0x011B, kbAltSpace = 0x0200, kbCtrlIns = 0x0400, kbShiftIns = 0x0500,
                   kbCtrlDel = 0x0600, kbShiftDel = 0x0700, kbAltBack = 0x0800, kbBack = 0x0E08,
                   kbCtrlBack = 0x0E7F, kbShiftTab = 0x0F00, kbTab = 0x0F09, kbEnter = 0x1C0D,
                   kbCtrlEnter = 0x1C0A;
constexpr uint16_t kbAltQ = 0x1000, kbAltW = 0x1100, kbAltE = 0x1200, kbAltR = 0x1300, kbAltT = 0x1400,
                   kbAltY = 0x1500, kbAltU = 0x1600, kbAltI = 0x1700, kbAltO = 0x1800, kbAltP = 0x1900,
                   kbAltA = 0x1E00, kbAltS = 0x1F00, kbAltD = 0x2000, kbAltF = 0x2100, kbAltG = 0x2200,
                   kbAltH = 0x2300, kbAltJ = 0x2400, kbAltK = 0x2500, kbAltL = 0x2600, kbAltZ = 0x2C00,
                   kbAltX = 0x2D00, kbAltC = 0x2E00, kbAltV = 0x2F00, kbAltB = 0x3000, kbAltN = 0x3100,
                   kbAltM = 0x3200;
constexpr uint16_t kbF1 = 0x3B00, kbF2 = 0x3C00, kbF3 = 0x3D00, kbF4 = 0x3E00, kbF5 = 0x3F00,
                   kbF6 = 0x4000, kbF7 = 0x4100, kbF8 = 0x4200, kbF9 = 0x4300, kbF10 = 0x4400,
                   kbF11 = 0x8500, kbF12 = 0x8600;
constexpr uint16_t kbShiftF1 = 0x5400, kbShiftF2 = 0x5500, kbShiftF3 = 0x5600, kbShiftF4 = 0x5700,
                   kbShiftF5 = 0x5800, kbShiftF6 = 0x5900, kbShiftF7 = 0x5A00, kbShiftF8 = 0x5B00,
                   kbShiftF9 = 0x5C00, kbShiftF10 = 0x5D00;
constexpr uint16_t kbCtrlF1 = 0x5E00, kbCtrlF2 = 0x5F00, kbCtrlF3 = 0x6000, kbCtrlF4 = 0x6100,
                   kbCtrlF5 = 0x6200, kbCtrlF6 = 0x6300, kbCtrlF7 = 0x6400, kbCtrlF8 = 0x6500,
                   kbCtrlF9 = 0x6600, kbCtrlF10 = 0x6700;
constexpr uint16_t kbAltF1 = 0x6800, kbAltF2 = 0x6900, kbAltF3 = 0x6A00, kbAltF4 = 0x6B00,
                   kbAltF5 = 0x6C00, kbAltF6 = 0x6D00, kbAltF7 = 0x6E00, kbAltF8 = 0x6F00,
                   kbAltF9 = 0x7000, kbAltF10 = 0x7100;
constexpr uint16_t kbHome = 0x4700, kbUp = 0x4800, kbPgUp = 0x4900, kbGrayMinus = 0x4A2D,
                   kbLeft = 0x4B00, kbRight = 0x4D00, kbGrayPlus = 0x4E2B, kbEnd = 0x4F00,
                   kbDown = 0x5000, kbPgDn = 0x5100, kbIns = 0x5200, kbDel = 0x5300;
constexpr uint16_t kbCtrlLeft = 0x7300, kbCtrlRight = 0x7400, kbCtrlEnd = 0x7500, kbCtrlPgDn = 0x7600,
                   kbCtrlHome = 0x7700, kbCtrlPgUp = 0x8400;
constexpr uint16_t kbAlt1 = 0x7800, kbAlt2 = 0x7900, kbAlt3 = 0x7A00, kbAlt4 = 0x7B00, kbAlt5 = 0x7C00,
                   kbAlt6 = 0x7D00, kbAlt7 = 0x7E00, kbAlt8 = 0x7F00, kbAlt9 = 0x8000, kbAlt0 = 0x8100,
                   kbAltMinus = 0x8200, kbAltEqual = 0x8300;
// Ctrl+letter: the letter's scan code with the control character.
constexpr uint16_t kbCtrlA = 0x1E01, kbCtrlB = 0x3002, kbCtrlC = 0x2E03, kbCtrlD = 0x2004,
                   kbCtrlE = 0x1205, kbCtrlF = 0x2106, kbCtrlG = 0x2207, kbCtrlH = 0x2308,
                   kbCtrlI = 0x1709, kbCtrlJ = 0x240A, kbCtrlK = 0x250B, kbCtrlL = 0x260C,
                   kbCtrlM = 0x320D, kbCtrlN = 0x310E, kbCtrlO = 0x180F, kbCtrlP = 0x1910,
                   kbCtrlQ = 0x1011, kbCtrlR = 0x1312, kbCtrlS = 0x1F13, kbCtrlT = 0x1414,
                   kbCtrlU = 0x1615, kbCtrlV = 0x2F16, kbCtrlW = 0x1117, kbCtrlX = 0x2D18,
                   kbCtrlY = 0x1519, kbCtrlZ = 0x2C1A;

struct MouseEventType {
    TPoint where;             // screen position, 0-based
    uint8_t buttons = 0;      // mb* bits held (for a release: the buttons still held)
    bool doubleClick = false; // set by the framework, never by a driver
    uint8_t wheel = 0;        // mw* for evMouseWheel
    uint16_t controlKeyState = 0;
};

struct KeyDownEvent {
    uint16_t keyCode = 0;  // scan code << 8 | CP866 character
    uint16_t controlKeyState = 0;
    constexpr uint8_t charCode() const { return uint8_t(keyCode & 0xFF); }
    constexpr uint8_t scanCode() const { return uint8_t(keyCode >> 8); }
};

// A paste arrives as one event, however long: UTF-8, every line end as "\n",
// no control characters but Tab and "\n", possibly characters that code page
// 866 lacks. The bytes belong to the driver that delivered the event and stay
// valid until that driver's next poll(); a view keeps a copy if it needs one.
// The focused view takes it (an input line its first line, an editor all of
// it); every other view ignores it.
struct PasteEvent {
    const char* text = nullptr;
    std::size_t length = 0;
    // Longer than the memory left for it: dropped as it came, no text.
    bool tooLong = false;
    constexpr std::string_view view() const { return {text, length}; }
};

struct MessageEvent {
    uint16_t command = 0;
    void* infoPtr = nullptr;
};

struct TEvent {
    uint16_t what = evNothing;
    MouseEventType mouse{};
    KeyDownEvent keyDown{};
    MessageEvent message{};
    PasteEvent paste{};
};

}  // namespace tv
