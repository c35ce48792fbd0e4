// Horizontal or vertical scroll bar; tells its owner of every change with a
// cmScrollBarChanged broadcast.
#pragma once

#include "tv/views/view.h"

namespace tv {

class TScrollBar : public TView {
public:
    explicit TScrollBar(const TRect& bounds);  // vertical when taller than wide
    explicit TScrollBar(TStream& s);
    void Store(TStream& s) const override;

    void Draw() override;
    const TPalette* GetPalette() const override;
    void HandleEvent(TEvent& event) override;  // mouse, wheel, and keys when ofPostProcess is set
    virtual void ScrollDraw();                 // broadcasts cmScrollBarChanged
    virtual int ScrollStep(int part);
    void SetParams(int value, int min, int max, int pgStep, int arStep);
    void SetRange(int min, int max);
    void SetStep(int pgStep, int arStep);
    void SetValue(int value);

    int Value = 0, Min = 0, Max = 0, PgStep = 1, ArStep = 1;

    // Parts, as ScrollStep takes them.
    enum { sbLeftArrow, sbRightArrow, sbPageLeft, sbPageRight, sbUpArrow, sbDownArrow, sbPageUp, sbPageDown,
           sbIndicator };
    static constexpr int WheelLines = 3;
    // The lines one notch of the wheel (mwUp or mwDown) scrolls: up is negative.
    static constexpr int WheelDelta(uint8_t wheel) { return wheel == mwUp ? -WheelLines : WheelLines; }

private:
    bool Vertical() const { return Size.X == 1; }
    int Length() const;          // cells along the bar, at least 3
    int IndicatorPos() const;    // cell of the indicator
    int PartAt(TPoint local) const;  // -1 outside
    void DrawWith(int indicator);
    void TrackIndicator(TEvent& event);

    int shownPos_ = -1;  // indicator cell while it is dragged
};

}  // namespace tv
