// What real terminals send, recorded from them (rxvt-unicode 9.30, st 0.9
// and xterm 379 with the keypad transmit mode on, kitty 0.26 under Xvfb,
// keys sent with xdotool; the Linux console from its terminfo entry), and
// what each must decode to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "event_text.h"
#include "tv/system/core/input_decoder.h"

namespace tv {
namespace {

using testing::Key;

// One recorded key: the bytes a terminal sent, and the key code and shift state they must give.
// The terminal and key names serve only the failure message. The bytes are a borrowed C string, so
// they cannot hold a zero byte and must outlive the row.
struct Row {
    const char* terminal;
    const char* key;
    const char* bytes;
    uint16_t code;
    uint16_t state;
};

// Decodes each row twice, in one piece and byte by byte, because a read from a terminal may end
// anywhere inside a sequence. The events are compared as text, so an extra event would show up as
// well as a wrong one.
void ExpectRows(const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        // Whole, and split after every byte: the same single key.
        std::vector<std::size_t> everyByte;
        // The cuts are the inner positions 1 to size - 1. "\x1b[25~" has five bytes and gets four
        // cuts, while a single byte gets none and is simply decoded the same way twice.
        for (std::size_t i = 1; i < std::string_view(r.bytes).size(); ++i) everyByte.push_back(i);
        for (const auto& cuts : {std::vector<std::size_t>{}, everyByte}) {
            EXPECT_EQ(testing::DecodeInPieces(r.bytes, cuts), Key(r.code, r.state))
                << r.terminal << " " << r.key << ": " << testing::Hex(r.bytes);
        }
    }
}

constexpr uint16_t Alt = kbAltShift, Ctrl = kbCtrlShift, Shift = kbShift;

TEST(TerminalKeys, RxvtUnicode) {
    // Here the last byte carries the modifier: "~" for none, "^" for Ctrl, "$" for Shift and "@"
    // for both, while one more ESC in front means Alt. Shifted function keys have numbers of their
    // own, so 25 is Shift-F3 and "\x1b[25^" is Ctrl-Shift-F3. That gives the Ctrl code, with both
    // modifiers in the state. For the cursor keys, lower-case letters carry the modifier instead:
    // "[a" is Shift-Up and "Od" is Ctrl-Left.
    ExpectRows({
        {"urxvt", "Alt-F1", "\x1b\x1b[11~", kbAltF1, Alt},
        {"urxvt", "Alt-F3", "\x1b\x1b[13~", kbAltF3, Alt},
        {"urxvt", "Shift-F3", "\x1b[25~", kbShiftF3, Shift},
        {"urxvt", "Shift-F4", "\x1b[26~", kbShiftF4, Shift},
        {"urxvt", "Shift-F7", "\x1b[31~", kbShiftF7, Shift},
        {"urxvt", "Ctrl-F5", "\x1b[15^", kbCtrlF5, Ctrl},
        {"urxvt", "Ctrl-Shift-F3", "\x1b[25^", kbCtrlF3, Ctrl | Shift},
        {"urxvt", "Ctrl-PgDn", "\x1b[6^", kbCtrlPgDn, Ctrl},
        {"urxvt", "Ctrl-Home", "\x1b[7^", kbCtrlHome, Ctrl},
        {"urxvt", "Shift-Del", "\x1b[3$", kbShiftDel, Shift},
        {"urxvt", "Ctrl-Shift-End", "\x1b[8@", kbCtrlEnd, Ctrl | Shift},
        {"urxvt", "Alt-Up", "\x1b\x1b[A", kbUp, Alt},
        {"urxvt", "Ctrl-Left", "\x1bOd", kbCtrlLeft, Ctrl},
        {"urxvt", "Shift-Up", "\x1b[a", kbUp, Shift},
        {"urxvt", "Shift-Tab", "\x1b[Z", kbShiftTab, 0},
        {"urxvt", "Alt-X", "\x1bx", kbAltX, Alt},
        {"urxvt", "Alt-ф", "\x1b\xd1\x84", kbAltA, Alt},
    });
}

TEST(TerminalKeys, LinuxConsole) {
    // The console doubles the bracket for F1 to F5, so the second "[" must not be taken for the
    // end of the sequence. ESC and Tab mean Shift-Tab, not Alt with Tab. The state of Shift-Tab is
    // 0 because the code itself already says Shift.
    ExpectRows({
        {"linux", "F1", "\x1b[[A", kbF1, 0},
        {"linux", "F5", "\x1b[[E", kbF5, 0},
        {"linux", "Shift-F3", "\x1b[25~", kbShiftF3, Shift},
        {"linux", "Shift-F10", "\x1b[34~", kbShiftF10, Shift},
        {"linux", "Shift-Tab", "\x1b\t", kbShiftTab, 0},
        {"linux", "Home", "\x1b[1~", kbHome, 0},
        {"linux", "End", "\x1b[4~", kbEnd, 0},
        {"linux", "Alt-F1 (ESC-prefixed)", "\x1b\x1b[[A", kbAltF1, Alt},
    });
}

TEST(TerminalKeys, Kitty) {
    // The parameter after the semicolon is 1 plus the modifier bits: 1 for Shift, 2 for Alt, 4 for
    // Ctrl. So 3 is Alt and 6 is Ctrl with Shift. In 131 the bits are 130, which is 128 for Num
    // Lock plus 2 for Alt, and the lock must be ignored. The number before "u" is a Unicode code
    // point: 1092 is ф, whose key carries the Latin A. A second code point after a colon changes
    // nothing. The form that begins with 27 puts the modifier before the character, so 13 there is
    // Enter.
    ExpectRows({
        {"kitty", "Alt-ф", "\x1b[1092;3u", kbAltA, Alt},
        {"kitty", "Alt-Ф", "\x1b[1060;3u", kbAltA, Alt},
        {"kitty", "Alt-ж (no Latin letter)", "\x1b[1078;3u", 0xA6, Alt},
        {"kitty", "Alt-x", "\x1b[120;3u", kbAltX, Alt},
        {"kitty", "Ctrl-ч", "\x1b[1095;5u", kbCtrlX, Ctrl},
        {"kitty", "Shift-я", "\x1b[1103;2u", 0x9F, Shift},
        {"kitty", "Ctrl-Enter", "\x1b[13;5u", kbCtrlEnter, Ctrl},
        {"kitty", "Esc", "\x1b[27u", kbEsc, 0},
        {"kitty", "Alt-Backspace", "\x1b[127;3u", kbAltBack, Alt},
        {"kitty", "Alt-Shift-Backspace (the editor's redo)", "\x1b[127;4u", kbAltBack, uint16_t(Alt | Shift)},
        {"kitty", "Ctrl-Shift-Z (redo too)", "\x1b[122;6u", kbCtrlZ, uint16_t(Ctrl | Shift)},
        {"kitty", "Alt-F1", "\x1b[1;3P", kbAltF1, Alt},
        {"kitty", "Shift-F4", "\x1b[1;2S", kbShiftF4, Shift},
        {"kitty", "Ctrl-F5", "\x1b[15;5~", kbCtrlF5, Ctrl},
        {"kitty", "Alt-Up", "\x1b[1;3A", kbUp, Alt},
        {"kitty", "with Num Lock", "\x1b[1092;131u", kbAltA, Alt},
        {"kitty", "alternate keys", "\x1b[1092:1060;3u", kbAltA, Alt},
        {"xterm", "modifyOtherKeys Ctrl-Enter", "\x1b[27;5;13~", kbCtrlEnter, Ctrl},
    });
    // Keys of its own private range (keypad, media keys) are no PC key.
    EXPECT_EQ(testing::DecodeInPieces("\x1b[57399uq", {}), Key(0x1071));
}

TEST(TerminalKeys, St) {
    // These modifiers come as a parameter, not as an ESC in front. The Alt-F3 row matters most:
    // "\x1b[1;3R" has the shape of a cursor position report for row 1, column 3, and must still be
    // read as the key.
    ExpectRows({
        {"st", "Alt-F1", "\x1b[1;3P", kbAltF1, Alt},
        {"st", "Shift-F1", "\x1b[1;2P", kbShiftF1, Shift},
        {"st", "Alt-F3", "\x1b[1;3R", kbAltF3, Alt},
        {"st", "Ctrl-PgDn", "\x1b[6;5~", kbCtrlPgDn, Ctrl},
        {"st", "Ctrl-Del", "\x1b[3;5~", kbCtrlDel, Ctrl},
        {"st", "Shift-Del", "\x1b[3;2~", kbShiftDel, Shift},
        {"st", "Home", "\x1b[1~", kbHome, 0},
    });
}

// The keypad's keys with Num Lock off, after smkx has put the keypad in
// application mode. With Num Lock on all three send plain digits.
TEST(TerminalKeys, ApplicationKeypad) {
    // In application mode the letters p to y after ESC O stand for the digits 0 to 9, so "x" is 8,
    // which is Up, and "r" is 2, Down. Plus, minus and Enter map to grey or ordinary key codes,
    // while "*" and "/" are expected as the ordinary typed characters. The st rows mix both
    // styles, and xterm sends the normal cursor sequences, so none of the forms may depend on
    // knowing the terminal.
    ExpectRows({
        {"urxvt", "KP_Up", "\x1bOx", kbUp, 0},
        {"urxvt", "KP_Down", "\x1bOr", kbDown, 0},
        {"urxvt", "KP_Left", "\x1bOt", kbLeft, 0},
        {"urxvt", "KP_Right", "\x1bOv", kbRight, 0},
        {"urxvt", "KP_Home", "\x1bOw", kbHome, 0},
        {"urxvt", "KP_End", "\x1bOq", kbEnd, 0},
        {"urxvt", "KP_Prior", "\x1bOy", kbPgUp, 0},
        {"urxvt", "KP_Next", "\x1bOs", kbPgDn, 0},
        {"urxvt", "KP_Insert", "\x1bOp", kbIns, 0},
        {"urxvt", "KP_Delete", "\x1bOn", kbDel, 0},
        {"urxvt", "KP_Enter", "\x1bOM", kbEnter, 0},
        {"urxvt", "KP_Add", "\x1bOk", kbGrayPlus, 0},
        {"urxvt", "KP_Subtract", "\x1bOm", kbGrayMinus, 0},
        {"urxvt", "KP_Multiply", "\x1bOj", AsciiKeyEvent('*').keyCode, 0},
        {"urxvt", "KP_Divide", "\x1bOo", AsciiKeyEvent('/').keyCode, 0},
        {"urxvt", "KP_4 (Num Lock on)", "4", AsciiKeyEvent('4').keyCode, 0},
        {"st", "KP_Up", "\x1bOx", kbUp, 0},
        {"st", "KP_Down", "\x1bOr", kbDown, 0},
        {"st", "KP_Left", "\x1bOt", kbLeft, 0},
        {"st", "KP_Right", "\x1bOv", kbRight, 0},
        {"st", "KP_Home", "\x1b[1~", kbHome, 0},
        {"st", "KP_End", "\x1b[4~", kbEnd, 0},
        {"st", "KP_Prior", "\x1b[5~", kbPgUp, 0},
        {"st", "KP_Next", "\x1b[6~", kbPgDn, 0},
        {"st", "KP_Insert", "\x1b[2~", kbIns, 0},
        {"st", "KP_Delete", "\x1b[3~", kbDel, 0},
        {"st", "KP_Enter", "\r", kbEnter, 0},
        {"xterm", "KP_Up", "\x1bOA", kbUp, 0},
        {"xterm", "KP_Home", "\x1bOH", kbHome, 0},
        {"xterm", "KP_End", "\x1bOF", kbEnd, 0},
        {"xterm", "KP_Prior", "\x1b[5~", kbPgUp, 0},
        {"xterm", "KP_Insert", "\x1b[2~", kbIns, 0},
        {"xterm", "KP_Enter", "\x1bOM", kbEnter, 0},
        {"xterm", "KP_Add", "\x1bOk", kbGrayPlus, 0},
    });
    // KP_Begin, the 5 without Num Lock, is no key.
    for (const char* begin : {"\x1bOu", "\x1b[E", "\x1bOE"})
        EXPECT_EQ(testing::DecodeInPieces(std::string(begin) + "q", {}), Key(0x1071)) << testing::Hex(begin);
}

// Every function and cursor key in its ESC-prefixed Alt form, as rxvt sends
// them: the Alt code where the PC keyboard has one, else the key with Alt.
TEST(TerminalKeys, EscPrefixedAltOfEveryFunctionAndCursorKey) {
    // Holds the sequence without its extra ESC, and the code expected once that is added. F1 to
    // F10 change to an Alt code; F11, F12 and the cursor and editing keys keep their plain code,
    // and Alt shows only in the state.
    const struct {
        const char* bytes;
        uint16_t alt;
    } keys[] = {
        {"\x1bOP", kbAltF1}, {"\x1b[12~", kbAltF2}, {"\x1bOR", kbAltF3}, {"\x1b[14~", kbAltF4},
        {"\x1b[15~", kbAltF5}, {"\x1b[17~", kbAltF6}, {"\x1b[18~", kbAltF7}, {"\x1b[19~", kbAltF8},
        {"\x1b[20~", kbAltF9}, {"\x1b[21~", kbAltF10}, {"\x1b[23~", kbF11}, {"\x1b[24~", kbF12},
        {"\x1b[A", kbUp}, {"\x1b[B", kbDown}, {"\x1b[C", kbRight}, {"\x1b[D", kbLeft},
        {"\x1bOA", kbUp}, {"\x1b[7~", kbHome}, {"\x1b[8~", kbEnd}, {"\x1b[2~", kbIns},
        {"\x1b[3~", kbDel}, {"\x1b[5~", kbPgUp}, {"\x1b[6~", kbPgDn},
    };
    std::vector<Row> rows;
    std::vector<std::string> prefixed;
    // The rows keep pointers into these strings. Without the reserve a growing vector would move
    // them, and the characters of a short string, which may lie inside the string object itself,
    // would move too and leave the earlier pointers dangling.
    prefixed.reserve(std::size(keys));
    for (const auto& k : keys) {
        prefixed.push_back("\x1b" + std::string(k.bytes));
        // The unprefixed bytes double as the key's name in a failure message.
        rows.push_back({"ESC-prefixed", k.bytes, prefixed.back().c_str(), k.alt, Alt});
    }
    ExpectRows(rows);
}

}  // namespace
}  // namespace tv
