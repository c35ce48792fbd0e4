// The mouse settings: a scroll bar for the double-click interval, which takes
// effect as it moves, with a field to try it on, and the check box that
// swaps the buttons. Cancel puts the interval back.
//
// Record: the check box's value as a 16-bit word (bit 0: buttons swapped).
#pragma once

#include "tv/dialogs/dialog.h"
#include "tv/dialogs/static_text.h"

namespace tv {

class TScrollBar;

// A text whose colour swaps at each double click on it.
class TClickTester : public TStaticText {
public:
    TClickTester(const TRect& bounds, std::string_view text);

    void Draw() override;
    const TPalette* GetPalette() const override;
    void HandleEvent(TEvent& event) override;

    bool Clicked = false;
};

class TMouseDialog : public TDialog {
public:
    TMouseDialog();  // 34 x 12, centred

    void HandleEvent(TEvent& event) override;

    TScrollBar* DelayBar = nullptr;
    int OldDelay;  // DoubleDelay when the dialog was made
};

}  // namespace tv
