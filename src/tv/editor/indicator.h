// The editor window's position gauge on the lower frame line: the cursor's
// line and column, counted from 1, and a mark while the text has unsaved
// changes.
#pragma once

#include "tv/views/view.h"

namespace tv {

class TIndicator : public TView {
public:
    explicit TIndicator(const TRect& bounds);
    explicit TIndicator(TStream& s);  // the editor gives it its values

    void Draw() override;
    const TPalette* GetPalette() const override;  // the frame's passive and active colours
    void SetState(uint16_t state, bool enable) override;
    // location: column and line, counted from 0.
    void SetValue(TPoint location, bool modified);

    TPoint Location;
    bool Modified = false;

    static constexpr uint8_t ModifiedMark = 0x0F;  // ☼
};

}  // namespace tv
