// The bytes the viewer writes: entering and leaving its screen, and whole
// frames (the picture with its caption, or a message). Pure: nothing here
// writes anywhere.
#pragma once

#include <string>
#include <string_view>

#include "layout.h"
#include "output_choice.h"
#include "picture_loader.h"
#include "symbol_choice.h"

namespace vwr {

struct RenderOptions {
    Output output = Output::Symbols256;
    bool consoleFont = false;  // the Linux console: eight background colours
    SymbolChoice symbols;
};

// The alternate screen, the cursor hidden, clicks reported (SGR).
std::string_view EnterScreen();
// Everything EnterScreen changed, undone; kitty's images are deleted first.
std::string LeaveScreen(Output output);

// A cleared screen with the picture fitted and centred and the caption on
// the bottom line.
std::string PictureFrame(const Picture& picture, const ScreenSize& screen, const RenderOptions& options);

// A cleared screen with one line of text in the middle and the exit hint at
// the bottom.
std::string MessageFrame(std::string_view message, const ScreenSize& screen, Output output);

// The picture alone as the terminal's sequences, `placement` cells large
// (rows separated by '\n' in the symbol modes).
std::string RenderPicture(const Picture& picture, const Placement& placement, CellPixels cell,
                          const RenderOptions& options);

}  // namespace vwr
