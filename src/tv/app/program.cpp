// TProgram: the root group, its event loop and its standard views.
#include "tv/app/program.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

#include "tv/app/desktop.h"
#include "tv/app/safety_pool.h"
#include "tv/base/commands.h"
#include "tv/menus/menu_bar.h"
#include "tv/menus/status_line.h"
#include "tv/system/os/os_process.h"
#include "tv/system/os/termination.h"
#include "tv/views/painter.h"
#include "tv/views/window.h"

namespace tv {

TProgram* TProgram::Application = nullptr;
TDesktop* TProgram::DeskTop = nullptr;
TStatusLine* TProgram::StatusLine = nullptr;
TMenuBar* TProgram::MenuBar = nullptr;
int TProgram::AppPalette = apColor;

namespace {

int PaletteFor(DisplayMode mode) {
    switch (mode) {
        case DisplayMode::BlackWhite: return apBlackWhite;
        case DisplayMode::Monochrome: return apMonochrome;
        case DisplayMode::Color: break;
    }
    return apColor;
}

// A negative size would turn into a huge cell count in the casts to size_t that size the screen
// buffer.
TPoint ClampedSize(TPoint s) { return {std::max(0, s.X), std::max(0, s.Y)}; }

}  // namespace

TProgram::TProgram(ScreenDriver& driver)
    : TGroup(TRect({0, 0}, ClampedSize(driver.size()))), driver_(driver), events_(driver) {
    driver.deferTermination();  // GetEvent keeps unsaved work, then ends
    Application = this;
    State = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
    Options = 0;
    AppPalette = PaletteFor(driver.displayMode());
    // The shadow is two columns wide and one row high, because a character cell is taller than it
    // is wide; the monochrome palette goes without.
    TPainter::ShadowSize = AppPalette == apMonochrome ? TPoint{0, 0} : TPoint{2, 1};
    screen_.assign(std::size_t(Size.X) * std::size_t(Size.Y), Cell{});
    ReserveSafetyPool();
    InvalidateScreen();
}

TProgram::~TProgram() {
    TDeferredDeletion::FreePending();
    DestroySubviews();
    // These pointed to views of the group just destroyed. Other methods test them for nullptr, so
    // they must not be left dangling.
    DeskTop = nullptr;
    StatusLine = nullptr;
    MenuBar = nullptr;
    // Another program constructed since may have put itself here, and its entry must stay.
    if (Application == this) Application = nullptr;
    ReleaseSafetyPool();
}

void TProgram::InitViews() {
    InitDesktop();
    InitStatusLine();
    InitMenuBar();
    for (TView* v : {static_cast<TView*>(DeskTop), static_cast<TView*>(StatusLine), static_cast<TView*>(MenuBar)})
        if (v != nullptr) Insert(v);
}

void TProgram::InitDesktop() {
    TRect r = GetExtent();
    // Leaves the top row to the menu bar and the bottom row to the status line: 25 rows give the
    // desktop 1 to 24. The min and max keep the rectangle from turning inside out on a tiny
    // screen, where a height of 1 gives an empty one from 1 to 1.
    r.A.Y = std::min(1, r.B.Y);
    r.B.Y = std::max(r.A.Y, r.B.Y - 1);
    DeskTop = new TDesktop(r);
}

void TProgram::InitStatusLine() {}
void TProgram::InitMenuBar() {}

void TProgram::Run() {
    try {
        Execute();
    } catch (const std::bad_alloc&) {
        ReleaseSafetyPool();  // its few kilobytes for the rescue
        LeaveKeepingUnsavedWork();
        throw;
    }
}

// ---- events -----------------------------------------------------------------

void TProgram::LeaveKeepingUnsavedWork() {
    std::vector<std::string> kept;
    try {
        // The broadcast carries the address of the list, which collects the lines to print.
        // Running out of memory is caught here, so the terminal is still given back and the lines
        // gathered so far still come out.
        if (DeskTop != nullptr) Message(DeskTop, evBroadcast, cmKeepUnsavedWork, &kept);
    } catch (const std::bad_alloc&) {
        kept.push_back("marvolin: not every unsaved text could be kept");
    }
    driver_.suspend();  // nothing drawn first: the program is leaving
    for (const std::string& line : kept) PrintErrorLine(line);
}

// A terminating signal came: the unsaved work is kept, and the program ends
// as the signal would have ended it.
void TProgram::EndByTermination(int sig) {
    LeaveKeepingUnsavedWork();
    termination::End(sig);
}

void TProgram::GetEvent(TEvent& event) {
    // Asked before the wait and again after it: a signal may have come while the last event was
    // being handled, or during the wait itself. EndByTermination does not return.
    if (const int sig = termination::Requested()) EndByTermination(sig);
    TDeferredDeletion::FreePending();
    // An event that was put back is delivered at once, without Idle, a repaint or a wait.
    if (pending_.what != evNothing) {
        event = pending_;
        pending_.what = evNothing;
    } else {
        Idle();
        if (ScreenInvalid() || driver_.size() != Size) RedrawScreen();
        // Wait leaves evNothing in the event on a resize, so the caller gets an empty event after
        // the screen has been redrawn in its new size.
        if (events_.Wait(event, IdleWaitMs()) == PollResult::Resized) {
            ApplyScreenSize();
            RedrawScreen();
        }
        if (const int sig = termination::Requested()) EndByTermination(sig);
    }
    ScreenEvent(event);
    if (StatusLine != nullptr) {
        // A press goes to the status line only if that is the first view found under the mouse; a
        // view found before it at the same place keeps the press.
        if ((event.what & evKeyDown) ||
            ((event.what & evMouseDown) &&
             FirstThat([&event](TView* p) { return p->ContainsMouse(event); }) == StatusLine))
            StatusLine->HandleEvent(event);
    }
}

// A second call before the next GetEvent replaces the event put back first.
void TProgram::PutEvent(TEvent& event) { pending_ = event; }

void TProgram::HandleEvent(TEvent& event) {
    if (event.what == evKeyDown) {
        const uint16_t key = event.keyDown.keyCode;
        if (key >= kbAlt1 && key <= kbAlt9) {
            // The key codes of Alt-1 to Alt-9 are 0x100 apart, so Alt-3 gives (0x200 >> 8) + 1 =
            // 3. The number itself travels in the pointer argument, so a receiver must not
            // dereference it. The key is cleared only when some view has answered; otherwise it
            // goes on to the group.
            const intptr_t number = ((key - kbAlt1) >> 8) + 1;
            if (Message(DeskTop, evBroadcast, cmSelectWindowNum, reinterpret_cast<void*>(number)) != nullptr)
                ClearEvent(event);
        }
    }
    TGroup::HandleEvent(event);
    // Looked at after the group, so a view can take cmQuit and clear it before the program ends.
    if (event.what == evCommand && event.message.command == cmQuit) {
        EndModal(cmQuit);
        ClearEvent(event);
    }
}

void TProgram::Idle() {
    if (StatusLine != nullptr) StatusLine->Update();
    // However many commands have changed since the last pass, the views hear of it in one
    // broadcast.
    if (CommandSetChanged) {
        Message(this, evBroadcast, cmCommandSetChanged, nullptr);
        CommandSetChanged = false;
    }
    // Tries to get back a pool that was given up; once that succeeds, LowMemory no longer reports
    // a shortage on its account.
    ReserveSafetyPool();
}

int TProgram::IdleWaitMs() { return -1; }

const TPalette* TProgram::GetPalette() const { return &StandardAppPalette(AppPalette); }

void TProgram::OutOfMemory() {}

// ---- views ----------------------------------------------------------------------

TView* TProgram::ValidView(TView* p) {
    if (p == nullptr) return nullptr;
    if (LowMemory()) {
        // Deleted before OutOfMemory is called, so an override that shows a message has the view's
        // memory to work with.
        delete p;
        OutOfMemory();
        return nullptr;
    }
    if (!p->Valid(cmValid)) {
        delete p;
        return nullptr;
    }
    return p;
}

TWindow* TProgram::InsertWindow(TWindow* window) {
    // The window belongs to this method from the call on. It is inserted, or deleted by ValidView
    // or below, so after a nullptr result the caller's pointer is no longer valid.
    if (ValidView(window) == nullptr) return nullptr;
    if (DeskTop != nullptr && CanMoveFocus()) {
        DeskTop->Insert(window);
        return window;
    }
    delete window;
    return nullptr;
}

uint16_t TProgram::ExecuteDialog(TView* dialog, void* data) {
    // Owns the dialog from here, so it is deleted on each way out, also when an exception passes
    // through.
    std::unique_ptr<TView> owned(ValidView(dialog));
    if (owned == nullptr) return cmCancel;
    if (data != nullptr) owned->SetData(data);
    TGroup* host = DeskTop != nullptr ? static_cast<TGroup*>(DeskTop) : this;
    const uint16_t result = host->ExecView(owned.get());
    // After a cancel the caller's data stays as it was before the dialog.
    if (result != cmCancel && data != nullptr) owned->GetData(data);
    return result;
}

bool TProgram::CanMoveFocus() { return DeskTop == nullptr || DeskTop->Valid(cmReleasedFocus); }

// ---- screen -----------------------------------------------------------------------

void TProgram::ApplyScreenSize() {
    // The size is read once, so that the buffer and the bounds agree: RedrawScreen hands out
    // screen_ with Size as its dimensions, and a mismatch would run past the buffer.
    const TPoint s = ClampedSize(driver_.size());
    screen_.assign(std::size_t(s.X) * std::size_t(s.Y), Cell{});
    ChangeBounds(TRect({0, 0}, s));
    InvalidateScreen();
}

void TProgram::RedrawScreen() {
    if (driver_.size() != Size) ApplyScreenSize();
    CursorPlace cursor;
    {
        // The painter lives only inside these braces: Draw runs while it exists, the cursor is
        // looked for once everything is drawn, and the painter is gone before the driver gets the
        // frame.
        TPainter painter(*this, screen_.data(), Size.X, Size.Y);
        // Starts from blank cells, so nothing of the previous frame remains where no view draws.
        std::fill(screen_.begin(), screen_.end(), Cell{});
        Draw();
        cursor = painter.FindCursor();
    }
    driver_.present(screen_.data(), Size.X, Size.Y);
    driver_.setCursor(cursor.where, cursor.shape);
}

void TProgram::Suspend() {
    // What was drawn last (a help topic just opened) is on the terminal
    // before the child takes it.
    if (ScreenInvalid() || driver_.size() != Size) RedrawScreen();
    driver_.suspend();
}

void TProgram::Resume() {
    // The driver takes the terminal back first, since RedrawScreen presents to it. A size changed
    // in the meantime is picked up there too.
    driver_.resume();
    InvalidateScreen();
    RedrawScreen();
}

}  // namespace tv
