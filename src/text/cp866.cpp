/*
 * Converts text between CP866 and UTF-8 at run time. The way out looks each upper-half byte up in
 * the glyph table; the way in decodes one code point at a time and searches for its byte.
 * Utf8ToCp866 gives up at the first character it can't place, while Utf8ToCp866Lossy puts a
 * replacement there and goes on.
 */
#include "text/cp866.h"

namespace text {

// The maker is constexpr, so the table is filled before any dynamic initialisation and other
// globals may use it.
const std::array<char32_t, 256> Cp866Glyphs = MakeCp866Glyphs();

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        // Each continuation byte carries six bits: U+0416 gives 0xD0 and then 0x96.
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::string Cp866ToUtf8(std::string_view cp866) {
    // Whole files go through here: the upper half's UTF-8 forms are made once.
    static const auto upperHalf = [] {
        std::array<std::string, 128> t;
        for (int b = 0x80; b < 0x100; ++b) AppendUtf8(t[std::size_t(b - 0x80)], Cp866Glyphs[std::size_t(b)]);
        return t;
    }();
    std::string out;
    out.reserve(cp866.size() + cp866.size() / 2);
    for (char ch : cp866) {
        auto c = static_cast<uint8_t>(ch);
        if (c < 0x80)
            out += ch;
        else
            out += upperHalf[c - 0x80];
    }
    return out;
}

std::optional<std::string> Utf8ToCp866(std::string_view utf8, std::size_t* badOffset) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Kept because DecodeUtf8 moves i past the sequence, and the error must give its start.
        std::size_t start = i;
        int c = UnicodeToCp866(DecodeUtf8(utf8, i));
        if (c < 0) {
            if (badOffset) *badOffset = start;
            return std::nullopt;
        }
        out += static_cast<char>(c);
    }
    return out;
}

std::string Utf8ToCp866Lossy(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = DecodeUtf8(utf8, i);
        int c;
        if (cp < 0x80) {
            c = int(cp);
        } else if (cp >= 0x410 && cp < 0x440) {  // А-п: the common case, without the search
            c = int(cp - 0x410 + 0x80);
        } else if (cp >= 0x440 && cp < 0x450) {  // р-я
            c = int(cp - 0x440 + 0xE0);
        } else {
            c = UnicodeToCp866(cp);
        }
        out += c < 0 ? replacement : char(c);
    }
    return out;
}

}  // namespace text
