#include "tv/menus/menu_box.h"

#include <algorithm>
#include <array>

#include "tv/base/draw_buffer.h"

namespace tv {
namespace {

// The rows of the frame: left two cells, the fill, right two cells.
struct FrameRow {
    std::array<uint8_t, 2> left;
    uint8_t fill;
    std::array<uint8_t, 2> right;
};
constexpr FrameRow TopRow{{' ', 0xDA}, 0xC4, {0xBF, ' '}};
constexpr FrameRow BottomRow{{' ', 0xC0}, 0xC4, {0xD9, ' '}};
constexpr FrameRow ItemRow{{' ', 0xB3}, ' ', {0xB3, ' '}};
constexpr FrameRow SeparatorRow{{' ', 0xC3}, 0xC4, {0xB4, ' '}};
constexpr uint8_t SubMenuMark = 0x10;  // a right-pointing triangle

// The box the items need, placed at the top left of bounds where it fits,
// else pushed back from the right or bottom edge.
TRect BoxRect(const TRect& bounds, const TMenu* menu) {
    int w = 10, h = 2;
    if (menu) {
        for (const auto& item : menu->Items) {
            if (!item.IsSeparator()) {
                int len = CStrLen(item.Name) + 6;
                if (item.IsSubMenu()) len += 3;
                else if (!item.Param.empty()) len += CStrLen(item.Param) + 2;
                w = std::max(w, len);
            }
            ++h;
        }
    }
    TRect r = bounds;
    if (r.A.X + w < r.B.X) r.B.X = r.A.X + w;
    else r.A.X = r.B.X - w;
    if (r.A.Y + h < r.B.Y) r.B.Y = r.A.Y + h;
    else r.A.Y = r.B.Y - h;
    return r;
}

void PutFrameRow(TDrawBuffer& b, const FrameRow& row, uint8_t frameColor, uint8_t fillColor, int width) {
    b.MoveChar(0, row.left[0], frameColor, 1);
    b.MoveChar(1, row.left[1], frameColor, 1);
    b.MoveChar(2, row.fill, fillColor, width - 4);
    b.MoveChar(width - 2, row.right[0], frameColor, 1);
    b.MoveChar(width - 1, row.right[1], frameColor, 1);
}

}  // namespace

TMenuBox::TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parentMenu)
    : TMenuView(BoxRect(bounds, menu), menu, parentMenu) {
    Setup();
}

TMenuBox::TMenuBox(const TRect& bounds, std::unique_ptr<TMenu> menu) : TMenuView(bounds, std::move(menu)) {
    // Sized once the menu is ours: the argument order of the base call would
    // leave it undecided whether the menu had been moved away yet.
    SetBounds(BoxRect(bounds, Menu));
    Setup();
}

void TMenuBox::Setup() {
    State |= sfShadow;
    Options |= ofPreProcess;
}

void TMenuBox::Draw() {
    TDrawBuffer b;
    uint8_t frame = uint8_t(GetColor(0x0301));
    int y = 0;
    PutFrameRow(b, TopRow, frame, frame, Size.X);
    WriteLine(0, y++, Size.X, 1, b);
    for (int i = 0; i < int(Menu->Items.size()); ++i) {
        const TMenuItem& item = Menu->Items[std::size_t(i)];
        if (item.IsSeparator()) {
            PutFrameRow(b, SeparatorRow, frame, frame, Size.X);
        } else {
            uint16_t color = ItemColor(item, i == Current);
            PutFrameRow(b, ItemRow, frame, uint8_t(color), Size.X);
            b.MoveCStr(3, item.Name, color);
            if (item.IsSubMenu()) b.PutChar(Size.X - 4, SubMenuMark);
            else if (!item.Param.empty()) b.MoveStr(Size.X - 3 - CStrLen(item.Param), item.Param, uint8_t(color));
        }
        WriteLine(0, y++, Size.X, 1, b);
    }
    PutFrameRow(b, BottomRow, frame, frame, Size.X);
    WriteLine(0, y, Size.X, 1, b);
}

TRect TMenuBox::GetItemRect(int index) const { return TRect(2, index + 1, Size.X - 2, index + 2); }

}  // namespace tv
