// The border of a window: title, number, close and zoom icons, the resize
// corner; mouse presses on it move, resize, zoom or close the window.
#pragma once

#include "tv/views/view.h"

namespace tv {

class TFrame : public TView {
public:
    explicit TFrame(const TRect& bounds);
    explicit TFrame(TStream& s);

    void Draw() override;
    const TPalette* GetPalette() const override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t state, bool enable) override;

private:
    enum Icon { NoIcon, CloseIcon, ZoomIcon };
    void TrackIcon(TEvent& event, Icon icon);  // the icon acts when the button is let go over it
    bool OverIcon(TPoint local, Icon icon) const;

    Icon pressed_ = NoIcon;  // drawn pressed while the mouse holds it
};

}  // namespace tv
