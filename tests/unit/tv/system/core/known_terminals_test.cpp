/*
 * Environments are passed one by one to KnownTerminalFeatures, and the features that come back are
 * compared field by field with each row. The first table covers terminals reached directly, where
 * the multiplexer flag must be off; the second covers multiplexers, where it must be on and the
 * colour depth left open. A last test walks TerminalMarkerVariables and asks that each name
 * changes the answer. Rows share no state, so their order does not matter.
 */
#include "tv/system/core/known_terminals.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

using K = KnownTerminal;
using D = ColourDepth;
// An empty depth means that the environment does not settle the question, which is not the same as
// a low depth: vt100 expects this, the Linux console expects Sixteen.
constexpr std::optional<D> Unsure = std::nullopt;

TEST(KnownTerminals, EnvironmentChoosesTheTerminalAndItsFeatures) {
    // TERM is weighed against the other inputs here. With xterm's TERM, which other terminals use
    // too, KITTY_WINDOW_ID turns the answer to Kitty; with TERM foot the same variable changes
    // nothing.
    const struct {
        const char* what;
        TerminalEnvironment env;  // TERM, TERM_PROGRAM, the marker variables set
        K terminal;
        // Both are filled by position, so swapping them still compiles; the VTE and Konsole rows,
        // true then false, tell them apart.
        bool cursorShape, clipboard;
        std::optional<D> colours;
        bool drawsSymbols;
    } rows[] = {
        {"kitty by its TERM", {"xterm-kitty", "", {"KITTY_WINDOW_ID"}}, K::Kitty, true, true, D::Truecolor, true},
        {"kitty run with xterm's TERM",
         {"xterm-256color", "", {"KITTY_WINDOW_ID"}},
         K::Kitty,
         true,
         true,
         D::Truecolor,
         true},
        {"foot", {"foot", "", {}}, K::Foot, true, true, D::Truecolor, true},
        {"foot-direct", {"foot-direct", "", {}}, K::Foot, true, true, D::Truecolor, true},
        {"foot, kitty's variable left from outside",
         {"foot", "", {"KITTY_WINDOW_ID"}},
         K::Foot,
         true,
         true,
         D::Truecolor,
         true},
        {"WezTerm by TERM_PROGRAM", {"xterm-256color", "WezTerm", {}}, K::WezTerm, true, true, D::Truecolor, true},
        {"WezTerm by its TERM", {"wezterm", "", {}}, K::WezTerm, true, true, D::Truecolor, true},
        {"GNOME Terminal", {"xterm-256color", "", {"VTE_VERSION"}}, K::Vte, true, false, D::Truecolor, false},
        {"VTE by its TERM", {"vte-256color", "", {}}, K::Vte, true, false, D::Truecolor, false},
        {"Konsole", {"konsole-256color", "", {}}, K::Konsole, true, false, D::Truecolor, false},
        {"Konsole with xterm's TERM",
         {"xterm-256color", "", {"KONSOLE_VERSION"}},
         K::Konsole,
         true,
         false,
         D::Truecolor,
         false},
        {"iTerm2", {"xterm-256color", "iTerm.app", {}}, K::Iterm2, true, true, D::Truecolor, false},
        {"Terminal.app", {"xterm-256color", "Apple_Terminal", {}}, K::TerminalApp, true, true, D::Palette256, false},
        {"xterm", {"xterm", "", {"XTERM_VERSION"}}, K::Xterm, true, true, D::Palette256, false},
        {"some xterm-like terminal", {"xterm-256color", "", {}}, K::XtermLike, true, true, Unsure, false},
        {"an xterm-like, its TERM_PROGRAM unknown", {"xterm", "SomeTerm", {}}, K::XtermLike, true, true, Unsure, false},
        {"rxvt-unicode", {"rxvt-unicode-256color", "", {}}, K::RxvtUnicode, false, false, D::Palette256, false},
        {"the Linux console", {"linux", "", {}}, K::LinuxConsole, false, false, D::Sixteen, false},
        // A variable left by an outer terminal says nothing about this one.
        {"the console, VTE's variable inherited",
         {"linux", "", {"VTE_VERSION"}},
         K::LinuxConsole,
         false,
         false,
         D::Sixteen,
         false},
        {"vt100, WezTerm's TERM_PROGRAM inherited", {"vt100", "WezTerm", {}}, K::Unknown, false, false, Unsure, false},
        {"nothing set", {"", "", {}}, K::Unknown, false, false, Unsure, false},
    };
    for (const auto& r : rows) {
        const TerminalFeatures f = KnownTerminalFeatures(r.env);
        EXPECT_EQ(f.terminal, r.terminal) << r.what;
        EXPECT_FALSE(f.multiplexer) << r.what;
        EXPECT_EQ(f.cursorShape, r.cursorShape) << r.what;
        EXPECT_EQ(f.clipboard, r.clipboard) << r.what;
        // Optionals are equal when both are empty or both hold the same depth, so a guess where
        // Unsure is expected fails: xterm-256color alone must not yield Palette256 because of its
        // name.
        EXPECT_EQ(f.colours, r.colours) << r.what;
        EXPECT_EQ(f.drawsSymbols, r.drawsSymbols) << r.what;
    }
}

// Inside a multiplexer the program talks to it, not to the terminal outside,
// whose variables and often whose TERM are still about.
TEST(KnownTerminals, TheInnermostMultiplexerWins) {
    // When one of TMUX and STY is set it beats TERM, so xterm-kitty with TMUX is Tmux. When both
    // are set TERM breaks the tie: screen.xterm-256color gives Screen, tmux-256color gives Tmux.
    const struct {
        const char* what;
        TerminalEnvironment env;
        K terminal;
        bool cursorShape, clipboard;
    } rows[] = {
        {"tmux under screen's TERM", {"screen-256color", "tmux", {"TMUX"}}, K::Tmux, true, true},
        {"tmux inside kitty", {"tmux-256color", "tmux", {"KITTY_WINDOW_ID", "TMUX"}}, K::Tmux, true, true},
        {"tmux with the outer terminal's TERM", {"xterm-kitty", "", {"KITTY_WINDOW_ID", "TMUX"}}, K::Tmux, true, true},
        {"tmux's TERM without TMUX (ssh from tmux)", {"tmux-256color", "", {}}, K::Tmux, true, true},
        {"GNU screen inside kitty", {"screen", "", {"KITTY_WINDOW_ID", "STY"}}, K::Screen, false, false},
        {"GNU screen with the outer terminal's TERM",
         {"xterm-256color", "", {"VTE_VERSION", "STY"}},
         K::Screen,
         false,
         false},
        {"screen inside tmux", {"screen.xterm-256color", "", {"TMUX", "STY"}}, K::Screen, false, false},
        {"tmux inside screen", {"tmux-256color", "tmux", {"TMUX", "STY"}}, K::Tmux, true, true},
        {"screen's TERM alone, either of them", {"screen", "", {"KITTY_WINDOW_ID"}}, K::ScreenLike, false, false},
    };
    for (const auto& r : rows) {
        const TerminalFeatures f = KnownTerminalFeatures(r.env);
        EXPECT_EQ(f.terminal, r.terminal) << r.what;
        EXPECT_TRUE(f.multiplexer) << r.what;
        EXPECT_EQ(f.cursorShape, r.cursorShape) << r.what;
        EXPECT_EQ(f.clipboard, r.clipboard) << r.what;
        // The outer terminal's depth must not leak through: kitty's own variable is set in some
        // rows, yet its Truecolor is not expected.
        EXPECT_EQ(f.colours, Unsure) << r.what;
        EXPECT_FALSE(f.drawsSymbols) << r.what;
    }
}

TEST(KnownTerminals, EveryMarkerVariableIsRecognised) {
    // Without a marker xterm-256color gives XtermLike, so a listed name that the detection ignores
    // would end there and fail.
    for (const std::string& name : TerminalMarkerVariables())
        EXPECT_NE(KnownTerminalFeatures({"xterm-256color", "", {name}}).terminal, K::XtermLike) << name;
}

}  // namespace
}  // namespace tv
