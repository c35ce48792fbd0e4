// The two layouts of a Russian keyboard: what a key gives in the other one,
// for text typed in the wrong layout ("yjl" meant as "нод").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace text {

// `folded`: CP866 folded for searching (capitals, Ё as Е). A letter or a
// punctuation key of the one layout becomes the capital or the key of the
// other; everything else stays.
std::string OtherLayout866(std::string_view folded);

}  // namespace text
