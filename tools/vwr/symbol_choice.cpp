#include "symbol_choice.h"

namespace vwr {

SymbolChoice ChooseSymbols(const TerminalFacts& facts, bool utf8, const std::u32string& codesetBlocks) {
    if (!utf8) {
        if (codesetBlocks.empty()) return {SymbolChoice::Ascii, {}};
        return {SymbolChoice::Glyphs, codesetBlocks};
    }
    if (facts.override == "sextants") return {SymbolChoice::Sextants, {}};
    if (facts.linuxConsole) return {SymbolChoice::HalfBlocks, {}};
    // A multiplexer draws none itself, and the terminal outside it is not
    // known for sure.
    if (KnownTerminalOf(facts).drawsSymbols) return {SymbolChoice::Sextants, {}};
    return {SymbolChoice::Blocks, {}};
}

}  // namespace vwr
