// TView: geometry, state, selection and place among the owner's subviews.
#include "tv/views/view.h"

#include <climits>

#include "tv/base/commands.h"
#include "tv/views/group.h"
#include "tv/views/painter.h"

namespace tv {

TView::TView(const TRect& bounds) { SetBounds(bounds); }

TView::~TView() {
    // The derived parts are already destroyed here, so virtual calls on this view during Delete
    // reach only TView's own versions.
    if (Owner != nullptr) Owner->Delete(this);
}

// ---- geometry ------------------------------------------------------------

TRect TView::GetBounds() const { return TRect(Origin, Origin + Size); }

TRect TView::GetExtent() const { return TRect(0, 0, Size.X, Size.Y); }

namespace {

int Range(int value, int min, int max) {
    if (value > max) value = max;
    if (value < min) value = min;  // the minimum wins: nothing gets a negative size
    return value;
}

}  // namespace

TRect TView::CalcBounds(const TRect& design, TPoint designSize, TPoint ownerSize) {
    const bool relative = (GrowMode & gfGrowRel) != 0;
    // Moves one edge from an owner size of from to one of to. For an edge at 40 and an owner
    // growing from 80 to 100, relative growth gives (40 * 100 + 40) / 80 = 50, while plain growth
    // keeps the distance to the far side and gives 60. A zero from cannot be scaled and takes the
    // plain path.
    auto edge = [relative](int at, int from, int to, bool follows) {
        if (!follows) return at;
        if (relative && from > 0) return (at * to + from / 2) / from;
        return at + to - from;
    };
    TRect bounds(edge(design.A.X, designSize.X, ownerSize.X, GrowMode & gfGrowLoX),
                 edge(design.A.Y, designSize.Y, ownerSize.Y, GrowMode & gfGrowLoY),
                 edge(design.B.X, designSize.X, ownerSize.X, GrowMode & gfGrowHiX),
                 edge(design.B.Y, designSize.Y, ownerSize.Y, GrowMode & gfGrowHiY));
    TPoint min, max;
    SizeLimits(min, max);
    // Limits are applied by moving B alone, so the top left corner stays where the edges put it.
    bounds.B.X = bounds.A.X + Range(bounds.B.X - bounds.A.X, min.X, max.X);
    bounds.B.Y = bounds.A.Y + Range(bounds.B.Y - bounds.A.Y, min.Y, max.Y);
    return bounds;
}

void TView::ChangeBounds(const TRect& bounds) {
    SetBounds(bounds);
    DrawView();
}

// Stores the geometry without drawing; inverted bounds become size zero.
void TView::SetBounds(const TRect& bounds) {
    Origin = bounds.A;
    Size = {std::max(0, bounds.B.X - bounds.A.X), std::max(0, bounds.B.Y - bounds.A.Y)};
    InvalidateScreen();
}

// MoveTo and GrowTo come through here, so the size limits hold for them too: by default, asking
// for width 100 in an owner 80 wide gives 80. Unchanged bounds never reach ChangeBounds.
void TView::Locate(TRect bounds) {
    TPoint min, max;
    SizeLimits(min, max);
    bounds.B.X = bounds.A.X + Range(bounds.B.X - bounds.A.X, min.X, max.X);
    bounds.B.Y = bounds.A.Y + Range(bounds.B.Y - bounds.A.Y, min.Y, max.Y);
    if (bounds != GetBounds()) ChangeBounds(bounds);
}

void TView::MoveTo(int x, int y) { Locate(TRect(x, y, x + Size.X, y + Size.Y)); }

void TView::GrowTo(int x, int y) { Locate(TRect(Origin.X, Origin.Y, Origin.X + x, Origin.Y + y)); }

void TView::SizeLimits(TPoint& min, TPoint& max) {
    min = {0, 0};
    max = Owner != nullptr ? Owner->Size : TPoint{INT_MAX, INT_MAX};
}

// Adds the origins of this view and all its owners, including the outermost one; MakeLocal
// subtracts the same sum.
TPoint TView::MakeGlobal(TPoint source) const {
    for (const TView* cur = this; cur != nullptr; cur = cur->Owner) source = source + cur->Origin;
    return source;
}

TPoint TView::MakeLocal(TPoint source) const {
    for (const TView* cur = this; cur != nullptr; cur = cur->Owner) source = source - cur->Origin;
    return source;
}

bool TView::MouseInView(TPoint mouse) const { return GetExtent().Contains(MakeLocal(mouse)); }

bool TView::ContainsMouse(const TEvent& event) const {
    return GetState(sfVisible) && MouseInView(event.mouse.where);
}

// ---- state ------------------------------------------------------------------

void TView::SetState(uint16_t state, bool enable) {
    const uint16_t before = State;
    if (enable)
        State |= state;
    else
        State &= uint16_t(~state);
    if (State != before) InvalidateScreen();
    if (Owner == nullptr) return;
    if (state & sfVisible) {
        // The nested call goes through the virtual SetState, so overrides learn of the exposure
        // change too.
        if (Owner->GetState(sfExposed)) SetState(sfExposed, enable);
        // Showing or hiding a selectable view can change which one is the front-most candidate, so
        // the owner chooses its current view again.
        if (Options & ofSelectable) Owner->ResetCurrent();
    }
    // Depends on the flag passed, not on a change in State: setting sfFocused twice broadcasts
    // twice.
    if (state & sfFocused)
        Message(Owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
}

void TView::Show() {
    if (!GetState(sfVisible)) SetState(sfVisible, true);
}

void TView::Hide() {
    if (GetState(sfVisible)) SetState(sfVisible, false);
}

void TView::Select() {
    if (!(Options & ofSelectable)) return;
    if (Options & ofTopSelect)
        MakeFirst();
    else if (Owner != nullptr)
        Owner->SetCurrent(this, TGroup::normalSelect);
}

bool TView::Focus() {
    if (State & (sfSelected | sfModal)) return true;
    if (Owner == nullptr) return true;
    // Works from the outermost owner inwards; a refusal at any level stops the levels below it.
    // The owner's current view is then asked whether it may lose the focus, if it has ofValidate.
    if (!Owner->Focus()) return false;
    TView* current = Owner->Current;
    if (current != nullptr && (current->Options & ofValidate) && !current->Valid(cmReleasedFocus)) return false;
    Select();
    return true;
}

void TView::MakeFirst() {
    if (Owner != nullptr) PutInFrontOf(Owner->First());
}

void TView::PutInFrontOf(TView* target) {
    // target == NextView() means the view is already in place. This covers a null target as well,
    // since NextView returns null for the back-most view.
    if (Owner == nullptr || target == this || target == NextView()) return;
    if (target != nullptr && target->Owner != Owner) return;
    Owner->MoveView(this, target);
    InvalidateScreen();
    if (GetState(sfVisible) && (Options & ofSelectable)) Owner->ResetCurrent();
}

// Climbs to the nearest modal view, counting this one, or to the root if none is modal.
TView* TView::TopView() {
    TView* p = this;
    while (p->Owner != nullptr && !p->GetState(sfModal)) p = p->Owner;
    return p;
}

TView* TView::NextView() const {
    // The list is circular, so without this test a walk would go from the back-most view round to
    // the front-most and never end.
    if (Owner == nullptr || this == Owner->Last) return nullptr;
    return Next;
}

TView* TView::PrevView() const {
    if (Owner == nullptr || this == Owner->First()) return nullptr;
    return Prev();
}

// There is no backward link, so this walks the whole ring and takes time in proportion to the
// number of siblings. A view that is unlinked or alone in its ring is its own predecessor.
TView* TView::Prev() const {
    if (Next == nullptr) return const_cast<TView*>(this);
    const TView* p = this;
    while (p->Next != this) p = p->Next;
    return const_cast<TView*>(p);
}

}  // namespace tv
