// Stored groups and windows: a group's subviews back to front (so that
// inserting each in front of the others rebuilds the order) and its current
// one; a window's flags, zoom rectangle, number, palette, frame and title.
#include <exception>
#include <vector>

#include "tv/views/frame.h"
#include "tv/views/view_stream.h"
#include "tv/views/window.h"

namespace tv {

TGroup::TGroup(TStream& s) : TView(s) {
    SubviewLinks links(s);
    try {
        const uint16_t count = s.ReadU16();
        if (count > MaxStoredSubviews) s.Error(stReadError, 0);
        for (uint16_t i = 0; i < count && s.Status == stOk; ++i) {
            std::unique_ptr<TView> v = GetView(s);
            if (v == nullptr) {
                s.Error(stReadError, 0);  // fewer subviews than counted
                break;
            }
            Insert(v.release());
        }
        links.Resolve(*this);
        TView* current = At(s.ReadU16());
        if (current != nullptr && current->GetState(sfVisible) && (current->Options & ofSelectable))
            SetCurrent(current, normalSelect);
    } catch (...) {
        DestroySubviews();
        throw;
    }
}

void TGroup::Store(TStream& s) const {
    TView::Store(s);
    std::vector<const TView*> frontToBack;
    for (const TView* p = First(); p != nullptr; p = p->NextView()) frontToBack.push_back(p);
    s.WriteU16(uint16_t(frontToBack.size()));
    for (auto it = frontToBack.rbegin(); it != frontToBack.rend(); ++it) s.Put(*it);
    PutSubView(s, *this, Current);
}

TWindow::TWindow(TStream& s) : TGroup(s) {
    Flags = s.ReadU8();
    const TPoint a = GetPoint(s);
    ZoomRect = TRect(a, GetPoint(s));
    Number = s.ReadI16();
    Palette = s.ReadI16();
    Frame = GetSubView<TFrame>(s, *this);
    Title = s.ReadStr();
}

void TWindow::Store(TStream& s) const {
    TGroup::Store(s);
    s.WriteU8(Flags);
    PutPoint(s, ZoomRect.A);
    PutPoint(s, ZoomRect.B);
    s.WriteI16(Number);
    s.WriteI16(int16_t(Palette));
    PutSubView(s, *this, Frame);
    s.WriteStr(Title);
}

}  // namespace tv
