// TGroup: routing events to subviews, and modal execution.
#include "tv/base/commands.h"
#include "tv/views/group.h"

namespace tv {

namespace {

// Broadcasts belong to neither mask, so HandleEvent sends them down its last branch, to every
// subview whose EventMask accepts them.
constexpr uint16_t FocusedEvents = evKeyboard | evPaste | evCommand;
constexpr uint16_t PositionalEvents = evMouse;

}  // namespace

void TGroup::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    // The tests read Phase and event.what afresh for each subview, so a handler that changes
    // event.what decides what the views after it receive.
    auto deliver = [this, &event](TView* p) {
        // Current may be null, and FirstThat returns null when no subview lies under the mouse.
        if (p == nullptr) return;
        if ((p->State & sfDisabled) && (event.what & (PositionalEvents | FocusedEvents))) return;
        if (Phase == phPreProcess && !(p->Options & ofPreProcess)) return;
        if (Phase == phPostProcess && !(p->Options & ofPostProcess)) return;
        if (event.what & p->EventMask) p->HandleEvent(event);
    };
    if (event.what & FocusedEvents) {
        Phase = phPreProcess;
        ForEach(deliver);
        Phase = phFocused;
        deliver(Current);
        Phase = phPostProcess;
        ForEach(deliver);
        Phase = phFocused;
    } else if (event.what & PositionalEvents) {
        Phase = phFocused;
        // Only the front-most visible view under the mouse is tried. If it is disabled, the event
        // goes to nobody, not to a view behind it.
        deliver(FirstThat([&event](TView* p) { return p->ContainsMouse(event); }));
    } else if (event.what != evNothing) {
        Phase = phFocused;
        ForEach(deliver);
    }
}

// EndModal ends the inner loop by setting EndState. When Valid refuses that command, EndState is
// cleared and the loop goes on.
uint16_t TGroup::Execute() {
    do {
        EndState = 0;
        do {
            TEvent event;
            GetEvent(event);
            HandleEvent(event);
            if (event.what != evNothing) EventError(event);
        } while (EndState == 0);
    } while (!Valid(EndState));
    return EndState;
}

void TGroup::EventError(TEvent& event) {
    if (Owner != nullptr) Owner->EventError(event);
}

void TGroup::EndModal(uint16_t command) {
    if (GetState(sfModal))
        EndState = command;
    else
        TView::EndModal(command);
}

namespace {

// Puts the group back as it was before a modal run, however the run ends
// (also by an exception thrown from inside the loop).
class ModalRun {
public:
    ModalRun(TGroup& group, TView& p) : group_(group), p_(p), options_(p.Options), current_(group.Current) {
        TView::GetCommands(commands_);
        // Must be read before Insert gives p an owner; the destructor removes only a view that was
        // inserted here.
        inserted_ = p.Owner == nullptr;
        // Without ofSelectable, Select on p does nothing and showing or hiding p does not reset
        // the group's current view. The initializer list has already saved the old options.
        p.Options &= uint16_t(~ofSelectable);
        p.SetState(sfModal, true);
        group.SetCurrent(&p, TGroup::enterSelect);
        if (inserted_) group.Insert(&p);
    }
    ~ModalRun() {
        if (inserted_ && p_.Owner == &group_) group_.Delete(&p_);
        // The saved view may have been closed and freed during the run:
        // IndexOf compares pointers only.
        group_.SetCurrent(group_.IndexOf(current_) != 0 ? current_ : nullptr, TGroup::leaveSelect);
        p_.SetState(sfModal, false);
        p_.Options = options_;
        TView::SetCommands(commands_);
    }
    ModalRun(const ModalRun&) = delete;
    ModalRun& operator=(const ModalRun&) = delete;

private:
    TGroup& group_;
    TView& p_;
    uint16_t options_;
    TView* current_;
    TCommandSet commands_;
    bool inserted_ = false;
};

}  // namespace

uint16_t TGroup::ExecView(TView* p) {
    if (p == nullptr) return cmCancel;
    // The destructor of run still uses p after Execute returns, so p must outlive the modal run.
    ModalRun run(*this, *p);
    return p->Execute();
}

}  // namespace tv
