/*
 * Recognises a terminal by going down a fixed table and taking the first row that fits.
 * MarkerVariables gives the names to look for in the environment; those that are set come back to
 * IdentifyTerminal together with TERM and TERM_PROGRAM. The result points into the static table,
 * so it stays valid and is not to be freed.
 */
#include "known_terminals.h"

#include <algorithm>
#include <array>

namespace vwr {
namespace {

using enum ColourDepth;

// Ordered: a terminal that sets a variable of its own is named before those
// recognised by TERM alone, since many of them say TERM=xterm-256color.
constexpr std::array<KnownTerminal, 14> Terminals{{
    {"kitty", "xterm-kitty", "kitty", "KITTY_WINDOW_ID", Truecolor, true},
    {"WezTerm", "wezterm", "WezTerm", "WEZTERM_PANE", Truecolor, true},
    {"foot", "foot", "", "", Truecolor, true},
    {"Konsole", "konsole", "", "KONSOLE_VERSION", Truecolor, false},
    {"VTE", "vte", "", "VTE_VERSION", Truecolor, false},
    {"iTerm2", "", "iTerm.app", "ITERM_SESSION_ID", Truecolor, false},
    {"Windows Terminal", "", "", "WT_SESSION", Truecolor, false},
    {"Alacritty", "alacritty", "", "ALACRITTY_WINDOW_ID", Truecolor, false},
    {"mlterm", "mlterm", "", "MLTERM", Palette256, false},
    // xterm takes 24-bit colours but shows them from its 256-colour palette.
    {"xterm", "", "", "XTERM_VERSION", Palette256, false},
    {"Terminal.app", "", "Apple_Terminal", "", Palette256, false},
    {"rxvt-unicode", "rxvt-unicode", "", "", Palette256, false},
    {"st", "st-", "", "", Truecolor, false},
    {"the Linux console", "linux", "", "", Sixteen, false},
}};

// Empty fields must be ruled out before comparing: starts_with("") holds for every TERM.
bool Has(const char* field) { return *field != '\0'; }

// One fitting field is enough, even when the others point to another terminal.
bool Matches(const KnownTerminal& t, std::string_view term, std::string_view termProgram,
             const std::vector<std::string>& setMarkers) {
    if (Has(t.variable) && std::find(setMarkers.begin(), setMarkers.end(), t.variable) != setMarkers.end()) return true;
    if (Has(t.termProgram) && termProgram == t.termProgram) return true;
    return Has(t.termPrefix) && term.starts_with(t.termPrefix);
}

}  // namespace

std::vector<std::string> MarkerVariables() {
    std::vector<std::string> names;
    for (const KnownTerminal& t : Terminals)
        if (Has(t.variable)) names.emplace_back(t.variable);
    return names;
}

const KnownTerminal* IdentifyTerminal(std::string_view term, std::string_view termProgram,
                                      const std::vector<std::string>& setMarkers) {
    // Row order decides: TERM=xterm-256color with VTE_VERSION set gives VTE. With no marker and no
    // TERM_PROGRAM it gives nullptr, as the xterm row has no prefix.
    for (const KnownTerminal& t : Terminals)
        if (Matches(t, term, termProgram, setMarkers)) return &t;
    return nullptr;
}

}  // namespace vwr
