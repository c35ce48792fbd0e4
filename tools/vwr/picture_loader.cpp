/*
 * Turns PNG bytes into pixels and printable text. Both go through ForEachChunk, which walks the
 * chunks by their declared lengths: DecodingChunks uses it to build a reduced PNG for libpng,
 * PictureText to find the first readable text chunk with a given keyword. ForEachChunk starts past
 * the signature without checking it, so its callers have to compare or write the signature
 * themselves.
 */
#include "picture_loader.h"

#include <png.h>

#include <cstring>

namespace vwr {
namespace {

constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";

// The caller guarantees four bytes at `at`. The casts through uint8_t matter where char is signed:
// a byte of 0xFF would otherwise widen to 0xFFFFFFFF.
uint32_t BigEndian32(std::string_view b, std::size_t at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint32_t(uint8_t(b[at + 3]));
}

// U+00E9 becomes 0xC3 0xA9. Surrogates and values above 0x10FFFF are not checked here;
// PrintableUtf8 drops them beforehand and Latin-1 has none.
void AppendCodePoint(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Refuses C0, DEL and C1; some terminals take 0x9B from the last group as ESC [. Line breaks and
// tabs go as well, so "a\nb" comes out as "ab".
bool Printable(uint32_t c) { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0); }

std::string PrintableLatin1(std::string_view text) {
    std::string out;
    for (unsigned char c : text)
        if (Printable(c)) AppendCodePoint(out, c);
    return out;
}

// Decodes UTF-8, dropping malformed sequences, overlong forms, surrogates
// and controls.
std::string PrintableUtf8(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = uint8_t(text[i]);
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
        // A sequence cut off by the end is dropped here, so the loop below can read its
        // continuation bytes without a bounds check.
        if (extra < 0 || i + std::size_t(extra) >= text.size()) {
            ++i;
            continue;
        }
        uint32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = uint8_t(text[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (next & 0x3F);
        }
        constexpr uint32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
        // Overlong forms fall below the smallest value for their length: 0xC0 0xAF gives 0x2F,
        // less than 0x80. Only the lead byte is skipped, so in 0xC3 0x41 the 'A' survives.
        if (!ok || c < Smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
            ++i;
            continue;
        }
        if (Printable(c)) AppendCodePoint(out, c);
        i += std::size_t(extra) + 1;
    }
    return out;
}

// True when the chunk's data is the text of `keyword`, which it then gives.
bool TextIn(std::string_view keyword, std::string_view type, std::string_view data, std::string& title) {
    const std::size_t keyEnd = data.find('\0');
    if (keyEnd == std::string_view::npos || data.substr(0, keyEnd) != keyword) return false;
    std::string_view rest = data.substr(keyEnd + 1);
    if (type == "tEXt") {
        title = PrintableLatin1(rest);
        return true;
    }
    // iTXt: compression flag, method, language\0, translated keyword\0, text.
    if (rest.size() < 2 || rest[0] != 0) return false;
    rest.remove_prefix(2);
    for (int skip = 0; skip < 2; ++skip) {
        const std::size_t end = rest.find('\0');
        if (end == std::string_view::npos) return false;
        rest.remove_prefix(end + 1);
    }
    title = PrintableUtf8(rest);
    return true;
}

// Calls `each(type, data)` for every chunk up to IEND; false when a chunk's
// declared length runs past the end of the bytes.
template <typename Each>
bool ForEachChunk(std::string_view bytes, Each each) {
    std::size_t at = Signature.size();
    // A chunk has 12 bytes besides its data: length, type and CRC. The length is compared with
    // what is left and not added to `at` first, so a huge one cannot overflow, and `at` never
    // passes the end. A chunk at 8 with 13 data bytes puts the next at 33.
    while (bytes.size() - at >= 12) {
        const uint32_t length = BigEndian32(bytes, at);
        if (length > bytes.size() - at - 12) return false;
        const std::string_view type = bytes.substr(at + 4, 4);
        if (!each(type, bytes.substr(at + 8, length), bytes.substr(at, 12 + std::size_t(length)))) return true;
        if (type == "IEND") return true;
        at += 12 + std::size_t(length);
    }
    return true;
}

// The chunks that decoding needs and nothing else: libpng allocates a chunk's
// declared length before reading it and inflates compressed text and
// profiles, so a few hundred hostile bytes could ask for gigabytes.
bool DecodingChunks(std::string_view bytes, std::string& out) {
    constexpr std::string_view Needed[] = {"IHDR", "PLTE", "tRNS", "gAMA", "sRGB", "cHRM", "IDAT", "IEND"};
    out.assign(Signature);
    return ForEachChunk(bytes, [&](std::string_view type, std::string_view, std::string_view whole) {
        for (std::string_view n : Needed)
            if (type == n) out.append(whole);
        return true;
    });
}

}  // namespace

std::string PrintableText(std::string_view utf8) { return PrintableUtf8(utf8); }

std::string PictureText(std::string_view bytes, std::string_view keyword) {
    if (bytes.substr(0, Signature.size()) != Signature) return {};
    std::string text;
    // A match makes the callback return false, which stops the walk, so the first one wins. The
    // walk's own result is ignored: text that stands before a damaged chunk is still found.
    ForEachChunk(bytes, [&](std::string_view type, std::string_view data, std::string_view) {
        return !((type == "tEXt" || type == "iTXt") && TextIn(keyword, type, data, text));
    });
    return text;
}

std::string PictureTitle(std::string_view bytes) { return PictureText(bytes, "Title"); }

LoadError LoadPicture(std::string_view bytes, Picture& picture) {
    if (bytes.substr(0, Signature.size()) != Signature) return LoadError::NotPng;
    std::string decodable;
    if (!DecodingChunks(bytes, decodable)) return LoadError::Damaged;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, decodable.data(), decodable.size())) return LoadError::Damaged;
    // Only the header has been read so far. The sides are tested first, which keeps the product
    // within 8192 * 8192 and so within long. 8192 x 2048 is exactly the limit and passes; 8192 x
    // 2049 does not.
    if (image.width == 0 || image.height == 0 || image.width > unsigned(MaxPictureSide) ||
        image.height > unsigned(MaxPictureSide) || long(image.width) * long(image.height) > MaxPicturePixels) {
        png_image_free(&image);
        return LoadError::TooLarge;
    }
    image.format = PNG_FORMAT_RGBA;
    // The size follows from image.format, so the format has to be set first.
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return LoadError::Damaged;
    }
    // The picture is touched only from here on, so after an error it still holds what it had.
    picture.width = int(image.width);
    picture.height = int(image.height);
    picture.rgba = std::move(pixels);
    // Read from `bytes`, since `decodable` has no text chunks.
    picture.title = PictureTitle(bytes);
    picture.description = PictureText(bytes, "Description");
    return LoadError::None;
}

}  // namespace vwr
