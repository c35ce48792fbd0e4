// How the bytes of an 8-bit code page (CP866, KOI8-R, CP1251, ISO-8859-5)
// become an editor's text (editor_text.h) and back. Every byte has its
// character, and every character goes back to its byte, so a file saved
// without edits is its own bytes again.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "tv/model/text_encoding.h"

namespace tv {

struct CodesetTable {
    std::array<char32_t, 256> characters{};  // 0x00-0x7F are ASCII in every page
    std::array<uint8_t, 256> toCp866{};      // 0: the byte becomes a placeholder ...
    std::array<std::string, 256> payloads;   // ... of these bytes after its mark
    std::array<int16_t, 256> fromCp866{};    // a CP866 byte -> the page's, -1 where it has none

    std::optional<uint8_t> ByteFor(char32_t c) const;
};

// For TextEncoding::Cp866, Koi8r, Cp1251 and Iso88595.
const CodesetTable& CodesetTableFor(TextEncoding eightBit);

}  // namespace tv
