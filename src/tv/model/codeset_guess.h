// Which Russian code page an 8-bit text is in, from its letters: how often
// each is found in Russian, and whether capitals stand where they do in
// words (first, or all of a word), which tells KOI8-R from CP1251 apart.
// Box drawing is neither for nor against CP866 and KOI8-R; the C1 control
// codes that ISO-8859-5 and CP1251 would make of some bytes count against.
#pragma once

#include <string_view>

#include "tv/model/text_encoding.h"

namespace tv {

// One of Cp866, Koi8r, Cp1251 and Iso88595; `preferred` (one of them) when
// the text gives too little to choose by.
TextEncoding GuessCodeset(std::string_view bytes, TextEncoding preferred);

}  // namespace tv
