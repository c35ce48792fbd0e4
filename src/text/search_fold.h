// How the reader compares text when it searches: case ignored for Latin and
// Cyrillic letters, Ё taken as Е, a no-break space as a space. Folding keeps
// the length, so a place found in folded text is the same place in the text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace text {

uint8_t SearchFold866(uint8_t c);
std::string SearchFolded(std::string_view cp866);
// Letters (Latin, Cyrillic with Ё) and digits: what a word is made of.
bool IsWordChar866(uint8_t c);

}  // namespace text
