// Code page 866: the one character set inside the program. Every string and
// screen cell holds CP866 bytes; UTF-8 exists only at the edges (terminal,
// source literals, the help compiler's input).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// The glyph each byte shows on screen. 0x00-0x1F and 0x7F are the classic PC
// glyphs (0x00 shows as a blank), 0xB0-0xDF box drawing.
extern const std::array<char32_t, 256> Cp866Glyphs;

constexpr std::array<char32_t, 256> MakeCp866Glyphs() {
    std::array<char32_t, 256> t{};
    constexpr char32_t low[32] = {
        0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
        0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
        0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
        0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
    constexpr char32_t box[48] = {
        0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
        0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
        0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
        0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
        0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
        0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580};
    constexpr char32_t high[16] = {
        0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
        0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};
    for (int i = 0; i < 32; ++i) t[i] = low[i];
    for (int i = 0x20; i < 0x7F; ++i) t[i] = char32_t(i);
    t[0x7F] = 0x2302;
    for (int i = 0; i < 48; ++i) t[0x80 + i] = char32_t(0x0410 + i);  // А-Я, а-п
    for (int i = 0; i < 48; ++i) t[0xB0 + i] = box[i];
    for (int i = 0; i < 16; ++i) t[0xE0 + i] = char32_t(0x0440 + i);  // р-я
    for (int i = 0; i < 16; ++i) t[0xF0 + i] = high[i];
    return t;
}

// The CP866 byte for a code point, or -1 when code page 866 has none.
// ASCII (below 0x80) maps to itself, so control characters such as CR stay
// control characters; the PC glyphs are matched only above that.
constexpr int UnicodeToCp866(char32_t cp) {
    if (cp < 0x80) return int(cp);
    constexpr auto glyphs = MakeCp866Glyphs();
    for (int i = 0x80; i < 0x100; ++i)
        if (glyphs[i] == cp) return i;
    for (int i = 1; i < 0x20; ++i)
        if (glyphs[i] == cp) return i;
    if (cp == glyphs[0x7F]) return 0x7F;
    return -1;
}

inline char32_t Cp866ToUnicode(uint8_t c) { return Cp866Glyphs[c]; }

// Decodes one UTF-8 sequence at s[i]; advances i. Returns U+FFFD (and still
// advances) on a malformed sequence.
constexpr char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || i + std::size_t(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k <= extra; ++k) {
        unsigned char c = byte(i + std::size_t(k));
        if ((c & 0xC0) != 0x80) { ++i; return 0xFFFD; }
        cp = (cp << 6) | (c & 0x3F);
    }
    constexpr char32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
    i += std::size_t(extra) + 1;
    if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp);

// CP866 bytes to UTF-8 for files and messages: ASCII bytes (control
// characters included) stay themselves, the rest become their glyphs. The
// screen shows control bytes as glyphs instead (Cp866Glyphs).
std::string Cp866ToUtf8(std::string_view cp866);

// UTF-8 to CP866. Fails at the first byte offset that is malformed or holds a
// character outside code page 866; *badOffset receives it when given.
std::optional<std::string> Utf8ToCp866(std::string_view utf8, std::size_t* badOffset = nullptr);

// UTF-8 from outside the program (pasted text) to CP866: a character that
// code page 866 lacks, and a malformed byte, become `replacement`.
std::string Utf8ToCp866Lossy(std::string_view utf8, char replacement = '?');

// ---- compile-time literals -------------------------------------------------
// "Ошибка"_cp is the CP866 form of a UTF-8 source literal, made at compile
// time; a character outside CP866 does not compile.

template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    consteval Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
    }
};

template <std::size_t N>
struct Cp866Literal {
    char bytes[N]{};  // NUL-terminated; never longer than its UTF-8 source
    std::size_t length = 0;
    constexpr std::string_view view() const { return {bytes, length}; }
};

void CharacterOutsideCp866();  // deliberately not constexpr: names the error

template <std::size_t N>
consteval Cp866Literal<N> ConvertLiteral(const Utf8Literal<N>& src) {
    Cp866Literal<N> out{};
    std::string_view s(src.bytes, N - 1);
    std::size_t i = 0;
    while (i < s.size()) {
        int c = UnicodeToCp866(DecodeUtf8(s, i));
        if (c < 0) CharacterOutsideCp866();
        out.bytes[out.length++] = static_cast<char>(c);
    }
    return out;
}

template <Utf8Literal S>
struct Cp866Storage {
    static constexpr Cp866Literal value = ConvertLiteral(S);
};

namespace literals {
template <Utf8Literal S>
constexpr std::string_view operator""_cp() {
    return Cp866Storage<S>::value.view();
}
}  // namespace literals

}  // namespace text
