/*
 * Checks the decoder that turns the raw bytes of a terminal into key, mouse and paste events.
 * Bytes go in through feed, in pieces of any size, and finished events are appended to the
 * caller's vector. What could still grow into something longer is held back, and timeoutMs then
 * says how long the caller should wait before timeoutElapsed settles it. The decoder also
 * remembers an open paste and the mouse buttons held down, so tests of a sequence keep one
 * decoder, while those of single keys take a fresh one each time.
 */
#include "tv/system/core/input_decoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "event_text.h"
#include "text/cp866.h"

namespace tv {
namespace {

using namespace text::literals;
using testing::Hex;

// Decodes with a decoder that is gone on return. Since a decoder holds the texts of its paste
// events, this suits only tests that do not read a paste's text; the others keep a decoder of
// their own. With thenTimeout it plays a caller whose wait ran out with no further input.
std::vector<TEvent> Decode(std::string_view bytes, bool thenTimeout = false) {
    InputDecoder d;
    std::vector<TEvent> out;
    d.feed(bytes, out);
    if (thenTimeout) d.timeoutElapsed(out);
    return out;
}

struct KeyCase {
    const char* bytes;
    uint16_t keyCode;
    uint16_t state = 0;
};

// Expects exactly one key from each case, without a timeout, so every sequence here has to be
// complete at its last byte. The size is asserted before ev[0] is touched. With checkState off,
// the state column of the cases is not looked at.
void ExpectKeys(const std::vector<KeyCase>& cases, bool checkState) {
    for (const KeyCase& c : cases) {
        std::vector<TEvent> ev = Decode(c.bytes);
        ASSERT_EQ(ev.size(), 1u) << Hex(c.bytes);
        EXPECT_EQ(ev[0].what, evKeyDown) << Hex(c.bytes);
        EXPECT_EQ(ev[0].keyDown.keyCode, c.keyCode) << Hex(c.bytes);
        if (checkState) {
            EXPECT_EQ(ev[0].keyDown.controlKeyState, c.state) << Hex(c.bytes);
        }
    }
}

TEST(InputDecoderKeys, FunctionKeysInEveryForm) {
    // F1 to F4 come in two common forms, by letter after ESC O and by number before "~", and the
    // first five also with a doubled bracket. The numbers are not continuous: 16 and 22 are left
    // out, so F6 is 17 and F11 is 23.
    ExpectKeys({
        {"\x1bOP", kbF1}, {"\x1bOQ", kbF2}, {"\x1bOR", kbF3}, {"\x1bOS", kbF4},
        {"\x1b[11~", kbF1}, {"\x1b[12~", kbF2}, {"\x1b[13~", kbF3}, {"\x1b[14~", kbF4},
        {"\x1b[[A", kbF1}, {"\x1b[[E", kbF5},
        {"\x1b[15~", kbF5}, {"\x1b[17~", kbF6}, {"\x1b[18~", kbF7}, {"\x1b[19~", kbF8},
        {"\x1b[20~", kbF9}, {"\x1b[21~", kbF10}, {"\x1b[23~", kbF11}, {"\x1b[24~", kbF12},
    }, true);
}

TEST(InputDecoderKeys, ModifiedFunctionKeysGiveTheirPcCodes) {
    // The modifier is 1 plus a bit mask, as in "1;7": 6 is Alt 2 plus Ctrl 4. The code can express
    // one modifier only, so the state must list all of them. In "\x1bO2P" the modifier stands
    // before the letter, without a semicolon.
    ExpectKeys({
        {"\x1b[1;2P", kbShiftF1, kbShift}, {"\x1b[1;2S", kbShiftF4, kbShift},
        {"\x1b[17;2~", kbShiftF6, kbShift}, {"\x1b[18;2~", kbShiftF7, kbShift},
        {"\x1b[21;2~", kbShiftF10, kbShift}, {"\x1bO2P", kbShiftF1, kbShift},
        {"\x1b[1;5P", kbCtrlF1, kbCtrlShift}, {"\x1b[15;5~", kbCtrlF5, kbCtrlShift},
        {"\x1b[21;5~", kbCtrlF10, kbCtrlShift},
        {"\x1b[1;3P", kbAltF1, kbAltShift}, {"\x1b[1;3R", kbAltF3, kbAltShift},
        {"\x1b[21;3~", kbAltF10, kbAltShift},
        // Alt wins over Ctrl, Ctrl over Shift, as on the PC keyboard.
        {"\x1b[1;7P", kbAltF1, kbAltShift | kbCtrlShift},
        {"\x1b[15;6~", kbCtrlF5, kbCtrlShift | kbShift},
        // No PC code of its own: the plain key with the modifier.
        {"\x1b[23;2~", kbF11, kbShift},
    }, true);
}

TEST(InputDecoderKeys, CursorAndEditingKeysInEveryForm) {
    // A modified key takes a code of its own only where one exists: Ctrl-Left has one, while
    // Ctrl-Up stays kbUp with Ctrl in the state. In "1;8" the 7 means all three modifiers; as the
    // cursor keys have no Alt code here, the Ctrl code is the one used.
    ExpectKeys({
        {"\x1bOA", kbUp}, {"\x1bOB", kbDown}, {"\x1bOC", kbRight}, {"\x1bOD", kbLeft},
        {"\x1b[A", kbUp}, {"\x1b[B", kbDown}, {"\x1b[C", kbRight}, {"\x1b[D", kbLeft},
        {"\x1b[1~", kbHome}, {"\x1b[4~", kbEnd}, {"\x1b[7~", kbHome}, {"\x1b[8~", kbEnd},
        {"\x1bOH", kbHome}, {"\x1bOF", kbEnd}, {"\x1b[H", kbHome}, {"\x1b[F", kbEnd},
        {"\x1b[2~", kbIns}, {"\x1b[3~", kbDel}, {"\x1b[5~", kbPgUp}, {"\x1b[6~", kbPgDn},
        {"\x1b[2;2~", kbShiftIns, kbShift}, {"\x1b[3;2~", kbShiftDel, kbShift},
        {"\x1b[2;5~", kbCtrlIns, kbCtrlShift}, {"\x1b[3;5~", kbCtrlDel, kbCtrlShift},
        {"\x1b[1;5D", kbCtrlLeft, kbCtrlShift}, {"\x1b[1;5C", kbCtrlRight, kbCtrlShift},
        {"\x1b[1;5H", kbCtrlHome, kbCtrlShift}, {"\x1b[1;5F", kbCtrlEnd, kbCtrlShift},
        {"\x1b[5;5~", kbCtrlPgUp, kbCtrlShift}, {"\x1b[6;5~", kbCtrlPgDn, kbCtrlShift},
        {"\x1b[1;2A", kbUp, kbShift}, {"\x1b[1;2D", kbLeft, kbShift},
        {"\x1b[1;4B", kbDown, kbShift | kbAltShift}, {"\x1b[1;5A", kbUp, kbCtrlShift},
        {"\x1b[1;8C", kbCtrlRight, kbShift | kbAltShift | kbCtrlShift},
        {"\x1b[Z", kbShiftTab}, {"\x1bOM", kbEnter},
    }, true);
}

TEST(InputDecoderKeys, SingleBytes) {
    // A key code holds the scan code in its high byte and the character in its low byte: 0x1E61 is
    // key 0x1E with "a", 0x61. A capital letter reports Shift, but "!", "~" and "?" do not. 0x7F
    // is Backspace and 0x08 is Ctrl-Backspace, while 0x0A is Ctrl-J and not Enter.
    ExpectKeys({
        {"\t", kbTab}, {"\r", kbEnter}, {"\x7f", kbBack}, {"\x08", kbCtrlBack, kbCtrlShift},
        {"\x01", kbCtrlA, kbCtrlShift}, {"\x03", kbCtrlC, kbCtrlShift},
        {"\x0a", kbCtrlJ, kbCtrlShift}, {"\x1a", kbCtrlZ, kbCtrlShift},
        {"a", 0x1E61}, {"z", 0x2C7A}, {"A", 0x1E41, kbShift}, {"0", 0x0B30}, {"1", 0x0231},
        {" ", 0x3920}, {"-", 0x0C2D}, {"=", 0x0D3D}, {"[", 0x1A5B}, {";", 0x273B},
        {"'", 0x2827}, {"`", 0x2960}, {"\\", 0x2B5C}, {",", 0x332C}, {".", 0x342E},
        {"/", 0x352F}, {"!", 0x0221}, {"~", 0x297E}, {"?", 0x353F},
    }, true);
}

TEST(InputDecoderKeys, CtrlLettersExceptTabAndEnter) {
    for (int c = 1; c <= 26; ++c) {
        std::vector<TEvent> ev = Decode(std::string(1, char(c)));
        ASSERT_EQ(ev.size(), 1u);
        if (c != 8) {
            EXPECT_EQ(ev[0].keyDown.charCode(), c);
        }
        // Bytes 8, 9 and 13 belong to keys of their own. For the others 0 means that no exact code
        // is compared; they need only a scan code besides the control character.
        const uint16_t expected = c == 8 ? kbCtrlBack : c == 9 ? kbTab : c == 13 ? kbEnter : 0;
        if (expected) {
            EXPECT_EQ(ev[0].keyDown.keyCode, expected);
        } else {
            EXPECT_NE(ev[0].keyDown.scanCode(), 0) << c;
        }
    }
}

TEST(InputDecoderKeys, AltWithLettersDigitsAndSpace) {
    const uint16_t latin[26] = {kbAltA, kbAltB, kbAltC, kbAltD, kbAltE, kbAltF, kbAltG, kbAltH, kbAltI,
                                kbAltJ, kbAltK, kbAltL, kbAltM, kbAltN, kbAltO, kbAltP, kbAltQ, kbAltR,
                                kbAltS, kbAltT, kbAltU, kbAltV, kbAltW, kbAltX, kbAltY, kbAltZ};
    for (int i = 0; i < 26; ++i) {
        // Both cases of a letter give the same Alt code, and Shift is not checked for the capital.
        const std::string lower = {'\x1b', char('a' + i)}, upper = {'\x1b', char('A' + i)};
        for (const std::string& bytes : {lower, upper}) {
            std::vector<TEvent> ev = Decode(bytes, true);  // Alt+O waits to tell it from ESC O P
            ASSERT_EQ(ev.size(), 1u) << bytes;
            EXPECT_EQ(ev[0].keyDown.keyCode, latin[i]) << bytes;
            EXPECT_TRUE(ev[0].keyDown.controlKeyState & kbAltShift);
        }
    }
    ExpectKeys({
        {"\x1b" "1", kbAlt1}, {"\x1b" "9", kbAlt9}, {"\x1b" "0", kbAlt0}, {"\x1b-", kbAltMinus},
        {"\x1b=", kbAltEqual}, {"\x1b ", kbAltSpace}, {"\x1b\x7f", kbAltBack},
        // No Alt code: the plain key, marked with Alt.
        {"\x1b.", 0x342E}, {"\x1b\r", kbEnter},
    }, false);
}

TEST(InputDecoderKeys, AltWithCyrillicTakesTheLatinLetterOfItsKey) {
    ExpectKeys({
        {"\x1b" "ф", kbAltA, kbAltShift}, {"\x1b" "Ф", kbAltA, kbAltShift},
        {"\x1b" "ч", kbAltX, kbAltShift}, {"\x1b" "к", kbAltR, kbAltShift},
        {"\x1b" "я", kbAltZ, kbAltShift}, {"\x1b" "ш", kbAltI, kbAltShift},
    }, true);
    // The six letters whose key carries no Latin letter, and ё, arrive as typed.
    for (std::string_view letter : {"ж", "б", "х", "ъ", "э", "ю", "Ж", "ё"}) {
        std::vector<TEvent> ev = Decode("\x1b" + std::string(letter));
        ASSERT_EQ(ev.size(), 1u) << letter;
        // The expected code is the bare CP866 byte, with no scan code. The cast to uint8_t
        // matters: where char is signed, a byte such as 0xA6 would otherwise be negative and never
        // equal the code.
        EXPECT_EQ(ev[0].keyDown.keyCode, uint8_t(text::Utf8ToCp866(letter)->at(0))) << letter;
        EXPECT_EQ(ev[0].keyDown.controlKeyState, kbAltShift) << letter;
    }
}

TEST(InputDecoderText, Utf8CharactersBecomeCp866Bytes) {
    const std::string_view typed = "Привет, ёЁ№░╬ü€";
    InputDecoder d;  // it holds the texts of the events
    std::vector<TEvent> ev;
    d.feed(typed, ev);
    // Keys and pastes are gathered apart, so the test checks the order within each group but not
    // between them. The "|" after each paste shows that ü and € came as two events and not as one.
    std::string got, pasted;
    for (const TEvent& e : ev) {
        if (e.what == evPaste) {  // ü and € have no CP866 form: each goes on as text
            pasted += std::string(e.paste.view()) + "|";
            continue;
        }
        ASSERT_EQ(e.what, evKeyDown);
        // Characters from 0x80 up have no place on the PC keyboard's own layout, so they must
        // arrive without a scan code.
        if (e.keyDown.charCode() >= 0x80) {
            EXPECT_EQ(e.keyDown.scanCode(), 0);
        }
        got += char(e.keyDown.charCode());
    }
    EXPECT_EQ(got, "Привет, ёЁ№░╬"_cp);
    EXPECT_EQ(pasted, "ü|€|");
}

TEST(InputDecoderText, SplitAcrossReadsAndMalformedBytes) {
    InputDecoder d;
    std::vector<TEvent> out;
    const std::string ya = "я";
    // The first of the two bytes gives no event but starts the same wait as a lone ESC; the second
    // completes the character, 0xEF in CP866.
    d.feed(ya.substr(0, 1), out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(d.timeoutMs(), InputDecoder::DefaultEscapeTimeoutMs);
    d.feed(ya.substr(1), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].keyDown.keyCode, 0xEF);
    // Stray continuation bytes, an overlong form and 8-bit junk are dropped;
    // a code point that only resembles a control glyph is text, never a key.
    out.clear();
    // Of these bytes only "a", "b" and the three-byte character may come through. 0xC0 0xAF is a
    // two-byte spelling of "/", which UTF-8 forbids, so it must not turn into that key.
    d.feed("\x80\xbf" "a" "\xc0\xaf" "\xff" "\xe2\x98\xba" "b", out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].keyDown.charCode(), 'a');
    EXPECT_EQ(out[1].what, evPaste);
    EXPECT_EQ(out[1].paste.view(), "\xe2\x98\xba");
    EXPECT_EQ(out[2].keyDown.charCode(), 'b');
}

TEST(InputDecoderEscape, LoneEscWaitsForTheTimeout) {
    InputDecoder d;
    std::vector<TEvent> out;
    // -1 means that nothing is held and the caller needs no time limit.
    EXPECT_EQ(d.timeoutMs(), -1);
    d.feed("\x1b", out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(d.timeoutMs(), InputDecoder::DefaultEscapeTimeoutMs);
    d.timeoutElapsed(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].keyDown.keyCode, kbEsc);
    EXPECT_EQ(d.timeoutMs(), -1);
}

TEST(InputDecoderEscape, WhatATimeoutMakesOfHeldBytes) {
    // The keys expected once the wait is over, in order; an empty list means that the held bytes
    // vanish without an event.
    struct Case {
        const char* bytes;
        std::vector<uint16_t> keys;
    };
    // A held start that also makes sense as keys becomes those keys, and anything else is dropped.
    // "\x1b\x1b[" is Esc and then Alt with "[", 0x1A5B. After ESC X the text that was taken for a
    // string is read again as typing, so "\x1bXab" gives Alt-X, "a" and "b".
    const Case cases[] = {
        {"\x1b\x1b", {kbEsc, kbEsc}},
        {"\x1b[", {0x1A5B}},     // Alt+[ (no code of its own)
        {"\x1bO", {kbAltO}},     // Alt+O looked like the start of ESC O P
        {"\x1bP", {kbAltP}},     // ... Alt+P like a terminal's reply string
        {"\x1b\x1b[", {kbEsc, 0x1A5B}},
        {"\x1b]0;cut", {}},      // a string that never ended is dropped
        {"\x1b[1;", {}},         // a sequence cut short is dropped
        {"\x1b\xd1", {}},        // Alt with half a character
        {"\xd1", {}},
        {"x\x1b", {0x2D78, kbEsc}},
        // ESC X and ESC ^ begin SOS and PM strings, or are Alt+Shift+X and Alt+^.
        {"\x1bX", {kbAltX}},
        {"\x1b^", {AltKeyEvent(AsciiKeyEvent('^')).keyCode}},
        {"\x1bXab", {kbAltX, 0x1E61, 0x3062}},
        {"\x1b^a\x1b", {AltKeyEvent(AsciiKeyEvent('^')).keyCode, 0x1E61, kbEsc}},  // the text's own Esc too
    };
    for (const Case& c : cases) {
        // The timeout comes once, after all the bytes, so one call has to settle everything that
        // is held.
        std::vector<TEvent> ev = Decode(c.bytes, true);
        ASSERT_EQ(ev.size(), c.keys.size()) << Hex(c.bytes);
        for (std::size_t i = 0; i < ev.size(); ++i) EXPECT_EQ(ev[i].keyDown.keyCode, c.keys[i]) << Hex(c.bytes);
    }
}

TEST(InputDecoderEscape, SequenceSplitAcrossReadsIsOneKey) {
    InputDecoder d;
    std::vector<TEvent> out;
    // Seven reads of one byte each; only the last may produce an event.
    for (char c : std::string("\x1b[15;5~")) d.feed(std::string(1, c), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].keyDown.keyCode, kbCtrlF5);
}

TEST(InputDecoderEscape, UnknownSequencesAreSwallowedWhole) {
    // Each of these is a reply, a broken sequence or a key without a PC code. None may leak bytes
    // that would look like typing.
    const char* junk[] = {
        "\x1b[99~", "\x1b[?1;2c", "\x1b[>0;95;0c", "\x1b[1;5E", "\x1bO5~", "\x1b[<0;1M",
        // Malformed: a parameter after an intermediate, a misplaced private marker.
        "\x1b[<0;-5;3M", "\x1b[1;<5A", "\x1b[0 q", "\x1b[12;3;4;5;6;7z", "\x1b[?2004;1$y",
        // Strings: window titles, colour and capability replies, kitty's graphics replies.
        "\x1b]0;заголовок окна\x07", "\x1b]11;rgb:0000/0000/0000\x1b\\", "\x1bP1+r544e=787465726d\x1b\\",
        "\x1bP>|XTerm(379)\x1b\\", "\x1b_Gi=31;OK\x1b\\", "\x1bXsos text\x1b\\", "\x1b^pm text\x07",
        // Cursor position reports, but from row 1 where they look like a modified F3.
        "\x1b[24;80R", "\x1b[2;3R", "\x1b[1;1R", "\x1b[1;80R",
    };
    for (const char* j : junk) {
        for (bool inPieces : {false, true}) {
            // The "q" is the probe: exactly one key, 0x1071, shows both that the sequence gave
            // nothing and that its end was found. A decoder that stopped too early would give more
            // keys, and one that ran on would swallow the "q".
            const std::string bytes = std::string(j) + "q";
            std::vector<std::size_t> cuts;
            if (inPieces)
                for (std::size_t i = 1; i < bytes.size(); ++i) cuts.push_back(i);
            EXPECT_EQ(testing::DecodeInPieces(bytes, cuts), testing::Key(0x1071)) << Hex(j);
        }
    }
    // An Esc that is not the string terminator ends the string and counts;
    // after ESC X or ESC ^ it shows that they were keys.
    EXPECT_EQ(testing::DecodeInPieces("\x1b]2;t\x1b[A", {}), testing::Key(kbUp));
    // ESC X alone is Alt-X after a timeout, and the Esc of the next key settles the same question
    // without one.
    EXPECT_EQ(testing::DecodeInPieces("\x1bX\x1b[A", {}),
              testing::DecodeInPieces("\x1bX", {}, true) + ", " + testing::Key(kbUp));
    // A sequence broken by a control byte is dropped up to it.
    std::vector<TEvent> ev = Decode("\x1b[12\rq");
    // The broken "\x1b[12" gives nothing, and the Enter that broke it and the "q" behind it both
    // count.
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].keyDown.keyCode, kbEnter);
    // Endless parameter bytes do not grow the held input without bound.
    InputDecoder d;
    std::vector<TEvent> out;
    d.feed("\x1b[", out);
    // Adds 2000 bytes to a sequence that never reaches its last byte. No event may come out in the
    // meantime.
    for (int i = 0; i < 1000; ++i) d.feed("1;", out);
    EXPECT_TRUE(out.empty());
    d.feed("~x", out);
    ASSERT_FALSE(out.empty());
    // Only the last event is checked: once the long sequence is over, ordinary typing must work
    // again.
    EXPECT_EQ(out.back().keyDown.charCode(), 'x');
}

TEST(InputDecoderEscape, EscdelayGivesTheWaitInMilliseconds) {
    const struct {
        // An empty optional is a setting that is absent, which gives the same default as an empty
        // string.
        std::optional<std::string_view> setting;
        int ms;
    } cases[] = {
        {std::nullopt, 25}, {"", 25}, {"300", 300}, {"0", 0}, {"99999999999", InputDecoder::MaxEscapeTimeoutMs},
        {"2000000", InputDecoder::MaxEscapeTimeoutMs}, {"-5", 25}, {"12x", 25},
    };
    // A number above the maximum is cut down to it, even one too large for an int. A minus sign or
    // trailing letters make the whole setting invalid and give 25; "12x" is not read as 12.
    for (const auto& c : cases) EXPECT_EQ(EscapeTimeoutFromSetting(c.setting), c.ms) << c.setting.value_or("unset");
    InputDecoder d(300);
    std::vector<TEvent> out;
    // Half a character is held too, so this shows that the wait given to the constructor is the
    // one used for all held bytes outside a paste.
    d.feed("\xd1", out);
    EXPECT_EQ(d.timeoutMs(), 300);
}

// Inside the markers the cursor key loses its ESC and stays as the text "[A", and the control byte
// 3 goes. "\r\n", "\n" and "\r" each become one "\n", and the tab remains. The text stays UTF-8,
// so Ж and € pass unchanged. Before and after the markers the same kind of bytes are keys again.
TEST(InputDecoderPaste, APasteIsOneEventOfTextNeverCommands) {
    // Keys inside are text, control characters dropped, every line end one "\n".
    EXPECT_EQ(testing::DecodeInPieces("x\x1b[200~a\x1b[A\x03Ж\r\nb\nc\rd\t€\x1b[201~\x1b[A", {}),
              testing::Key(0x2D78) + ", paste \"a[AЖ\nb\nc\nd\t€\", " + testing::Key(kbUp));
    EXPECT_EQ(testing::DecodeInPieces("\x1b[200~\x1b[201~x", {}), testing::Key(0x2D78));  // empty: nothing
}

TEST(InputDecoderPaste, APasteThatNeverEndsEndsAfterTheTimeout) {
    InputDecoder d;
    std::vector<TEvent> out;
    // The input breaks off inside the end marker. That piece is held back rather than counted as
    // text, so the paste reads "abc" after the timeout. An open paste has its own wait,
    // PasteTimeoutMs, instead of the one for ESC.
    d.feed("\x1b[200~abc\x1b[20", out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(d.timeoutMs(), InputDecoder::PasteTimeoutMs);
    d.timeoutElapsed(out);
    EXPECT_EQ(testing::EventsText(out), "paste \"abc\"");
    EXPECT_FALSE(d.pasting());
    // Keys are keys again.
    out.clear();
    d.feed("\x1b[21~", out);
    EXPECT_EQ(testing::EventsText(out), testing::Key(kbF10));
}

// Over the limit the paste is dropped as it comes, in pieces of any size,
// and what follows it is keys again; at the limit it is text.
TEST(InputDecoderPaste, APasteOverTheLimitIsRefusedWithoutItsText) {
    // The cuts are positions in the whole input, markers included, and must rise. The expected
    // events leave out the "x" that follows each paste.
    struct Case {
        std::string paste;
        std::vector<std::size_t> cuts;
        std::string events;
    };
    // With a limit of 8 bytes, 8 are still accepted and 9 are not. The five letters Ж are only
    // five characters but take 10 bytes, so they are refused as well.
    const std::string atLimit(8, 'a'), overLimit(9, 'a'), farOver(1000, 'b');
    const Case cases[] = {
        {atLimit, {}, "paste \"" + atLimit + "\""},
        {overLimit, {}, "paste too long"},
        {farOver, {}, "paste too long"},
        {farOver, {3, 10, 500, 900}, "paste too long"},
        {"ЖЖЖЖЖ", {}, "paste too long"},  // bytes are counted, not characters
    };
    for (const Case& c : cases) {
        // The second argument is the limit of a paste in bytes.
        InputDecoder d(InputDecoder::DefaultEscapeTimeoutMs, 8);
        std::vector<TEvent> out;
        const std::string bytes = "\x1b[200~" + c.paste + "\x1b[201~x";
        std::size_t from = 0;
        // The start marker takes 6 bytes, so the cut at 3 splits the marker itself and the one at
        // 10 falls after four bytes of text. The later cuts come when the limit is long passed,
        // and the refusal must still be reported only once.
        for (const std::size_t cut : c.cuts) {
            d.feed(std::string_view(bytes).substr(from, cut - from), out);
            from = cut;
        }
        d.feed(std::string_view(bytes).substr(from), out);
        EXPECT_EQ(testing::EventsText(out), c.events + ", " + testing::Key(0x2D78)) << c.paste.size();
        EXPECT_FALSE(d.pasting());
    }
    // One that never ends is refused all the same.
    InputDecoder d(InputDecoder::DefaultEscapeTimeoutMs, 8);
    std::vector<TEvent> out;
    d.feed("\x1b[200~" + farOver, out);
    // No end marker came, so the timeout closes the paste, and the refusal takes the place of its
    // text.
    d.timeoutElapsed(out);
    EXPECT_EQ(testing::EventsText(out), "paste too long");
}

// One report and the event it must give. The position counts from 0, and the buttons are those
// held after the event.
struct MouseCase {
    const char* bytes;
    uint16_t what;
    TPoint where;
    uint8_t buttons;
    uint8_t wheel = 0;
    uint16_t state = 0;
};

// Takes the caller's decoder because the buttons held down carry over from one report to the next.
// The cases of a list therefore depend on their order.
void ExpectMouse(InputDecoder& d, const MouseCase& c) {
    std::vector<TEvent> out;
    d.feed(c.bytes, out);
    ASSERT_EQ(out.size(), 1u) << Hex(c.bytes);
    EXPECT_EQ(out[0].what, c.what) << Hex(c.bytes);
    EXPECT_EQ(out[0].mouse.where, c.where) << Hex(c.bytes);
    EXPECT_EQ(out[0].mouse.buttons, c.buttons) << Hex(c.bytes);
    EXPECT_EQ(out[0].mouse.wheel, c.wheel) << Hex(c.bytes);
    EXPECT_EQ(out[0].mouse.controlKeyState, c.state) << Hex(c.bytes);
}

TEST(InputDecoderMouse, SgrPressDragReleaseSequence) {
    InputDecoder d;
    // The first number holds the button in its low bits, 0 left, 1 middle, 2 right and 3 none,
    // plus 32 for motion; "M" is a press or motion and "m" a release. Positions count from 1, so
    // "10;5" becomes {9, 4}. Pressing right while left is down reports both, and releasing left
    // leaves right. At the end the motion without a button clears the middle one, whose release
    // never came.
    const MouseCase steps[] = {
        {"\x1b[<35;5;6M", evMouseMove, {4, 5}, 0},  // motion, no button
        {"\x1b[<0;10;5M", evMouseDown, {9, 4}, mbLeftButton},
        {"\x1b[<32;11;5M", evMouseMove, {10, 4}, mbLeftButton},
        {"\x1b[<2;11;5M", evMouseDown, {10, 4}, mbLeftButton | mbRightButton},
        {"\x1b[<0;12;5m", evMouseUp, {11, 4}, mbRightButton},
        {"\x1b[<2;12;5m", evMouseUp, {11, 4}, 0},
        {"\x1b[<1;1;1M", evMouseDown, {0, 0}, mbMiddleButton},
        {"\x1b[<35;300;120M", evMouseMove, {299, 119}, 0},  // no button: none held any more
    };
    for (const MouseCase& c : steps) ExpectMouse(d, c);
}

TEST(InputDecoderMouse, SgrWheelAndModifiers) {
    InputDecoder d;
    // Here 64 marks the wheel, and 4, 8 and 16 add Shift, Alt and Ctrl, so 68 is the wheel up with
    // Shift. The wheel never counts as a button held. The release with Alt clears the left button
    // pressed just before it.
    const MouseCase cases[] = {
        {"\x1b[<64;3;4M", evMouseWheel, {2, 3}, 0, mwUp},
        {"\x1b[<65;3;4M", evMouseWheel, {2, 3}, 0, mwDown},
        {"\x1b[<68;3;4M", evMouseWheel, {2, 3}, 0, mwUp, kbShift},
        {"\x1b[<4;1;1M", evMouseDown, {0, 0}, mbLeftButton, 0, kbShift},
        {"\x1b[<8;1;1m", evMouseUp, {0, 0}, 0, 0, kbAltShift},
        {"\x1b[<16;2;2M", evMouseDown, {1, 1}, mbLeftButton, 0, kbCtrlShift},
    };
    for (const MouseCase& c : cases) ExpectMouse(d, c);
    // Wheel releases, sideways wheel and a broken report give nothing.
    for (const char* none : {"\x1b[<64;3;4m", "\x1b[<66;3;4M", "\x1b[<0;3M", "\x1b[<0;0;0;0M"}) {
        std::vector<TEvent> out;
        d.feed(none, out);
        EXPECT_TRUE(out.empty()) << Hex(none);
    }
}

TEST(InputDecoderMouse, X10Reports) {
    InputDecoder d;
    // Each of the three bytes is a value plus 32: 0x2A and 0x25 are 10 and 5, which is {9, 4}
    // counted from 0. 0x40 is 32, motion with the left button, and 0x61 is 65, the wheel down. The
    // release, 3, does not say which button went up, so it clears them all.
    const MouseCase steps[] = {
        {"\x1b[M\x20\x2a\x25", evMouseDown, {9, 4}, mbLeftButton},
        {"\x1b[M\x40\x2b\x25", evMouseMove, {10, 4}, mbLeftButton},
        {"\x1b[M\x23\x2b\x25", evMouseUp, {10, 4}, 0},
        {"\x1b[M\x61\x21\x21", evMouseWheel, {0, 0}, 0, mwDown},
    };
    for (const MouseCase& c : steps) ExpectMouse(d, c);
}

TEST(InputDecoderMouse, KeysAndMouseInOneRead) {
    // The final bytes "M" and "m" end the reports, so the "b" right behind them must arrive as a
    // key.
    std::vector<TEvent> ev = Decode("a\x1b[<0;2;3M\x1b[<0;2;3mb");
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[0].what, evKeyDown);
    EXPECT_EQ(ev[1].what, evMouseDown);
    EXPECT_EQ(ev[2].what, evMouseUp);
    EXPECT_EQ(ev[3].keyDown.charCode(), 'b');
}

}  // namespace
}  // namespace tv

namespace tv {
namespace {

// Random bytes in random pieces: nothing crashes or reads out of bounds
// (the sanitizers watch), and pasted noise is only ever text.
TEST(InputDecoderNoise, RandomBytesAreSafeAndPasteStaysText) {
    // A fixed seed and a hand-written generator give the same bytes on every run, so a failure can
    // be repeated.
    uint32_t state = 12345;
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        // The low bits of such a generator repeat after a few steps, so the high half is used.
        return state >> 16;
    };
    // Pieces of real sequences, line ends, control bytes and halves of Cyrillic letters. About
    // three of four bytes come from here, so the noise often gets deep into the decoder instead of
    // failing at the first byte.
    const std::string alphabet = "\x1b[O<;~M0123456789ABCDPQRSZmhq\xd0\xd1\x90\xff\r\n\t\x7f\x03";
    InputDecoder any;
    InputDecoder pasted;
    std::vector<TEvent> sink, text;
    pasted.feed("\x1b[200~", text);
    for (int round = 0; round < 3000; ++round) {
        std::string chunk;
        const unsigned length = next() % 12;
        for (unsigned i = 0; i < length; ++i)
            chunk += next() % 4 ? alphabet[next() % alphabet.size()] : char(next() & 0xFF);
        any.feed(chunk, sink);
        // About every fifth round the wait runs out in whatever state the noise has left. The
        // events in sink are not examined; this decoder only has to survive.
        if (next() % 5 == 0) any.timeoutElapsed(sink);
        // A chunk with the whole end marker is left out, since it would close the paste. A marker
        // spread over two chunks is not seen here, so the check of pasting() after the loop is
        // what proves that the paste stayed open.
        if (chunk.find("\x1b[201~") == std::string::npos) pasted.feed(chunk, text);
    }
    ASSERT_TRUE(pasted.pasting());
    pasted.timeoutElapsed(text);
    // All the noise must come out as a single paste event; a key or mouse event among it would
    // raise the count.
    ASSERT_EQ(text.size(), 1u);
    const std::string_view t = text[0].paste.view();
    // Makes sure that enough text got through for the checks below to mean something.
    EXPECT_GT(t.size(), 1000u);
    // The loop has no step of its own: DecodeUtf8 moves i past the character it reads, so each b
    // is the first byte of a character.
    for (std::size_t i = 0; i < t.size();) {
        const auto b = static_cast<unsigned char>(t[i]);
        ASSERT_TRUE(b >= 0x20 || b == '\t' || b == '\n') << "control byte " << int(b) << " at " << i;
        ASSERT_NE(b, 0x7F);
        ASSERT_NE(text::DecodeUtf8(t, i), U'\xFFFD') << "malformed UTF-8 before " << i;
    }
}

}  // namespace
}  // namespace tv
