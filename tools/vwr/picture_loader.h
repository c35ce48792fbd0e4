// PNG bytes to RGBA pixels and the picture's title. Any bytes are safe to
// give it: a damaged or hostile file comes back as an error, never as a
// crash or an allocation without bound.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vwr {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4, rows top down
    std::string title;          // the "Title" text chunk, printable UTF-8; may be empty
    std::string description;    // the "Description" one, the same way: a legend
};

enum class LoadError { None, NotPng, Damaged, TooLarge };

// Larger pictures are refused before anything is allocated for them.
constexpr int MaxPictureSide = 8192;
constexpr long MaxPicturePixels = 16L * 1024 * 1024;

LoadError LoadPicture(std::string_view bytes, Picture& picture);

// The "Title" of a tEXt (Latin-1) or uncompressed iTXt (UTF-8) chunk, with
// control characters and broken UTF-8 left out, so that it is safe to send to
// a terminal.
std::string PictureTitle(std::string_view bytes);
// The same for any keyword.
std::string PictureText(std::string_view bytes, std::string_view keyword);

// UTF-8 text without controls and broken sequences (file names, titles).
std::string PrintableText(std::string_view utf8);

}  // namespace vwr
