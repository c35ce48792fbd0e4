// The choice of output: what the environment and the terminal's answers
// lead to, and when the terminal is asked at all.
#include "output_choice.h"

#include <gtest/gtest.h>

namespace {

using vwr::Output;

// One terminal: its environment, what it would reply, whether it should be asked at all, and the
// output that must result.
struct Case {
    const char* what;
    vwr::TerminalFacts facts;
    vwr::QueryReplies replies;
    bool asks;
    Output expected;
};

vwr::TerminalFacts Facts(const char* term, int colours, const char* colorTerm = "") {
    vwr::TerminalFacts f;
    f.term = term;
    f.colours = colours;
    f.colorTerm = colorTerm;
    return f;
}

// Changes a copy, so a shared base such as xterm stays as it was for the other rows. The plain
// function pointer accepts only lambdas that capture nothing.
vwr::TerminalFacts With(vwr::TerminalFacts f, void (*change)(vwr::TerminalFacts&)) {
    change(f);
    return f;
}

// The flags say in order whether any reply came, whether sixels are offered and whether the kitty
// graphics query was acknowledged.
constexpr vwr::QueryReplies NoAnswer{};
constexpr vwr::QueryReplies Plain{true, false, false};
constexpr vwr::QueryReplies Sixels{true, true, false};
constexpr vwr::QueryReplies KittyToo{true, true, true};

// Kitty goes before sixels when both are on offer, and without either the number of colours
// decides between the kinds of symbols. Terminals recognised by their environment are not asked.
// Inside tmux or screen, and on the Linux console, the graphics replies must be ignored, so
// several rows pass good replies along with asks set to false.
TEST(OutputChoice, FollowsTheEnvironmentAndTheTerminalsAnswers) {
    const vwr::TerminalFacts xterm = Facts("xterm-256color", 256);
    const Case cases[] = {
        {"xterm with sixels", xterm, Sixels, true, Output::Sixel},
        {"xterm without", xterm, Plain, true, Output::Symbols256},
        {"no answer at all", xterm, NoAnswer, true, Output::Symbols256},
        {"the graphics query acknowledged", xterm, KittyToo, true, Output::Kitty},
        {"truecolor", Facts("xterm-256color", 256, "truecolor"), Plain, true, Output::SymbolsTruecolor},
        {"24bit", Facts("xterm", 8, "24bit"), Plain, true, Output::SymbolsTruecolor},
        {"a direct-colour terminfo entry", Facts("xterm-direct", 16777216), Plain, true, Output::SymbolsTruecolor},
        {"eight colours", Facts("xterm", 8), Plain, true, Output::Symbols16},
        {"kitty by TERM", Facts("xterm-kitty", 256), NoAnswer, false, Output::Kitty},
        {"kitty by its window variable",
         With(xterm, [](vwr::TerminalFacts& f) { f.markers = {"KITTY_WINDOW_ID"}; }),
         NoAnswer, false, Output::Kitty},
        {"iTerm2", With(xterm, [](vwr::TerminalFacts& f) { f.termProgram = "iTerm.app"; }), NoAnswer, false,
         Output::Iterm},
        {"iTerm2 through ssh", With(xterm, [](vwr::TerminalFacts& f) { f.lcTerminal = "iTerm2"; }), NoAnswer,
         false, Output::Iterm},
        {"tmux, even with sixels outside", Facts("tmux-256color", 256), Sixels, false, Output::Symbols256},
        {"GNU screen", Facts("screen", 8), Sixels, false, Output::Symbols16},
        {"inside tmux with an outer TERM",
         With(Facts("xterm-kitty", 256, "truecolor"), [](vwr::TerminalFacts& f) { f.markers = {"TMUX"}; }),
         KittyToo, false, Output::SymbolsTruecolor},
        {"the Linux console", With(Facts("linux", 8), [](vwr::TerminalFacts& f) { f.linuxConsole = true; }),
         Sixels, false, Output::Symbols16},
        {"no colours", Facts("vt100", 0), Sixels, false, Output::Ascii},
        {"dumb", Facts("dumb", 0), NoAnswer, false, Output::Ascii},
        {"unknown TERM", Facts("", 0), NoAnswer, false, Output::Ascii},
    };
    for (const Case& c : cases) {
        // Both functions get the same facts, since the decision to ask and the choice made
        // afterwards have to agree.
        EXPECT_EQ(vwr::NeedsQuery(c.facts), c.asks) << c.what;
        EXPECT_EQ(vwr::ChooseOutput(c.facts, c.replies), c.expected) << c.what;
    }
}

TEST(OutputChoice, TheOverrideWinsOverEverything) {
    struct Override {
        const char* value;
        Output expected;
    };
    const Override cases[] = {
        {"sixel", Output::Sixel},   {"kitty", Output::Kitty},           {"iterm", Output::Iterm},
        {"ascii", Output::Ascii},   {"symbols", Output::Symbols256},
    };
    // The facts describe tmux, which would otherwise rule graphics out, and the replies offer
    // everything. Neither may change the result, and no query is needed.
    for (const Override& c : cases) {
        vwr::TerminalFacts f = Facts("tmux-256color", 256);
        f.override = c.value;
        EXPECT_FALSE(vwr::NeedsQuery(f)) << c.value;
        EXPECT_EQ(vwr::ChooseOutput(f, KittyToo), c.expected) << c.value;
    }
    // symbols on a kitty is still symbols; a value the viewer does not know
    // is no override.
    vwr::TerminalFacts kitty = Facts("xterm-kitty", 256, "truecolor");
    // "symbols" fixes only the kind of output; the colour depth still comes from the facts. Here
    // truecolor is announced, while the 256 colours in the loop above gave Symbols256.
    kitty.override = "symbols";
    EXPECT_EQ(vwr::ChooseOutput(kitty, KittyToo), Output::SymbolsTruecolor);
    vwr::TerminalFacts odd = Facts("xterm-256color", 256);
    odd.override = "png";
    // With the unknown value ignored, the terminal is asked as usual and its sixel reply counts.
    EXPECT_TRUE(vwr::NeedsQuery(odd));
    EXPECT_EQ(vwr::ChooseOutput(odd, Sixels), Output::Sixel);
}

}  // namespace
