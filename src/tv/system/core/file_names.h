// File names on disk are bytes (usually UTF-8); inside the program every
// string is CP866. These two convert between them so that any name on disk
// survives the trip there and back.
//
// A UTF-8 character with a CP866 form becomes that byte; any other character
// (é, an emoji, and ■, the escape character's own) a placeholder as the
// editors hold it (editor_text.h): 0x00, then its UTF-8 bytes. Every byte
// that is no UTF-8 (and 0x00) becomes the escape character 0xFE (shown as a
// small square) followed by the byte in two upper-case hex digits:
// "caf\xE9" -> "caf" "\xFE" "E9". Going back, 0xFE followed by two hex digits
// is that byte again, and a placeholder its character's bytes.
#pragma once

#include <string>
#include <string_view>

namespace tv {

constexpr unsigned char FileNameEscape = 0xFE;

std::string FileNameToCp866(std::string_view diskName);
std::string Cp866ToFileName(std::string_view cp866Name);
// The name as titles and messages show it: each character that CP866
// lacks, and each byte that is no character, one square.
std::string FileNameShown(std::string_view cp866Name);

}  // namespace tv
