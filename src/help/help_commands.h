// The help system's command and topic numbers that the rest of the program
// also uses.
#pragma once

#include <cstdint>

namespace help {

// The command that goes back one topic (Alt-F1 on the status line).
constexpr uint16_t cmHelpBack = 101;
// The topic whose display runs the picture viewer.
constexpr uint16_t hcPicture = 261;
// The search over the reference: its dialog and the FidoNet menu's item.
constexpr uint16_t hcSearchReference = 24;
// The topic the compiler writes the search's equal spellings into, one group
// a line; never shown.
constexpr uint16_t hcSpellings = 999;

}  // namespace help
