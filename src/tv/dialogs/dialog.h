// A modal window with the gray dialog colours: Esc cancels, Enter presses
// the default button, and cmOK, cmCancel, cmYes and cmNo end its modal run.
// When the desktop changes size a dialog keeps its own size and stays in
// sight: a centred one is centred again, any other is pulled back inside.
#pragma once

#include "tv/views/window.h"

namespace tv {

enum DialogPalette { dpBlueDialog = 0, dpCyanDialog = 1, dpGrayDialog = 2 };

class TDialog : public TWindow {
public:
    TDialog(const TRect& bounds, std::string_view title);
    explicit TDialog(TStream& s);
    void Store(TStream& s) const override;

    TRect CalcBounds(const TRect& design, TPoint designSize, TPoint ownerSize) override;
    const TPalette* GetPalette() const override;  // 32 entries: gray, blue or cyan dialog colours
    void HandleEvent(TEvent& event) override;
    bool Valid(uint16_t command) override;  // cancelling is always allowed

    int DialogColors = dpGrayDialog;
};

}  // namespace tv
