// TView: drawing, colours and the cursor.
#include "tv/views/group.h"
#include "tv/views/painter.h"
#include "tv/views/view.h"

namespace tv {

void TView::Draw() {
    TDrawBuffer b;
    b.MoveChar(0, ' ', MapColor(1), Size.X);
    WriteLine(0, 0, Size.X, Size.Y, b);
}

void TView::DrawView() {
    if (Exposed()) InvalidateScreen();
}

bool TView::Exposed() const {
    const TView* cur = this;
    for (; cur != nullptr; cur = cur->Owner) {
        if (!cur->GetState(sfVisible) || cur->Size.X <= 0 || cur->Size.Y <= 0) return false;
        if (cur->Owner == nullptr) return cur->GetState(sfExposed);
    }
    return false;
}

bool TView::PartlyVisible() const {
    if (!Exposed()) return false;
    TRect r = GetBounds();
    for (const TView* cur = this; cur->Owner != nullptr; cur = cur->Owner) {
        r.Intersect(cur->Owner->GetExtent());
        if (r.Empty()) return false;
        for (const TView* p = cur->Owner->First(); p != nullptr && p != cur; p = p->NextView()) {
            const TRect b = p->GetBounds();
            if (p->GetState(sfVisible) && b.A.X <= r.A.X && b.A.Y <= r.A.Y && b.B.X >= r.B.X && b.B.Y >= r.B.Y)
                return false;
        }
        r.Move(cur->Owner->Origin.X, cur->Owner->Origin.Y);
    }
    return true;
}

void TView::WriteBuf(int x, int y, int w, int h, const Cell* cells) {
    if (TPainter* p = TPainter::Active())
        p->Write(*this, x, y, w, h, cells, w);
    else
        InvalidateScreen();
}

void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer& b) {
    if (TPainter* p = TPainter::Active())
        p->Write(*this, x, y, w, h, b.Data(w), 0);
    else
        InvalidateScreen();
}

const TPalette* TView::GetPalette() const { return nullptr; }

uint16_t TView::GetColor(uint16_t color) const {
    uint16_t result = MapColor(uint8_t(color & 0xFF));
    if (color >> 8) result |= uint16_t(MapColor(uint8_t(color >> 8)) << 8);
    return result;
}

uint8_t TView::MapColor(uint8_t color) const {
    for (const TView* cur = this; cur != nullptr; cur = cur->Owner) {
        if (color == 0) return ErrorAttr;
        const TPalette* palette = cur->GetPalette();
        if (palette == nullptr || palette->empty()) continue;
        if (color > palette->size()) return ErrorAttr;
        color = uint8_t((*palette)[color - 1]);
    }
    return color == 0 ? ErrorAttr : color;
}

// ---- cursor -----------------------------------------------------------------

void TView::SetCursor(int x, int y) {
    if (Cursor.X == x && Cursor.Y == y) return;
    Cursor = {x, y};
    InvalidateScreen();
}

void TView::ShowCursor() { SetState(sfCursorVis, true); }
void TView::HideCursor() { SetState(sfCursorVis, false); }
void TView::BlockCursor() { SetState(sfCursorIns, true); }

}  // namespace tv
