#include "tv/editor/indicator.h"

#include <algorithm>
#include <string>

namespace tv {

namespace {

constexpr uint8_t SingleLine = 0xC4, DoubleLine = 0xCD;
constexpr int ColonColumn = 8;

}  // namespace

TIndicator::TIndicator(const TRect& bounds) : TView(bounds) { GrowMode = gfGrowLoY | gfGrowHiY; }

const TPalette* TIndicator::GetPalette() const {
    static const TPalette palette = "\x02\x03";
    return &palette;
}

void TIndicator::Draw() {
    // Drawn like the frame it sits on: double lines while the window is
    // active, single ones while it is being dragged or inactive.
    const bool active = GetState(sfActive) && !GetState(sfDragging);
    const uint8_t color = MapColor(active ? 2 : 1);
    TDrawBuffer b;
    b.MoveChar(0, active ? DoubleLine : SingleLine, color, Size.X);
    if (Modified) b.PutChar(0, ModifiedMark);
    const std::string line = std::to_string(Location.Y + 1), column = std::to_string(Location.X + 1);
    const std::string text = " " + line + ":" + column + " ";
    // The colon stays in its column while the numbers fit; longer ones move
    // left so that both show whole, clear of the modified mark.
    const int start = std::min(ColonColumn - int(line.size()) - 1, Size.X - int(text.size()));
    b.MoveStr(std::max(Modified ? 1 : 0, start), text, color);
    WriteLine(0, 0, Size.X, 1, b);
}

void TIndicator::SetState(uint16_t state, bool enable) {
    TView::SetState(state, enable);
    if (state & (sfActive | sfDragging)) DrawView();
}

void TIndicator::SetValue(TPoint location, bool modified) {
    if (Location == location && Modified == modified) return;
    Location = location;
    Modified = modified;
    DrawView();
}

}  // namespace tv
