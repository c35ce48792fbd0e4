// The terminal's character set, from the locale's codeset: how each CP866
// character of the screen is written to it, and how its typed bytes read as
// UTF-8. A codeset that lacks a glyph (box drawing in ISO-8859-5 or CP1251,
// the PC's control-character pictures) gets an ASCII stand-in.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tv {

struct TerminalCharset {
    bool utf8 = true;
    std::array<std::string, 256> glyphs;     // CP866 character -> bytes to write
    std::array<std::string, 128> highInput;  // typed byte 0x80 + i -> UTF-8 (8-bit codesets)
};

// For a codeset name as nl_langinfo(CODESET) gives it. Plain ASCII (the C
// locale) is taken as UTF-8, which every terminal of today speaks.
TerminalCharset CharsetForCodeset(std::string_view codeset);

// The codeset of the locale that the environment names for LC_CTYPE.
std::string LocaleCodeset();

// UTF-8 text in the codeset, for words printed beside the screen; what the
// codeset lacks gets its ASCII stand-in.
std::string Utf8ToCodeset(std::string_view codeset, std::string_view utf8);

// Typed bytes of an 8-bit codeset as UTF-8; UTF-8 input is returned as it is.
std::string InputToUtf8(const TerminalCharset& charset, std::string_view bytes);

// An ASCII character that looks like the glyph, '?' when none does.
char AsciiStandIn(char32_t glyph);

}  // namespace tv
