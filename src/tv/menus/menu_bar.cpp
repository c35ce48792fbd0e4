/*
 * Lays the menu's titles out in one row, each with a blank on both sides. Draw and GetItemRect
 * compute the positions separately, so their widths must stay in step.
 */
#include "tv/menus/menu_bar.h"

#include "tv/base/draw_buffer.h"

namespace tv {

TMenuBar::TMenuBar(const TRect& bounds, std::unique_ptr<TMenu> menu) : TMenuView(bounds, std::move(menu)) {
    GrowMode = gfGrowHiX;
    Options |= ofPreProcess;
}

void TMenuBar::Draw() {
    TDrawBuffer b;
    uint16_t normal = GetColor(0x0301);
    b.MoveChar(0, ' ', uint8_t(normal), Size.X);
    int x = 1;
    for (int i = 0; i < int(Menu->Items.size()); ++i) {
        const TMenuItem& item = Menu->Items[std::size_t(i)];
        if (item.IsSeparator()) continue;
        int len = CStrLen(item.Name);
        if (x + len < Size.X) {
            uint16_t color = ItemColor(item, i == Current);
            b.MoveChar(x, ' ', uint8_t(color), 1);
            b.MoveCStr(x + 1, item.Name, color);
            b.MoveChar(x + len + 1, ' ', uint8_t(color), 1);
        }
        // Advances even when the title did not fit, which keeps later titles from being drawn in
        // its place.
        x += len + 2;
    }
    WriteLine(0, 0, Size.X, 1, b);
}

// Walks the titles up to index: two names of 4 visible characters give x ranges 1 to 7 and 7 to
// 13, the end excluded. A separator gets an empty rectangle.
TRect TMenuBar::GetItemRect(int index) const {
    TRect r(1, 0, 1, 1);
    for (int i = 0; i <= index && i < int(Menu->Items.size()); ++i) {
        r.A.X = r.B.X;
        const TMenuItem& item = Menu->Items[std::size_t(i)];
        if (!item.IsSeparator()) r.B.X += CStrLen(item.Name) + 2;
    }
    return r;
}

}  // namespace tv
