// The framed window titled "Help" in which the reader sees the reference: a
// help viewer with its two scroll bars, centred where it is inserted.
#pragma once

#include <cstdint>
#include <memory>

#include "help/help_file.h"
#include "tv/views/window.h"

namespace help {

class HelpViewer;

class HelpWindow : public tv::TWindow {
public:
    static constexpr int InitialWidth = 50, InitialHeight = 18;

    // The reference file passes on to the viewer, which shows `context`.
    HelpWindow(std::unique_ptr<HelpFile> file, uint16_t context);

    // Frame, scroll bars and the viewer's three colours, as entries 128-135
    // of the application palette.
    const tv::TPalette* GetPalette() const override;

    HelpViewer* Viewer() const { return viewer_; }

private:
    HelpViewer* viewer_ = nullptr;
};

}  // namespace help
