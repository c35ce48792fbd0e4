// A view whose contents are larger than itself, scrolled by two scroll bars.
#pragma once

#include "tv/views/view.h"

namespace tv {

class TScrollBar;

class TScroller : public TView {
public:
    TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar);
    explicit TScroller(TStream& s);  // the bars are linked as siblings
    void Store(TStream& s) const override;

    void ChangeBounds(const TRect& bounds) override;  // limit applied again, redraw
    const TPalette* GetPalette() const override;
    void HandleEvent(TEvent& event) override;  // cmScrollBarChanged from its bars
    virtual void ScrollDraw();                 // copies the bars' values into Delta, redraws on change
    void ScrollTo(int x, int y);
    void SetLimit(int x, int y);  // bar ranges 0..Limit-Size (at least 0), page steps Size-1
    void SetState(uint16_t state, bool enable) override;  // bars shown while active

    TScrollBar* HScrollBar;
    TScrollBar* VScrollBar;
    TPoint Delta;
    TPoint Limit;

private:
    void ShowBar(TScrollBar* bar);
};

}  // namespace tv
