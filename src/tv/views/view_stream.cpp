// Stored views: the view's own record, the links between views, and the
// records of the simple views (frame, scroll bar, scroller, indicator).
#include "tv/views/view_stream.h"

#include <vector>

#include "tv/views/frame.h"
#include "tv/views/scroll_bar.h"
#include "tv/views/scroller.h"

namespace tv {

namespace {

struct PendingLink {
    uint16_t index;
    std::function<void(TView*)> link;
};

// One entry per group whose subviews are being read, innermost last.
std::vector<std::vector<PendingLink>>& Loading() {
    static std::vector<std::vector<PendingLink>> loading;
    return loading;
}

// The flags that describe a view lastingly; focus, selection, activity,
// dragging, modality and exposure come from where it is put.
constexpr uint16_t StoredState = sfVisible | sfCursorVis | sfCursorIns | sfShadow | sfDisabled | sfDefault;

}  // namespace

std::unique_ptr<TView> GetView(TStream& s) {
    std::unique_ptr<TStreamable> object = s.Get();
    if (object == nullptr) return nullptr;
    if (auto* view = dynamic_cast<TView*>(object.get())) {
        object.release();
        return std::unique_ptr<TView>(view);
    }
    s.Error(stReadError, 0);
    return nullptr;
}

SubviewLinks::SubviewLinks(TStream& s) {
    if (int(Loading().size()) >= MaxStoredNesting) s.Error(stReadError, 0);
    Loading().emplace_back();
}

SubviewLinks::~SubviewLinks() { Loading().pop_back(); }

void SubviewLinks::Resolve(const TGroup& group) {
    for (const PendingLink& pending : Loading().back())
        if (TView* v = group.At(pending.index)) pending.link(v);
    Loading().back().clear();
}

void PutPeer(TStream& s, const TView& self, const TView* peer) {
    const bool sibling = peer != nullptr && self.Owner != nullptr && peer->Owner == self.Owner;
    s.WriteU16(sibling ? uint16_t(self.Owner->IndexOf(peer)) : 0);
}

void ReadPeerIndex(TStream& s, const std::function<void(TView*)>& link) {
    const uint16_t index = s.ReadU16();
    if (index != 0 && !Loading().empty()) Loading().back().push_back({index, link});
}

void PutSubView(TStream& s, const TGroup& group, const TView* subview) {
    s.WriteU16(subview != nullptr && subview->Owner == &group ? uint16_t(group.IndexOf(subview)) : 0);
}

void PutPoint(TStream& s, TPoint p) {
    s.WriteI16(int16_t(p.X));
    s.WriteI16(int16_t(p.Y));
}

TPoint GetPoint(TStream& s) { return {s.ReadI16(), s.ReadI16()}; }

int ReadAmount(TStream& s) {
    const int32_t v = s.ReadI32();
    if (v >= 0) return v;
    s.Error(stReadError, 0);
    return 0;
}

// ---- TView ----------------------------------------------------------------------

TView::TView(TStream& s) {
    Origin = GetPoint(s);
    Size = GetPoint(s);
    Cursor = GetPoint(s);
    GrowMode = s.ReadU8();
    DragMode = s.ReadU8();
    HelpCtx = s.ReadU16();
    State = s.ReadU16() & StoredState;
    Options = s.ReadU16();
    EventMask = s.ReadU16();
    if (Size.X < 0 || Size.Y < 0) {
        s.Error(stReadError, 0);
        Size = {0, 0};
    }
}

void TView::Store(TStream& s) const {
    PutPoint(s, Origin);
    PutPoint(s, Size);
    PutPoint(s, Cursor);
    s.WriteU8(GrowMode);
    s.WriteU8(DragMode);
    s.WriteU16(HelpCtx);
    s.WriteU16(State & StoredState);
    s.WriteU16(Options);
    s.WriteU16(EventMask);
}

// ---- the simple views -----------------------------------------------------------

TFrame::TFrame(TStream& s) : TView(s) {}

TScrollBar::TScrollBar(TStream& s) : TView(s) {
    Value = ReadAmount(s);
    Min = ReadAmount(s);
    Max = ReadAmount(s);
    PgStep = ReadAmount(s);
    ArStep = ReadAmount(s);
    if (Min > Max || Value < Min || Value > Max) {
        s.Error(stReadError, 0);
        Value = Min = Max = 0;
    }
}

void TScrollBar::Store(TStream& s) const {
    TView::Store(s);
    for (int v : {Value, Min, Max, PgStep, ArStep}) s.WriteI32(v);
}

TScroller::TScroller(TStream& s) : TView(s) {
    GetPeer(s, HScrollBar);
    GetPeer(s, VScrollBar);
    Delta = {ReadAmount(s), ReadAmount(s)};
    Limit = {ReadAmount(s), ReadAmount(s)};
}

void TScroller::Store(TStream& s) const {
    TView::Store(s);
    PutPeer(s, *this, HScrollBar);
    PutPeer(s, *this, VScrollBar);
    for (int v : {Delta.X, Delta.Y, Limit.X, Limit.Y}) s.WriteI32(v);
}

}  // namespace tv
