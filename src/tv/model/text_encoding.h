// The codesets an edited file can be kept in, and their names.
#pragma once

#include <optional>
#include <string_view>

namespace tv {

enum class TextEncoding { Utf8, Cp866, Koi8r, Cp1251, Iso88595 };

// The short name a window title shows: "UTF-8", "866", "KOI8-R", "1251", "8859-5".
std::string_view EncodingLabel(TextEncoding encoding);
// A codeset by any of its usual names ("koi8-r", "CP1251", "windows-1251",
// "IBM866", "ISO-8859-5", "utf8"), in either case; none for another one.
std::optional<TextEncoding> EncodingNamed(std::string_view name);

}  // namespace tv
