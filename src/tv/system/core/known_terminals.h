// What well-known terminals can do that their terminfo entries do not say:
// Debian's xterm-kitty has no Ss or Ms, tmux under TERM=screen has no Ms,
// xterm's entry claims 8 colours, and no entry tells who draws the
// legacy-computing symbols without a font that has them.
// Pure: the caller hands in the environment's values.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tv {

struct TerminalEnvironment {
    std::string term;                  // TERM
    std::string termProgram;           // TERM_PROGRAM
    std::vector<std::string> markers;  // those of TerminalMarkerVariables() that are set
};

// The variables that mark a terminal or a multiplexer in its shells.
std::vector<std::string> TerminalMarkerVariables();

enum class KnownTerminal {
    Unknown,
    Tmux,
    Screen,      // GNU screen
    ScreenLike,  // TERM=screen-something: tmux's or screen's, which one is not known
    Kitty,
    WezTerm,
    Foot,
    Konsole,
    Vte,  // GNOME Terminal and its kin
    Iterm2,
    WindowsTerminal,
    Alacritty,
    Mlterm,
    Xterm,
    TerminalApp,
    RxvtUnicode,
    St,
    LinuxConsole,
    XtermLike,  // TERM=xterm-something, nothing else known
};

enum class ColourDepth { None, Sixteen, Palette256, Truecolor };

struct TerminalFeatures {
    KnownTerminal terminal = KnownTerminal::Unknown;
    bool multiplexer = false;            // tmux or screen: the terminal outside is not known
    bool cursorShape = false;            // DECSCUSR: CSI n SP q, 0 for the user's own shape
    bool clipboard = false;              // OSC 52 sets the clipboard
    std::optional<ColourDepth> colours;  // the colours it really shows, when known
    bool drawsSymbols = false;           // sextants and the like need no font
};

// The terminal the program talks to, the innermost one: under tmux that is
// tmux, whatever terminal tmux itself runs in.
TerminalFeatures KnownTerminalFeatures(const TerminalEnvironment& env);

}  // namespace tv
