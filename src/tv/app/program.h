// The program: the root group that owns the screen, the event loop and the
// three standard views (desktop, status line, menu bar).
#pragma once

#include <vector>

#include "tv/app/event_source.h"
#include "tv/app/safety_pool.h"
#include "tv/system/core/driver.h"
#include "tv/views/deferred_delete.h"
#include "tv/views/group.h"

namespace tv {

class TDesktop;
class TStatusLine;
class TMenuBar;
class TWindow;

class TProgram : public TGroup {
public:
    // The driver must outlive the program. The constructor sets up the
    // screen buffer and the display mode; the derived class then calls
    // InitViews() so that its own InitDesktop/InitStatusLine/InitMenuBar
    // overrides run.
    explicit TProgram(ScreenDriver& driver);
    ~TProgram() override;

    // Builds the group: InitDesktop, InitStatusLine, InitMenuBar, then
    // inserts desktop, status line and menu bar in that order.
    void InitViews();
    virtual void InitDesktop();     // sets DeskTop
    virtual void InitStatusLine();  // sets StatusLine (may stay nullptr)
    virtual void InitMenuBar();     // sets MenuBar (may stay nullptr)

    // Execute() of the program itself. Memory running out where nothing
    // took it keeps the unsaved work as a termination does, gives the
    // terminal back and lets std::bad_alloc go on.
    virtual void Run();
    // The pending event; else Idle, a repaint when something changed, and
    // the next key or mouse event (evNothing after about half a second, so
    // that Idle runs while nothing happens). Keys and presses on the status
    // line pass the status line first.
    void GetEvent(TEvent& event) override;
    void PutEvent(TEvent& event) override;  // the one pending slot
    void HandleEvent(TEvent& event) override;  // Alt-1..9, cmQuit
    virtual void Idle();  // status line update, command-set-changed broadcast
    // How long the program may wait for input before something it shows
    // changes by itself; -1 (the default): until input comes.
    virtual int IdleWaitMs();
    const TPalette* GetPalette() const override;  // StandardAppPalette(AppPalette)
    virtual void OutOfMemory();

    TView* ValidView(TView* p);  // nullptr (and p deleted) on low memory or !Valid(cmValid)
    TWindow* InsertWindow(TWindow* window);
    // Any dialog (a TDialog converts): validated, loaded from data, run in
    // the desktop, read back unless cancelled, and deleted.
    uint16_t ExecuteDialog(TView* dialog, void* data);
    bool CanMoveFocus();

    // The whole frame is repainted and presented now (also used after a child
    // program ran, and by tests).
    void RedrawScreen();
    // Leave the terminal to a child program and take it back afterwards.
    void Suspend();
    [[noreturn]] void EndByTermination(int sig);
    void Resume();

    ScreenDriver& Driver() { return driver_; }

    static TProgram* Application;
    static TDesktop* DeskTop;
    static TStatusLine* StatusLine;
    static TMenuBar* MenuBar;
    static int AppPalette;  // apColor, apBlackWhite or apMonochrome

protected:
    // Sees each event as it is taken, before the status line does; may clear
    // it so that nothing sees it.
    virtual void ScreenEvent(TEvent&) {}

private:
    void ApplyScreenSize();
    // Each modified text to its rescue file, the terminal given back, a line
    // on standard error for each.
    void LeaveKeepingUnsavedWork();


    ScreenDriver& driver_;
    std::vector<Cell> screen_;
    TEvent pending_{};
    TEventSource events_;
    TDeferredDeletion deferred_;
};

// Double clicks and mouse auto-repeat, in ticks of 1/18.2 s as on the PC.
extern int DoubleDelay;   // default 8
extern int RepeatDelay;   // default 8
extern bool MouseReverse; // swap left and right buttons

}  // namespace tv
