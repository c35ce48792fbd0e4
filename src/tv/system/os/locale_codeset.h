// The codeset of the user's locale (LC_ALL, LC_CTYPE, LANG), as the C
// library names it: "UTF-8", "KOI8-R", "CP1251", "ANSI_X3.4-1968".
#pragma once

#include <string>

namespace tv {

// Takes the locale from the environment for character types first.
std::string LocaleCodeset();

}  // namespace tv
