// What the viewer knows of common terminal emulators beyond what terminfo
// says: how many colours they really show, and whether they draw the block
// and legacy-computing symbols themselves, whatever the font. Pure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vwr {

enum class ColourDepth { None, Sixteen, Palette256, Truecolor };

struct KnownTerminal {
    const char* name;
    // How it is recognised; an empty field is not looked at.
    const char* termPrefix;   // TERM starts with it
    const char* termProgram;  // TERM_PROGRAM is it
    const char* variable;     // set in the environment of its shells
    ColourDepth colours;
    bool drawsSymbols;  // sextants and the like need no font
};

// The environment variables that mark one of the known terminals.
std::vector<std::string> MarkerVariables();

// The terminal recognised from TERM, TERM_PROGRAM and the marker variables
// that are set; nullptr when it is none of them.
const KnownTerminal* IdentifyTerminal(std::string_view term, std::string_view termProgram,
                                      const std::vector<std::string>& setMarkers);

}  // namespace vwr
