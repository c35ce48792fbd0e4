// The desktop calculator: a small dialog that lives on the desktop like a
// window, with the display on top and 20 buttons below. The buttons never
// take the focus, so typed keys always reach the display.
#pragma once

#include "tv/dialogs/dialog.h"

namespace tv {

class TCalcDisplay;

class TCalculator : public TDialog {
public:
    TCalculator();  // on (5,3)-(29,18) of the desktop
    explicit TCalculator(TStream& s);
    void Store(TStream& s) const override;

    TCalcDisplay* Display = nullptr;
};

}  // namespace tv
