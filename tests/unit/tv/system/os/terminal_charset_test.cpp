// Each codeset a Russian terminal may speak: the bytes written for the
// screen's characters and for printed texts, and typed bytes read back as
// UTF-8.
#include "tv/system/os/terminal_charset.h"

#include <gtest/gtest.h>

namespace {

struct GlyphCase {
    const char* codeset;
    uint8_t cp866;
    std::string bytes;
};

TEST(TerminalCharset, ScreenCharactersInEachCodeset) {
    const GlyphCase cases[] = {
        {"UTF-8", 0x86, "\xD0\x96"},       // Ж
        {"UTF-8", 0xC9, "\xE2\x95\x94"},   // ╔
        {"UTF-8", 0x1E, "\xE2\x96\xB2"},   // ▲
        {"ANSI_X3.4-1968", 0x86, "\xD0\x96"},
        {"KOI8-R", 0x86, "\xF6"},
        {"KOI8-R", 0xA0, "\xC1"},          // а
        {"KOI8-R", 0xC4, "\x80"},          // ─
        {"KOI8-R", 0xDB, "\x8D"},          // █
        {"KOI8-R", 0xF0, "\xB3"},          // Ё
        {"KOI8-R", 0x1E, "^"},
        {"IBM866", 0x86, "\x86"},
        {"IBM866", 0xC9, "\xC9"},
        {"IBM866", 0x10, ">"},             // ► would be a control byte
        {"ISO-8859-5", 0x86, "\xB6"},
        {"ISO-8859-5", 0xC9, "+"},
        {"ISO-8859-5", 0xCD, "="},
        {"ISO-8859-5", 0xB3, "|"},
        {"ISO-8859-5", 0xB1, "#"},         // ▒
        {"CP1251", 0x86, "\xC6"},
        {"CP1251", 0xF1, "\xB8"},          // ё
        {"CP1251", 0xC4, "-"},
        {"CP1251", 0xFC, "\xB9"},          // №
    };
    for (const GlyphCase& c : cases) {
        const tv::TerminalCharset charset = tv::CharsetForCodeset(c.codeset);
        EXPECT_EQ(charset.glyphs[c.cp866], c.bytes) << c.codeset << " 0x" << std::hex << int(c.cp866);
    }
}

TEST(TerminalCharset, TypedBytesReadAsUtf8) {
    EXPECT_EQ(tv::InputToUtf8(tv::CharsetForCodeset("KOI8-R"), "\xF6\xC1x\x1b[A"), "Жаx\x1b[A");
    EXPECT_EQ(tv::InputToUtf8(tv::CharsetForCodeset("CP1251"), "\xC6\xB8"), "Жё");
    EXPECT_EQ(tv::InputToUtf8(tv::CharsetForCodeset("ISO-8859-5"), "\xB6"), "Ж");
    EXPECT_EQ(tv::InputToUtf8(tv::CharsetForCodeset("IBM866"), "\x86"), "Ж");
    EXPECT_EQ(tv::InputToUtf8(tv::CharsetForCodeset("UTF-8"), "\xD0\x96"), "Ж");
}

// Texts printed beside the screen: what the codeset lacks gets a stand-in,
// control characters and line ends pass.
TEST(TerminalCharset, TextsInEachCodeset) {
    const struct {
        const char* codeset;
        std::string utf8, bytes;
    } cases[] = {
        {"KOI8-R", "Жа «-x»\n", "\xF6\xC1 \"-x\"\n"},
        {"CP1251", "Жа «-x»\n", "\xC6\xE0 \xAB-x\xBB\n"},
        {"ISO-8859-5", "Ё №\t", "\xA1 \xF0\t"},
        {"IBM866", "Ж ╔═", "\x86 \xC9\xCD"},
        {"KOI8-R", "日", "?"},
        {"UTF-8", "Жа «x»", "Жа «x»"},
        {"ANSI_X3.4-1968", "Жа", "Жа"},  // the C locale: taken as UTF-8, as the screen is
        {"no-such-codeset", "Жа", "Жа"},
    };
    for (const auto& c : cases) EXPECT_EQ(tv::Utf8ToCodeset(c.codeset, c.utf8), c.bytes) << c.codeset << " " << c.utf8;
}

}  // namespace
