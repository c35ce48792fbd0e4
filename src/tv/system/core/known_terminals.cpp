#include "tv/system/core/known_terminals.h"

namespace tv {

namespace {

struct Row {
    KnownTerminal terminal;
    bool cursorShape;
    bool clipboard;
};

// VTE (GNOME Terminal and its kin) and Konsole never took OSC 52.
constexpr Row Rows[] = {
    {KnownTerminal::Tmux, true, true},  // OSC 52 reaches tmux's buffers with set-clipboard on
    {KnownTerminal::Kitty, true, true},
    {KnownTerminal::Foot, true, true},
    {KnownTerminal::WezTerm, true, true},
    {KnownTerminal::Vte, true, false},
    {KnownTerminal::Konsole, true, false},
    {KnownTerminal::Xterm, true, true},  // OSC 52 where its window operations allow it
};

KnownTerminal Recognise(const TerminalEnvironment& env) {
    const std::string_view term = env.term;
    if (!env.tmux.empty() || term.starts_with("tmux")) return KnownTerminal::Tmux;
    if (term.starts_with("xterm-kitty")) return KnownTerminal::Kitty;
    if (term.starts_with("foot")) return KnownTerminal::Foot;
    if (term.starts_with("wezterm")) return KnownTerminal::WezTerm;
    if (term.starts_with("vte")) return KnownTerminal::Vte;
    if (term.starts_with("konsole")) return KnownTerminal::Konsole;
    // These terminals set TERM=xterm-something and name themselves in a
    // variable of their own. The variable outlives a program in between
    // (GNU screen, a console login): another TERM means it speaks for an
    // outer terminal, not for this one.
    if (!term.starts_with("xterm")) return KnownTerminal::Unknown;
    if (!env.kittyWindowId.empty()) return KnownTerminal::Kitty;
    if (env.termProgram == "WezTerm") return KnownTerminal::WezTerm;
    if (!env.vteVersion.empty()) return KnownTerminal::Vte;
    return KnownTerminal::Xterm;
}

}  // namespace

TerminalFeatures KnownTerminalFeatures(const TerminalEnvironment& env) {
    const KnownTerminal terminal = Recognise(env);
    for (const Row& row : Rows)
        if (row.terminal == terminal) return {terminal, row.cursorShape, row.clipboard};
    return {};
}

}  // namespace tv
