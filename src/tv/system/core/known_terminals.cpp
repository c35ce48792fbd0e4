#include "tv/system/core/known_terminals.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace tv {

namespace {

using enum KnownTerminal;
using enum ColourDepth;
constexpr std::optional<ColourDepth> Unsure = std::nullopt;

struct Row {
    KnownTerminal terminal;
    // How it is recognised; an empty field is not looked at.
    std::string_view termPrefix;   // TERM starts with it
    std::string_view termProgram;  // TERM_PROGRAM is it, under an xterm TERM
    std::string_view variable;     // set in its shells, counts under an xterm TERM
    bool cursorShape;
    bool clipboard;
    std::optional<ColourDepth> colours;
    bool drawsSymbols;
};

constexpr std::string_view TmuxVariable = "TMUX", ScreenVariable = "STY";

// The multiplexers pass on what the terminal outside shows, which is not
// known here. VTE and Konsole never took OSC 52. Ordered: a TERM of its own
// is looked at first, then the variables under TERM=xterm-something.
constexpr Row Rows[] = {
    // OSC 52 reaches tmux's buffers with set-clipboard on
    {Tmux, "tmux", "", TmuxVariable, true, true, Unsure, false},
    {Screen, "", "", ScreenVariable, false, false, Unsure, false},
    {ScreenLike, "screen", "", "", false, false, Unsure, false},
    {Kitty, "xterm-kitty", "kitty", "KITTY_WINDOW_ID", true, true, Truecolor, true},
    {WezTerm, "wezterm", "WezTerm", "WEZTERM_PANE", true, true, Truecolor, true},
    {Foot, "foot", "", "", true, true, Truecolor, true},
    {Konsole, "konsole", "", "KONSOLE_VERSION", true, false, Truecolor, false},
    {Vte, "vte", "", "VTE_VERSION", true, false, Truecolor, false},
    {Iterm2, "", "iTerm.app", "ITERM_SESSION_ID", true, true, Truecolor, false},
    {WindowsTerminal, "", "", "WT_SESSION", true, true, Truecolor, false},
    {Alacritty, "alacritty", "", "ALACRITTY_WINDOW_ID", true, true, Truecolor, false},
    {Mlterm, "mlterm", "", "MLTERM", true, true, Palette256, false},
    // takes 24-bit colours but shows them from its 256-colour palette;
    // OSC 52 where its window operations allow it
    {Xterm, "", "", "XTERM_VERSION", true, true, Palette256, false},
    {TerminalApp, "", "Apple_Terminal", "", true, true, Palette256, false},
    {RxvtUnicode, "rxvt-unicode", "", "", false, false, Palette256, false},
    {St, "st-", "", "", false, false, Truecolor, false},
    {LinuxConsole, "linux", "", "", false, false, Sixteen, false},
    {XtermLike, "", "", "", true, true, Unsure, false},
};

const Row* RowOf(KnownTerminal terminal) {
    return std::find_if(std::begin(Rows), std::end(Rows), [&](const Row& r) { return r.terminal == terminal; });
}

bool IsSet(const TerminalEnvironment& env, std::string_view variable) {
    return !variable.empty() && std::find(env.markers.begin(), env.markers.end(), variable) != env.markers.end();
}

// TMUX and STY count whatever TERM says, often the outer terminal's. Both
// pass down to what runs inside, so with both set TERM tells: screen names
// it "screen" or "screen.<outer terminal>". Other terminals set TERM=xterm-something and name themselves in a variable
// of their own. The variable outlives a program in between (a console
// login, an ssh from tmux): another TERM means it speaks for an outer
// terminal, not for this one.
const Row* Recognise(const TerminalEnvironment& env) {
    const std::string_view term = env.term;
    const bool tmux = IsSet(env, TmuxVariable);
    if (IsSet(env, ScreenVariable) && (!tmux || term.starts_with("screen"))) return RowOf(Screen);
    if (tmux) return RowOf(Tmux);
    for (const Row& row : Rows)
        if (!row.termPrefix.empty() && term.starts_with(row.termPrefix)) return &row;
    if (!term.starts_with("xterm")) return nullptr;
    for (const Row& row : Rows)
        if (IsSet(env, row.variable) || (!row.termProgram.empty() && env.termProgram == row.termProgram)) return &row;
    return RowOf(XtermLike);
}

}  // namespace

std::vector<std::string> TerminalMarkerVariables() {
    std::vector<std::string> names;
    for (const Row& row : Rows)
        if (!row.variable.empty()) names.emplace_back(row.variable);
    return names;
}

TerminalFeatures KnownTerminalFeatures(const TerminalEnvironment& env) {
    const Row* row = Recognise(env);
    if (!row) return {};
    const bool multiplexer = row->terminal == Tmux || row->terminal == Screen || row->terminal == ScreenLike;
    return {row->terminal, multiplexer, row->cursorShape, row->clipboard, row->colours, row->drawsSymbols};
}

}  // namespace tv
