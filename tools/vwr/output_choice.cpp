/*
 * Chooses the way to draw a picture in up to two steps. Settled tries the override and the
 * environment; only if they leave it open do the terminal's replies count, with symbols as the
 * last resort. NeedsQuery and ChooseOutput both rest on Settled, so the replies are ignored
 * exactly when no query is needed. Symbol output takes its form from the colour depth.
 */
#include "output_choice.h"

#include <optional>
#include <string_view>

namespace vwr {
namespace {

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

bool IsKitty(const TerminalFacts& f) { return KnownTerminalOf(f).terminal == tv::KnownTerminal::Kitty; }
bool IsIterm(const TerminalFacts& f) {
    return KnownTerminalOf(f).terminal == tv::KnownTerminal::Iterm2 || f.lcTerminal == "iTerm2";
}

Output BestSymbols(const TerminalFacts& f) {
    switch (ChooseColourDepth(f)) {
        case ColourDepth::Truecolor: return Output::SymbolsTruecolor;
        case ColourDepth::Palette256: return Output::Symbols256;
        case ColourDepth::Sixteen: return Output::Symbols16;
        case ColourDepth::None: break;
    }
    return Output::Ascii;
}

// An empty or unknown value gives nullopt and leaves the choice automatic.
std::optional<Output> Overridden(const TerminalFacts& f) {
    if (f.override == "symbols" || f.override == "sextants") return BestSymbols(f);
    if (f.override == "sixel") return Output::Sixel;
    if (f.override == "kitty") return Output::Kitty;
    if (f.override == "iterm") return Output::Iterm;
    if (f.override == "ascii") return Output::Ascii;
    return std::nullopt;
}

// What the environment alone settles.
std::optional<Output> Settled(const TerminalFacts& f) {
    // Comes before the multiplexer test, so "sixel" is obeyed even inside one.
    if (std::optional<Output> o = Overridden(f)) return o;
    // A multiplexer keeps graphics to itself unless passthrough is set up,
    // which nothing tells: symbols are always right there.
    if (InMultiplexer(f)) return BestSymbols(f);
    if (IsKitty(f)) return Output::Kitty;
    if (IsIterm(f)) return Output::Iterm;
    // Symbols here need not mean few colours: the depth is worked out separately, and COLORTERM
    // may raise it.
    if (f.linuxConsole || f.term == "dumb" || f.colours < 8) return BestSymbols(f);
    return std::nullopt;
}

}  // namespace

tv::TerminalFeatures KnownTerminalOf(const TerminalFacts& f) {
    return tv::KnownTerminalFeatures({f.term, f.termProgram, f.markers});
}

bool InMultiplexer(const TerminalFacts& f) { return KnownTerminalOf(f).multiplexer; }

ColourDepth ChooseColourDepth(const TerminalFacts& f) {
    // Outranks COLORTERM: with TERM=dumb even the override "symbols" ends as Ascii.
    if (f.term.empty() || f.term == "dumb") return ColourDepth::None;
    if (f.colorTerm == "truecolor" || f.colorTerm == "24bit" || Contains(f.term, "-direct"))
        return ColourDepth::Truecolor;
    // A multiplexer's row knows no depth: the outer terminal's variables
    // inside it may be those of long ago.
    if (const std::optional<ColourDepth> known = KnownTerminalOf(f).colours) return *known;
    // The name counts as well as the number: TERM=screen-256color gives 256 colours even when
    // terminfo has none.
    if (f.colours >= 256 || Contains(f.term, "256color")) return ColourDepth::Palette256;
    if (f.colours >= 8) return ColourDepth::Sixteen;
    return ColourDepth::None;
}

bool NeedsQuery(const TerminalFacts& facts) { return !Settled(facts).has_value(); }

Output ChooseOutput(const TerminalFacts& facts, const QueryReplies& replies) {
    if (std::optional<Output> o = Settled(facts)) return *o;
    // When both replies are positive, the kitty protocol wins over sixels.
    if (replies.kittyGraphics) return Output::Kitty;
    if (replies.sixel) return Output::Sixel;
    return BestSymbols(facts);
}

}  // namespace vwr
