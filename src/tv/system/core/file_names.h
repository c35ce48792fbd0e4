// File names on disk are bytes (usually UTF-8); inside the program every
// string is CP866. These two convert between them so that any name on disk
// survives the trip there and back.
//
// A UTF-8 character with a CP866 form becomes that byte. Every other byte
// (invalid UTF-8, characters CP866 lacks, and the escape character itself)
// becomes the escape character 0xFE (shown as a small square) followed by the
// byte in two upper-case hex digits: "caf\xC3\xA9" -> "caf" "\xFE" "C3" "\xFE" "A9".
// Going back, 0xFE followed by two hex digits is that byte again, and a
// placeholder typed into a name (editor_text.h) its character's bytes.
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
