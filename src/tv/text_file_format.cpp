#include "tv/text_file_format.h"

#include <array>
#include <cstdint>

#include "text/cp866.h"

namespace tv {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr char32_t LookupLimit = 0x2600;  // every glyph of 0x80-0xFF lies below

// Code point -> CP866 byte of the upper half, or 0 where there is none.
// Only the upper half: a glyph of a control byte (☺ for 0x01) read as that
// byte would not be written back as the bytes it came from.
const std::array<uint8_t, LookupLimit>& UpperHalfBytes() {
    static const auto table = [] {
        std::array<uint8_t, LookupLimit> t{};
        for (int b = 0x80; b < 0x100; ++b) t[text::Cp866Glyphs[std::size_t(b)]] = uint8_t(b);
        return t;
    }();
    return table;
}

// The CP866 text of a UTF-8 file, or false when the bytes are no such file.
bool DecodeUtf8Text(std::string_view bytes, std::string& out) {
    const auto& lookup = UpperHalfBytes();
    out.clear();
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out += char(b);
            ++i;
            continue;
        }
        const char32_t cp = text::DecodeUtf8(bytes, i);
        if (cp >= LookupLimit || lookup[cp] == 0) return false;  // U+FFFD for bad bytes lands here too
        out += char(lookup[cp]);
    }
    return true;
}

}  // namespace

DecodedTextFile DecodeTextFile(std::string_view bytes) {
    DecodedTextFile file;
    std::string_view body = bytes;
    const bool bom = body.starts_with(ByteOrderMark);
    if (bom) body.remove_prefix(ByteOrderMark.size());
    if (DecodeUtf8Text(body, file.text)) {
        file.format = {TextEncoding::Utf8, bom};
    } else {
        file.text.assign(bytes);
        file.format = {TextEncoding::Cp866, false};
    }
    return file;
}

std::string EncodeTextFile(std::string_view cp866, TextFileFormat format) {
    if (format.encoding == TextEncoding::Cp866) return std::string(cp866);
    std::string out(format.byteOrderMark ? ByteOrderMark : std::string_view());
    out += text::Cp866ToUtf8(cp866);
    return out;
}

}  // namespace tv
