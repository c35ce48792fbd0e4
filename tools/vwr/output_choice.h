// Which of the terminal's ways of showing a picture the viewer uses, decided
// from what the terminal tells about itself. Pure: the facts are gathered by
// system_terminal.cpp.
#pragma once

#include <string>
#include <vector>

#include "tv/system/core/known_terminals.h"

namespace vwr {

using tv::ColourDepth;

enum class Output {
    Kitty,             // kitty graphics protocol
    Iterm,             // iTerm2 inline images
    Sixel,             // DEC sixels
    SymbolsTruecolor,  // Unicode block symbols, 24-bit colour
    Symbols256,
    Symbols16,
    Ascii,             // characters by density, no colour
};

struct TerminalFacts {
    std::string term;         // TERM
    std::string colorTerm;    // COLORTERM
    std::string termProgram;  // TERM_PROGRAM
    std::string lcTerminal;   // LC_TERMINAL (iTerm2 passes it through ssh)
    bool linuxConsole = false;
    int colours = 0;          // terminfo's "colors" for TERM, 0 when it has none
    std::vector<std::string> markers;  // those of tv::TerminalMarkerVariables() that are set
    std::string codeset;      // the locale's, as nl_langinfo(CODESET) names it
    std::string override;     // MARVOLIN_PICTURE
};

// What the terminal answered to the graphics query (terminal_input.h).
struct QueryReplies {
    bool answered = false;       // the device attributes reply came
    bool sixel = false;          // attribute 4 among them
    bool kittyGraphics = false;  // the kitty graphics query was acknowledged
};

// Whether the choice depends on asking the terminal: not when the override
// or the environment settles it.
bool NeedsQuery(const TerminalFacts& facts);

// The terminal as the known-terminals table sees it.
tv::TerminalFeatures KnownTerminalOf(const TerminalFacts& facts);

bool InMultiplexer(const TerminalFacts& facts);

// COLORTERM first, then what is known of the terminal (not inside a
// multiplexer, whose environment may be the outer terminal's of long ago),
// then terminfo.
ColourDepth ChooseColourDepth(const TerminalFacts& facts);

Output ChooseOutput(const TerminalFacts& facts, const QueryReplies& replies);

}  // namespace vwr
