// The colour dialog's choosers. A colour selector is a grid of the 16
// foreground or the 8 background colours, four to a row; the arrow keys
// (wrapping round) or the mouse choose. The mono selector offers the four
// attributes a monochrome screen can show. Each tells its owner of a new
// choice with a broadcast.
#pragma once

#include "tv/dialogs/radio_buttons.h"
#include "tv/views/view.h"

namespace tv {

class TColorSelector : public TView {
public:
    enum Kind { Foreground, Background };
    TColorSelector(const TRect& bounds, Kind kind);  // 12 x 4 or 12 x 2

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void SetColor(uint8_t color);  // without a broadcast

    Kind SelType;
    uint8_t Color = 0;

private:
    int Count() const { return SelType == Foreground ? 16 : 8; }
    void Choose(int color);
};

class TMonoSelector : public TRadioButtons {
public:
    explicit TMonoSelector(const TRect& bounds);

    void Press(int item) override;
    void MovedTo(int item) override;
    // Marks the attribute's item; none is marked for any other attribute.
    void SetColor(uint8_t attribute);
    uint8_t Attribute() const;
};

}  // namespace tv
