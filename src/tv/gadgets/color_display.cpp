/*
 * Fills a view with repeated text in an attribute read through a borrowed pointer at each Draw, so
 * the byte must stay alive while it is set here.
 */
#include "tv/gadgets/color_display.h"

namespace tv {

TColorDisplay::TColorDisplay(const TRect& bounds, std::string_view text) : TView(bounds), Text(text) {}

void TColorDisplay::SetColor(const uint8_t* attribute) {
    attribute_ = attribute;
    DrawView();
}

void TColorDisplay::Draw() {
    const uint8_t color = attribute_ != nullptr ? *attribute_ : uint8_t(GetColor(6));
    TDrawBuffer b;
    b.MoveChar(0, ' ', color, Size.X);
    // An empty Text would make the step 0 and the loop endless.
    if (!Text.empty())
        for (int x = 0; x < Size.X; x += int(Text.size())) b.MoveStr(x, Text, color);
    WriteLine(0, 0, Size.X, Size.Y, b);
}

}  // namespace tv
