// The desktop between the menu bar and the status line, and its patterned
// background.
#pragma once

#include "tv/views/group.h"

namespace tv {

class TBackground : public TView {
public:
    TBackground(const TRect& bounds, uint8_t pattern);
    void Draw() override;
    const TPalette* GetPalette() const override;

    uint8_t Pattern;
};

class TDesktop : public TGroup {
public:
    explicit TDesktop(const TRect& bounds);  // makes and inserts the background

    virtual void InitBackground();  // sets Background (pattern 0xB0 by default)
    void Cascade(const TRect& r);
    void Tile(const TRect& r);
    void HandleEvent(TEvent& event) override;  // cmNext, cmPrev
    virtual void TileError() {}

    TBackground* Background = nullptr;
    bool TileColumnsFirst = false;
};

}  // namespace tv
