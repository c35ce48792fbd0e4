/*
 * Copies the cells that views write into a screen-sized buffer, and finds the cursor's place in
 * the same view tree. A new painter becomes the active one; its destructor reinstates the previous
 * one and marks the screen up to date, so nested painters must end in reverse order. Write and
 * Shadow pass their rectangles through Place, which climbs the owners to the root and clips at
 * each level. FindCursor makes the same climb for a single point and also looks for views in front
 * of it.
 */
#include "tv/views/painter.h"

#include "tv/views/group.h"

namespace tv {

namespace {
bool screenInvalid = true;
TPainter* activePainter = nullptr;

// The end of the chain of current views that starts at v.
const TView& FocusedView(const TView& v) {
    const auto* g = dynamic_cast<const TGroup*>(&v);
    return g != nullptr && g->Current != nullptr ? FocusedView(*g->Current) : v;
}
}  // namespace

TPoint TPainter::ShadowSize{2, 1};

void InvalidateScreen() { screenInvalid = true; }
bool ScreenInvalid() { return screenInvalid; }

TPainter::TPainter(const TView& root, Cell* cells, int width, int height)
    : root_(root), cells_(cells), width_(width), height_(height), previous_(activePainter) {
    activePainter = this;
}

TPainter::~TPainter() {
    activePainter = previous_;
    screenInvalid = false;
}

TPainter* TPainter::Active() { return activePainter; }

bool TPainter::Place(const TView& v, TRect& r, TPoint& origin) const {
    r.Intersect(v.GetExtent());
    const TView* cur = &v;
    TPoint offset;
    for (;;) {
        offset = offset + cur->Origin;
        r.Move(cur->Origin.X, cur->Origin.Y);
        const TGroup* owner = cur->Owner;
        if (owner == nullptr) break;
        r.Intersect(owner->GetExtent());
        cur = owner;
    }
    // A chain that ends at another root belongs to a tree this painter does not paint.
    if (cur != &root_) return false;
    r.Intersect(TRect(0, 0, width_, height_));
    origin = offset;
    return !r.Empty();
}

void TPainter::Write(const TView& v, int x, int y, int w, int h, const Cell* cells, int stride) {
    TRect r(x, y, x + w, y + h);
    TPoint origin;
    if (w <= 0 || h <= 0 || !Place(v, r, origin)) return;
    for (int sy = r.A.Y; sy < r.B.Y; ++sy) {
        // Skips the source cells that were clipped away: for x = 0 and a view whose origin is at
        // column -2, r.A.X is 0 and copying starts at source column 0 + 2 - 0 = 2.
        const Cell* src = cells + (sy - origin.Y - y) * stride + (r.A.X - origin.X - x);
        Cell* dst = cells_ + sy * width_ + r.A.X;
        for (int n = r.B.X - r.A.X; n > 0; --n) *dst++ = *src++;
    }
}

void TPainter::Shadow(const TView& v) {
    if (v.Owner == nullptr) return;
    const TRect b = v.GetBounds();
    const TPoint s = ShadowSize;
    // In the owner's coordinates, hence Place on the owner below. With bounds (5,3)-(15,8) and a
    // shadow of 2 by 1, the strips are (15,4)-(17,8) and (7,8)-(17,9), which do not overlap.
    const TRect parts[2] = {TRect(b.B.X, b.A.Y + s.Y, b.B.X + s.X, b.B.Y),
                            TRect(b.A.X + s.X, b.B.Y, b.B.X + s.X, b.B.Y + s.Y)};
    for (TRect r : parts) {
        TPoint origin;
        if (!Place(*v.Owner, r, origin)) continue;
        for (int sy = r.A.Y; sy < r.B.Y; ++sy)
            for (int sx = r.A.X; sx < r.B.X; ++sx) cells_[sy * width_ + sx].attr = ShadowAttr;
    }
}

CursorPlace TPainter::FindCursor() const {
    const TView* v = &FocusedView(root_);
    CursorPlace none;
    if (!v->GetState(sfVisible | sfCursorVis | sfFocused) || !v->GetExtent().Contains(v->Cursor)) return none;
    TPoint p = v->Cursor;
    const TView* cur = v;
    while (const TGroup* owner = cur->Owner) {
        if (!cur->GetState(sfVisible)) return none;
        p = p + cur->Origin;
        if (!owner->GetExtent().Contains(p)) return none;
        // Siblings ahead of cur in the list lie in front of it. The test is repeated at every
        // level, since an owner can be covered too.
        for (const TView* s = owner->First(); s != nullptr && s != cur; s = s->NextView())
            if (s->GetState(sfVisible) && s->GetBounds().Contains(p)) return none;
        cur = owner;
    }
    if (cur != &root_) return none;
    p = p + cur->Origin;
    if (!TRect(0, 0, width_, height_).Contains(p)) return none;
    return {p, v->GetState(sfCursorIns) ? CursorShape::Block : CursorShape::Underline};
}

}  // namespace tv
