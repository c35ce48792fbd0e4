// Alphabetical order of topic titles for the index: Russian alphabet order
// with Ё as Е, Latin letters after Cyrillic ones, case ignored first.
#pragma once

#include <string_view>

namespace hlpc {

// Titles in CP866. A strict weak order; titles that differ only in case or
// in Е/Ё still come out in a fixed order.
bool TitleLess(std::string_view a, std::string_view b);

}  // namespace hlpc
