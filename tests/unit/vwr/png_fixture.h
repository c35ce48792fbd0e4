// Small PNG files made in memory for the viewer's tests, with a text chunk
// where a test wants one.
#pragma once

#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vwr_test {

// A w x h picture, red growing to the right and green downwards.
inline std::string MakePng(int w, int h) {
    std::vector<uint8_t> rgba(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            p[0] = uint8_t(x * 255 / (w > 1 ? w - 1 : 1));
            p[1] = uint8_t(y * 255 / (h > 1 ? h - 1 : 1));
            p[2] = 64;
            p[3] = 255;
        }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::string png(size, '\0');
    png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr);
    png.resize(size);
    return png;
}

inline std::string BigEndian(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// A chunk with its length and CRC.
inline std::string Chunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    const uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size())));
    return BigEndian(uint32_t(data.size())) + typed + BigEndian(crc);
}

// The PNG with `chunk` inserted right after IHDR (8 + 25 bytes in).
inline std::string WithChunk(const std::string& png, const std::string& chunk) {
    return png.substr(0, 33) + chunk + png.substr(33);
}

inline std::string TitleText(const std::string& latin1) { return Chunk("tEXt", std::string("Title\0", 6) + latin1); }
inline std::string TitleItxt(const std::string& utf8, char compressed = 0) {
    return Chunk("iTXt", std::string("Title\0", 6) + compressed + std::string("\0ru\0\0", 5) + utf8);
}

}  // namespace vwr_test
