// Which characters a picture in symbols is drawn with: only those the
// terminal can show. The sextants are missing from the fonts most systems
// install, so they are used only where the terminal draws them itself or
// the user asks for them; an 8-bit codeset gets only the blocks it has.
// Pure.
#pragma once

#include <string>

#include "output_choice.h"

namespace vwr {

struct SymbolChoice {
    enum Set {
        Sextants,    // the block elements and the sextants
        Blocks,      // half blocks, quadrants and eighths: what common fonts have
        HalfBlocks,  // the Linux console's font
        Glyphs,      // exactly `glyphs` and the blank
        Ascii,       // ASCII characters by their shapes
    } set = Blocks;
    std::u32string glyphs;
};

// `codesetBlocks`: for an 8-bit codeset, the block and shade characters it
// has (codeset_output.h); ignored in UTF-8.
SymbolChoice ChooseSymbols(const TerminalFacts& facts, bool utf8, const std::u32string& codesetBlocks);

}  // namespace vwr
