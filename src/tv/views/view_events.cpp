// TView: events, commands, modal ending, data records and dragging.
#include "tv/base/commands.h"
#include "tv/views/group.h"
#include "tv/views/view.h"

namespace tv {

TCommandSet TView::CurCommandSet = TCommandSet::All();
bool TView::CommandSetChanged = false;

void TView::HandleEvent(TEvent& event) {
    if (event.what != evMouseDown) return;
    if ((State & (sfSelected | sfDisabled)) == 0 && (Options & ofSelectable))
        if (!Focus() || !(Options & ofFirstClick)) ClearEvent(event);
}

void TView::GetEvent(TEvent& event) {
    if (Owner != nullptr)
        Owner->GetEvent(event);
    else
        event.what = evNothing;
}

void TView::PutEvent(TEvent& event) {
    if (Owner != nullptr) Owner->PutEvent(event);
}

void TView::PutCommand(uint16_t command, void* infoPtr) {
    TEvent event;
    event.what = evCommand;
    event.message.command = command;
    event.message.infoPtr = infoPtr;
    PutEvent(event);
}

void TView::KeyEvent(TEvent& event) {
    do GetEvent(event);
    while (event.what != evKeyDown);
}

bool TView::MouseEvent(TEvent& event, uint16_t mask) {
    do GetEvent(event);
    while (!(event.what & (mask | evMouseUp)));
    return event.what != evMouseUp;
}

void TView::ClearEvent(TEvent& event) {
    event.what = evNothing;
    event.message.infoPtr = this;
}

uint16_t TView::GetHelpCtx() { return GetState(sfDragging) ? hcDragging : HelpCtx; }

bool TView::Valid(uint16_t) { return true; }

uint16_t TView::Execute() { return cmCancel; }

void TView::EndModal(uint16_t command) {
    TView* top = TopView();
    if (top != this) top->EndModal(command);
}

uint16_t TView::DataSize() { return 0; }
void TView::GetData(void*) {}
void TView::SetData(const void*) {}

// ---- commands -----------------------------------------------------------------

bool TView::CommandEnabled(uint16_t command) { return CurCommandSet.Has(command); }

void TView::EnableCommands(const TCommandSet& commands) {
    TCommandSet before = CurCommandSet;
    CurCommandSet.Enable(commands);
    if (!(CurCommandSet == before)) CommandSetChanged = true;
}

void TView::DisableCommands(const TCommandSet& commands) {
    TCommandSet before = CurCommandSet;
    CurCommandSet.Disable(commands);
    if (!(CurCommandSet == before)) CommandSetChanged = true;
}

void TView::EnableCommand(uint16_t command) { EnableCommands(TCommandSet{command}); }

void TView::DisableCommand(uint16_t command) { DisableCommands(TCommandSet{command}); }

void TView::GetCommands(TCommandSet& commands) { commands = CurCommandSet; }

void TView::SetCommands(const TCommandSet& commands) {
    if (!(CurCommandSet == commands)) CommandSetChanged = true;
    CurCommandSet = commands;
}

void* Message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr) {
    if (receiver == nullptr) return nullptr;
    TEvent event;
    event.what = what;
    event.message.command = command;
    event.message.infoPtr = infoPtr;
    receiver->HandleEvent(event);
    return event.what == evNothing ? event.message.infoPtr : nullptr;
}

// ---- dragging ------------------------------------------------------------------

namespace {

struct DragContext {
    TView& view;
    uint8_t mode;
    TRect limits;
    TPoint minSize, maxSize;

    void MoveGrow(TPoint p, TPoint s) const {
        s.X = std::min(std::max(s.X, minSize.X), maxSize.X);
        s.Y = std::min(std::max(s.Y, minSize.Y), maxSize.Y);
        p.X = std::min(std::max(p.X, limits.A.X - s.X + 1), limits.B.X - 1);
        p.Y = std::min(std::max(p.Y, limits.A.Y - s.Y + 1), limits.B.Y - 1);
        if (mode & dmLimitLoX) p.X = std::max(p.X, limits.A.X);
        if (mode & dmLimitLoY) p.Y = std::max(p.Y, limits.A.Y);
        if (mode & dmLimitHiX) p.X = std::min(p.X, limits.B.X - s.X);
        if (mode & dmLimitHiY) p.Y = std::min(p.Y, limits.B.Y - s.Y);
        view.Locate(TRect(p.X, p.Y, p.X + s.X, p.Y + s.Y));
    }
};

// Leaves the dragging state however the drag ends (also by an exception).
struct DraggingState {
    TView& view;
    explicit DraggingState(TView& v) : view(v) { view.SetState(sfDragging, true); }
    ~DraggingState() { view.SetState(sfDragging, false); }
};

}  // namespace

void TView::DragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize) {
    DraggingState dragging(*this);
    DragContext drag{*this, mode, limits, minSize, maxSize};
    if (event.what == evMouseDown) {
        if (mode & dmDragMove) {
            TPoint offset = Origin - event.mouse.where;
            do drag.MoveGrow(event.mouse.where + offset, Size);
            while (MouseEvent(event, evMouseMove));
        } else {
            TPoint offset = Size - event.mouse.where;
            do drag.MoveGrow(Origin, event.mouse.where + offset);
            while (MouseEvent(event, evMouseMove));
        }
        return;
    }
    const TRect saved = GetBounds();
    do {
        TPoint p = Origin, s = Size;
        KeyEvent(event);
        const bool shift = (event.keyDown.controlKeyState & kbShift) != 0;
        auto change = [&](int dx, int dy) {
            if ((mode & dmDragMove) && !shift) {
                p.X += dx;
                p.Y += dy;
            } else if ((mode & dmDragGrow) && shift) {
                s.X += dx;
                s.Y += dy;
            }
        };
        switch (event.keyDown.keyCode & 0xFF00) {
            case kbLeft: change(-1, 0); break;
            case kbRight: change(1, 0); break;
            case kbUp: change(0, -1); break;
            case kbDown: change(0, 1); break;
            case kbCtrlLeft: change(-8, 0); break;
            case kbCtrlRight: change(8, 0); break;
            case kbHome: p.X = limits.A.X; break;
            case kbEnd: p.X = limits.B.X - s.X; break;
            case kbPgUp: p.Y = limits.A.Y; break;
            case kbPgDn: p.Y = limits.B.Y - s.Y; break;
            default: break;
        }
        drag.MoveGrow(p, s);
    } while (event.keyDown.keyCode != kbEnter && event.keyDown.keyCode != kbEsc);
    if (event.keyDown.keyCode == kbEsc) Locate(saved);
}

}  // namespace tv
