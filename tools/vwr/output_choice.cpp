#include "output_choice.h"

#include <optional>
#include <string_view>

namespace vwr {
namespace {

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

bool IsKitty(const TerminalFacts& f) { return f.kittyWindow || f.term == "xterm-kitty"; }
bool IsIterm(const TerminalFacts& f) { return f.termProgram == "iTerm.app" || f.lcTerminal == "iTerm2"; }

Output BestSymbols(const TerminalFacts& f) {
    if (f.colorTerm == "truecolor" || f.colorTerm == "24bit" || Contains(f.term, "-direct"))
        return Output::SymbolsTruecolor;
    if (f.colours >= 256 || Contains(f.term, "256color")) return Output::Symbols256;
    if (f.colours >= 8) return Output::Symbols16;
    return Output::Ascii;
}

std::optional<Output> Overridden(const TerminalFacts& f) {
    if (f.override == "symbols") return BestSymbols(f);
    if (f.override == "sixel") return Output::Sixel;
    if (f.override == "kitty") return Output::Kitty;
    if (f.override == "iterm") return Output::Iterm;
    if (f.override == "ascii") return Output::Ascii;
    return std::nullopt;
}

// What the environment alone settles.
std::optional<Output> Settled(const TerminalFacts& f) {
    if (std::optional<Output> o = Overridden(f)) return o;
    // A multiplexer keeps graphics to itself unless passthrough is set up,
    // which nothing tells: symbols are always right there.
    if (f.multiplexer || StartsWith(f.term, "tmux") || StartsWith(f.term, "screen")) return BestSymbols(f);
    if (IsKitty(f)) return Output::Kitty;
    if (IsIterm(f)) return Output::Iterm;
    if (f.linuxConsole || f.term == "dumb" || f.colours < 8) return BestSymbols(f);
    return std::nullopt;
}

}  // namespace

bool NeedsQuery(const TerminalFacts& facts) { return !Settled(facts).has_value(); }

Output ChooseOutput(const TerminalFacts& facts, const QueryReplies& replies) {
    if (std::optional<Output> o = Settled(facts)) return *o;
    if (replies.kittyGraphics) return Output::Kitty;
    if (replies.sixel) return Output::Sixel;
    return BestSymbols(facts);
}

}  // namespace vwr
