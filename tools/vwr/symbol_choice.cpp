#include "symbol_choice.h"

namespace vwr {

SymbolChoice ChooseSymbols(const TerminalFacts& facts, bool utf8, const std::u32string& codesetBlocks) {
    if (!utf8) {
        if (codesetBlocks.empty()) return {SymbolChoice::Ascii, {}};
        return {SymbolChoice::Glyphs, codesetBlocks};
    }
    if (facts.override == "sextants") return {SymbolChoice::Sextants, {}};
    if (facts.linuxConsole) return {SymbolChoice::HalfBlocks, {}};
    // In a multiplexer the terminal outside is not known for sure.
    if (!InMultiplexer(facts)) {
        const KnownTerminal* known = IdentifyTerminal(facts.term, facts.termProgram, facts.markers);
        if (known && known->drawsSymbols) return {SymbolChoice::Sextants, {}};
    }
    return {SymbolChoice::Blocks, {}};
}

}  // namespace vwr
