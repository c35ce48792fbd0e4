/*
 * Builds a centred window whose viewer takes over the reference file and scrolls with two bars
 * that also answer the keyboard.
 */
#include "help/help_window.h"

#include "help/help_viewer.h"

namespace help {

HelpWindow::HelpWindow(std::unique_ptr<HelpFile> file, uint16_t context)
    : tv::TWindow(tv::TRect(0, 0, InitialWidth, InitialHeight), "Help", tv::wnNoNumber) {
    Options |= tv::ofCentered;
    // One blank column between the frame and the text on either side.
    tv::TRect r = GetExtent();
    // A 50 by 18 window leaves the viewer 46 columns and 16 rows.
    r.Grow(-2, -1);
    tv::TScrollBar* hScrollBar = StandardScrollBar(tv::sbHorizontal | tv::sbHandleKeyboard);
    tv::TScrollBar* vScrollBar = StandardScrollBar(tv::sbVertical | tv::sbHandleKeyboard);
    viewer_ = new HelpViewer(r, hScrollBar, vScrollBar, std::move(file), context);
    Insert(viewer_);
}

const tv::TPalette* HelpWindow::GetPalette() const {
    // Static, because callers receive its address.
    static const tv::TPalette palette = "\x80\x81\x82\x83\x84\x85\x86\x87";
    return &palette;
}

}  // namespace help
