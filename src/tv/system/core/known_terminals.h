// What well-known terminals can do that their terminfo entries do not say:
// Debian's xterm-kitty has no Ss or Ms, tmux under TERM=screen has no Ms.
// Pure: the caller hands in the environment's values (empty when unset).
#pragma once

#include <string_view>

namespace tv {

struct TerminalEnvironment {
    std::string_view term;           // TERM
    std::string_view termProgram;    // TERM_PROGRAM
    std::string_view tmux;           // TMUX
    std::string_view kittyWindowId;  // KITTY_WINDOW_ID
    std::string_view vteVersion;     // VTE_VERSION
};

enum class KnownTerminal { Unknown, Tmux, Kitty, Foot, WezTerm, Vte, Konsole, Xterm };

struct TerminalFeatures {
    KnownTerminal terminal = KnownTerminal::Unknown;
    bool cursorShape = false;  // DECSCUSR: CSI n SP q, 0 for the user's own shape
    bool clipboard = false;    // OSC 52 sets the clipboard
};

// The terminal the program talks to, the innermost one: under tmux that is
// tmux, whatever terminal tmux itself runs in.
TerminalFeatures KnownTerminalFeatures(const TerminalEnvironment& env);

}  // namespace tv
