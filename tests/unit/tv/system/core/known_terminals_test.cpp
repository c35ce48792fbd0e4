#include "tv/system/core/known_terminals.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

using K = KnownTerminal;

TEST(KnownTerminals, EnvironmentChoosesTheTerminalAndItsFeatures) {
    const struct {
        const char* what;
        TerminalEnvironment env;  // TERM, TERM_PROGRAM, TMUX, KITTY_WINDOW_ID, VTE_VERSION
        K terminal;
        bool cursorShape, clipboard;
    } rows[] = {
        {"kitty by its TERM", {"xterm-kitty", "", "", "1", ""}, K::Kitty, true, true},
        {"kitty run with xterm's TERM", {"xterm-256color", "", "", "3", ""}, K::Kitty, true, true},
        {"tmux under screen's TERM", {"screen-256color", "tmux", "/tmp/t,1,0", "", ""}, K::Tmux, true, true},
        {"tmux inside kitty", {"tmux-256color", "tmux", "/tmp/t,2,0", "1", ""}, K::Tmux, true, true},
        {"tmux's TERM without TMUX (ssh from tmux)", {"tmux-256color", "", "", "", ""}, K::Tmux, true, true},
        {"foot", {"foot", "", "", "", ""}, K::Foot, true, true},
        {"foot-direct", {"foot-direct", "", "", "", ""}, K::Foot, true, true},
        {"WezTerm by TERM_PROGRAM", {"xterm-256color", "WezTerm", "", "", ""}, K::WezTerm, true, true},
        {"WezTerm by its TERM", {"wezterm", "", "", "", ""}, K::WezTerm, true, true},
        {"GNOME Terminal", {"xterm-256color", "", "", "", "7003"}, K::Vte, true, false},
        {"VTE by its TERM", {"vte-256color", "", "", "", ""}, K::Vte, true, false},
        {"Konsole", {"konsole-256color", "", "", "", ""}, K::Konsole, true, false},
        {"xterm", {"xterm", "", "", "", ""}, K::Xterm, true, true},
        {"some xterm-like terminal", {"xterm-256color", "iTerm.app", "", "", ""}, K::Xterm, true, true},
        // A variable left by an outer terminal says nothing about this one.
        {"GNU screen inside kitty", {"screen", "", "", "1", ""}, K::Unknown, false, false},
        {"the console, VTE's variable inherited", {"linux", "", "", "", "7003"}, K::Unknown, false, false},
        {"rxvt-unicode", {"rxvt-unicode-256color", "", "", "", ""}, K::Unknown, false, false},
        {"vt100", {"vt100", "", "", "", ""}, K::Unknown, false, false},
        {"nothing set", {"", "", "", "", ""}, K::Unknown, false, false},
    };
    for (const auto& r : rows) {
        const TerminalFeatures f = KnownTerminalFeatures(r.env);
        EXPECT_EQ(f.terminal, r.terminal) << r.what;
        EXPECT_EQ(f.cursorShape, r.cursorShape) << r.what;
        EXPECT_EQ(f.clipboard, r.clipboard) << r.what;
    }
}

}  // namespace
}  // namespace tv
