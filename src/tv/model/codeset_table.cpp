/*
 * Builds lookup tables that lead from a page's bytes to characters and CP866 bytes, and back.
 * MakeTable fills the characters first because both later passes read them: one gives a byte its
 * CP866 byte or else a payload, the other asks ByteFor for the way back. CodesetTableFor builds
 * the four tables together at its first call and hands out references that stay valid.
 */
#include "tv/model/codeset_table.h"

#include "text/cp866.h"
#include "text/russian_codepages.h"

namespace tv {

namespace {

CodesetTable MakeTable(const text::UpperHalf* upperHalf) {
    CodesetTable t;
    for (int b = 0; b < 256; ++b) {
        const auto i = std::size_t(b);
        t.characters[i] = b < 0x80 ? char32_t(b) : upperHalf ? (*upperHalf)[i - 0x80] : text::Cp866Glyphs[i];
    }
    // Only CP866's upper half stands for a character: a PC glyph of a
    // control byte (☺ for 0x01) would not be written back as the glyph.
    std::array<int16_t, 0x2600> cp866Of;  // every character of these pages lies below
    cp866Of.fill(-1);
    for (int b = 0x80; b < 0x100; ++b) cp866Of[text::Cp866Glyphs[std::size_t(b)]] = int16_t(b);
    for (std::size_t b = 0; b < 256; ++b) {
        const char32_t c = t.characters[b];
        // The size check keeps a character from beyond the table out of the index; it counts as
        // having no CP866 byte.
        const int cp866 = b < 0x80 ? int(b) : c < cp866Of.size() ? cp866Of[c] : -1;
        if (b != 0 && cp866 >= 0) {
            t.toCp866[b] = uint8_t(cp866);
        } else {
            t.payloads[b] = b == 0 ? std::string("\xC0\x80") : std::string();
            if (b != 0) text::AppendUtf8(t.payloads[b], c);
        }
    }
    // In CP1251, А is 0xC0 and in CP866 0x80, so toCp866[0xC0] is 0x80 and fromCp866[0x80] is
    // 0xC0.
    for (int c = 0; c < 256; ++c) {
        const auto byte = c < 0x80 ? std::optional<uint8_t>(uint8_t(c)) : t.ByteFor(text::Cp866Glyphs[std::size_t(c)]);
        t.fromCp866[std::size_t(c)] = byte ? int16_t(*byte) : int16_t(-1);
    }
    return t;
}

}  // namespace

std::optional<uint8_t> CodesetTable::ByteFor(char32_t c) const {
    if (c < 0x80) return uint8_t(c);
    for (int b = 0x80; b < 0x100; ++b)
        if (characters[std::size_t(b)] == c) return uint8_t(b);
    return std::nullopt;
}

const CodesetTable& CodesetTableFor(TextEncoding eightBit) {
    static const CodesetTable cp866 = MakeTable(nullptr), koi8r = MakeTable(&text::Koi8rUpperHalf),
                              cp1251 = MakeTable(&text::Cp1251UpperHalf), iso88595 = MakeTable(&text::Iso88595UpperHalf);
    switch (eightBit) {
        case TextEncoding::Koi8r: return koi8r;
        case TextEncoding::Cp1251: return cp1251;
        case TextEncoding::Iso88595: return iso88595;
        default: return cp866;
    }
}

}  // namespace tv
