// TGroup: membership, Z-order, iteration, focus, state, drawing, data.
#include "tv/views/group.h"

#include <algorithm>
#include <vector>

#include "tv/base/commands.h"
#include "tv/views/painter.h"

namespace tv {

namespace {

// Back to front is the order of drawing and of the data records; the list
// is taken first, so that f may reorder the subviews.
template <class F>
void BackToFront(const TGroup& g, F f) {
    // First() is the front-most view, hence the reversed walk. The copy holds plain pointers, so f
    // must not free a subview that is still to come.
    std::vector<TView*> all;
    for (TView* p = g.First(); p != nullptr; p = p->NextView()) all.push_back(p);
    for (auto it = all.rbegin(); it != all.rend(); ++it) f(*it);
}

}  // namespace

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
    // The group takes all event classes itself, so that its mask holds nothing back from the
    // subviews.
    Options |= ofSelectable | ofBuffered;
    EventMask = 0xFFFF;
}

TGroup::~TGroup() { DestroySubviews(); }

void TGroup::DestroySubviews() {
    // Cleared first, so that Current never points to a freed view. Each view is unlinked and loses
    // its owner before the delete, and First() is read afresh each round, so the list is whole
    // whenever a destructor runs.
    Current = nullptr;
    while (Last != nullptr) {
        TView* p = First();
        RemoveView(p);
        p->Owner = nullptr;
        p->Next = nullptr;
        delete p;
    }
    InvalidateScreen();
}

// ---- Z-order and membership ----------------------------------------------------

void TGroup::InsertView(TView* p, TView* target) {
    // The subviews form a ring linked by Next: Last is the back-most and Last->Next the
    // front-most. With a target, p goes just in front of it; if the target is the front-most, its
    // Prev() is Last, so p becomes the new First(). Without one, p goes to the back and becomes
    // Last; a lone view points to itself.
    p->Owner = this;
    if (target != nullptr) {
        TView* before = target->Prev();
        p->Next = before->Next;
        before->Next = p;
    } else {
        p->Next = Last == nullptr ? p : Last->Next;
        if (Last != nullptr) Last->Next = p;
        Last = p;
    }
}

void TGroup::RemoveView(TView* p) {
    if (Last == nullptr) return;
    // p must be in this ring. Its own Next stays as it was, for the caller to clear or InsertView
    // to overwrite.
    TView* prev = p->Prev();
    if (prev == p) {
        Last = nullptr;
    } else {
        prev->Next = p->Next;
        if (Last == p) Last = prev;
    }
}

void TGroup::MoveView(TView* p, TView* target) {
    RemoveView(p);
    // p has just left the ring and cannot serve as a target in it, so it goes to the back.
    if (target == p) target = nullptr;
    InsertView(p, target);
}

void TGroup::Insert(TView* p) { InsertBefore(p, First()); }

void TGroup::InsertBefore(TView* p, TView* target) {
    if (p == nullptr || p->Owner != nullptr || (target != nullptr && target->Owner != this)) return;
    // Too big to centre, a view starts at the corner: its frame, title and
    // first lines stay in sight.
    if (p->Options & ofCenterX) p->Origin.X = std::max(0, (Size.X - p->Size.X) / 2);
    // In a group 25 high, a view of 11 gets Y = 7; one of 31 would get -3 and is held at 0.
    if (p->Options & ofCenterY) p->Origin.Y = std::max(0, (Size.Y - p->Size.Y) / 2);
    // Hide clears sfVisible, so the old state tells whether to show the view again once it is
    // linked. A view inserted hidden stays hidden.
    const uint16_t saved = p->State;
    p->Hide();
    InsertView(p, target);
    if (saved & sfVisible) p->Show();
    if (State & sfActive) p->SetState(sfActive, true);
    InvalidateScreen();
}

// Takes p out without freeing it: the caller owns it afterwards. Hiding and the change of Current
// come first, while p is still linked and has its owner.
void TGroup::Delete(TView* p) {
    if (p == nullptr || p->Owner != this) return;
    const uint16_t saved = p->State;
    p->Hide();
    if (Current == p) SetCurrent(nullptr, normalSelect);
    RemoveView(p);
    // Placements are found by address; a stale one could match a later view allocated at the same
    // place.
    std::erase_if(placements_, [p](const Placement& a) { return a.view == p; });
    p->Owner = nullptr;
    p->Next = nullptr;
    // Sets sfVisible again, so that a later Insert shows the view.
    if (saved & sfVisible) p->Show();
    InvalidateScreen();
}

TView* TGroup::First() const { return Last == nullptr ? nullptr : Last->Next; }

TView* TGroup::FirstThat(const std::function<bool(TView*)>& test) const {
    for (TView* p = First(); p != nullptr; p = p->NextView())
        if (test(p)) return p;
    return nullptr;
}

void TGroup::ForEach(const std::function<void(TView*)>& action) {
    // The end and the next view are read before the call, so action may unlink or free p itself.
    // The view after p must stay in place.
    TView* const last = Last;
    TView* p = First();
    while (p != nullptr) {
        TView* next = p == last ? nullptr : p->Next;
        action(p);
        p = next;
    }
}

int TGroup::IndexOf(const TView* p) const {
    int index = 0, found = 0;
    // Counted from the back: the back-most subview is 1.
    for (TView* v = First(); v != nullptr; v = v->NextView()) {
        ++index;
        if (v == p) found = index;
    }
    // Turns a count from the front into one from the back: of three views the front-most has found
    // = 1 and gets 3, the back-most gets 1. 0 means not a subview. At() is the inverse.
    return found == 0 ? 0 : index - found + 1;
}

TView* TGroup::At(int index) const {
    std::vector<TView*> all;
    for (TView* v = First(); v != nullptr; v = v->NextView()) all.push_back(v);
    if (index < 1 || index > int(all.size())) return nullptr;
    return all[all.size() - std::size_t(index)];
}

// ---- focus ----------------------------------------------------------------------

void TGroup::SetCurrent(TView* p, int mode) {
    if (Current == p) return;
    TView* old = Current;
    // The old view loses focus before the new one gains it, and Current changes in between.
    // enterSelect leaves the old view selected, leaveSelect does not select the new one. Focus
    // moves only if the group itself has it.
    if (old != nullptr && GetState(sfFocused)) old->SetState(sfFocused, false);
    if (mode != enterSelect && old != nullptr) old->SetState(sfSelected, false);
    if (mode != leaveSelect && p != nullptr) p->SetState(sfSelected, true);
    Current = p;
    if (p != nullptr && GetState(sfFocused)) p->SetState(sfFocused, true);
}

void TGroup::ResetCurrent() {
    // Takes the front-most match, or none. Unlike FindNext it does not pass over disabled views.
    SetCurrent(FirstThat([](TView* v) { return v->GetState(sfVisible) && (v->Options & ofSelectable); }),
               normalSelect);
}

TView* TGroup::FindNext(bool forwards) const {
    if (Current == nullptr) return nullptr;
    TView* p = Current;
    do {
        // Next is followed directly, not through NextView(), so that the search wraps around the
        // ring. It ends back at Current, which gives null: there is no other view to go to.
        p = forwards ? p->Next : p->Prev();
        if ((p->State & (sfVisible | sfDisabled)) == sfVisible && (p->Options & ofSelectable)) break;
    } while (p != Current);
    return p == Current ? nullptr : p;
}

void TGroup::SelectNext(bool forwards) {
    if (TView* p = FindNext(forwards)) p->Select();
}

bool TGroup::FocusNext(bool forwards) {
    TView* p = FindNext(forwards);
    // Having nowhere to go counts as success; false means that Focus() refused.
    return p == nullptr || p->Focus();
}

// ---- state and geometry ---------------------------------------------------------

void TGroup::SetState(uint16_t state, bool enable) {
    TView::SetState(state, enable);
    // Active and dragging reach all subviews, focus just the current one, and exposure the visible
    // ones. The mask keeps other bits of the same call from being passed down.
    if (state & (sfActive | sfDragging))
        ForEach([=](TView* p) { p->SetState(state & (sfActive | sfDragging), enable); });
    if ((state & sfFocused) && Current != nullptr) Current->SetState(sfFocused, enable);
    if (state & sfExposed)
        ForEach([=](TView* p) {
            if (p->GetState(sfVisible)) p->SetState(sfExposed, enable);
        });
}

void TGroup::ChangeBounds(const TRect& bounds) {
    const TPoint before = Size;
    SetBounds(bounds);
    // Subview bounds are relative to the group, so a mere move needs no new layout.
    if (Size == before) {
        DrawView();
        return;
    }
    std::vector<Placement> kept;
    ForEach([&](TView* p) {
        auto found = std::find_if(placements_.begin(), placements_.end(),
                                  [p](const Placement& a) { return a.view == p; });
        // Each layout starts from the bounds and group size first recorded, not from the last
        // result, so rounding and limits do not add up: shrinking from 80 columns to 20 and
        // growing back computes from the 80-column layout. If the view no longer lies where it was
        // last placed, something else moved it, and its present bounds become the new starting
        // point.
        Placement a = found != placements_.end() && found->placed == p->GetBounds()
                          ? *found
                          : Placement{p, p->GetBounds(), before, {}};
        a.placed = p->CalcBounds(a.design, a.designSize, Size);
        p->ChangeBounds(a.placed);
        kept.push_back(a);
    });
    placements_ = std::move(kept);
}

bool TGroup::Valid(uint16_t command) {
    // Releasing focus concerns just the current view, and that only if it has ofValidate. Other
    // commands are put to the subviews from the front until one refuses.
    if (command == cmReleasedFocus)
        return Current == nullptr || !(Current->Options & ofValidate) || Current->Valid(command);
    return FirstThat([command](TView* p) { return !p->Valid(command); }) == nullptr;
}

uint16_t TGroup::GetHelpCtx() {
    uint16_t h = Current != nullptr ? Current->GetHelpCtx() : hcNoContext;
    return h == hcNoContext ? TView::GetHelpCtx() : h;
}

// ---- drawing ------------------------------------------------------------------------

void TGroup::Draw() {
    TPainter* painter = TPainter::Active();
    // Outside a painting pass nothing is drawn; the screen is marked for a later one.
    if (painter == nullptr) {
        InvalidateScreen();
        return;
    }
    BackToFront(*this, [painter](TView* p) {
        if (!p->GetState(sfVisible)) return;
        p->Draw();
        // Cast before the views in front are drawn, so they cover the shadow and it falls on what
        // lies behind.
        if (p->GetState(sfShadow)) painter->Shadow(*p);
    });
}

void TGroup::Redraw() { DrawView(); }

void TGroup::Awaken() {
    ForEach([](TView* p) { p->Awaken(); });
}

// ---- data records: subviews in insertion order, back to front -----------------------

uint16_t TGroup::DataSize() {
    unsigned total = 0;
    BackToFront(*this, [&](TView* p) { total += p->DataSize(); });
    // The sum must fit in 16 bits; a larger one would wrap around.
    return uint16_t(total);
}

void TGroup::GetData(void* rec) {
    // Records lie end to end without padding: sizes 2 and 4 give offsets 0 and 2. rec must have
    // room for DataSize() bytes.
    auto* at = static_cast<unsigned char*>(rec);
    BackToFront(*this, [&](TView* p) {
        p->GetData(at);
        at += p->DataSize();
    });
}

void TGroup::SetData(const void* rec) {
    // Walks as GetData does, so the subviews must have the same order and sizes as when the record
    // was made; a changed Z-order shifts the fields.
    auto* at = static_cast<const unsigned char*>(rec);
    BackToFront(*this, [&](TView* p) {
        p->SetData(at);
        at += p->DataSize();
    });
}

}  // namespace tv
