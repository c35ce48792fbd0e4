// The application object: the desktop with its block pattern, the menu bar
// and status line of the shell, the clock and the heap gauge, and the idle
// work that keeps them and the window commands current.
#pragma once

#include <string>
#include <vector>

#include "tv/app/application.h"
#include "tv/base/command_set.h"

namespace tv {
class TClockView;
class THeapView;
class TWindow;
}  // namespace tv

namespace shell {

// Commands that stay disabled until something makes them meaningful: the
// editing commands until an editor has the focus, cmHelpBack until help runs.
extern const tv::TCommandSet StartupDisabled;

// The hidden editor window that serves as the clipboard; none while the
// program has no editors.
extern tv::TWindow* ClipboardWindow;
// True while a help window started by the shell runs.
extern bool HelpRunning;

class MarvolinApp : public tv::TApplication {
public:
    // args: the command line after the program's name, as the system gives it.
    explicit MarvolinApp(tv::ScreenDriver& driver, const std::vector<std::string>& args = {});

    void GetEvent(tv::TEvent& event) override;  // with the help requests taken out
    const tv::TPalette* GetPalette() const override;
    void HandleEvent(tv::TEvent& event) override;  // the shell's menu commands
    void Idle() override;
    int IdleWaitMs() override;  // until the clock's next second, while it can be seen
    void InitDesktop() override;
    void InitMenuBar() override;
    void InitStatusLine() override;
    void OutOfMemory() override;

    tv::TClockView* ClockGadget = nullptr;
    tv::THeapView* HeapGadget = nullptr;

protected:
    // Mouse presses other than the plain left button reach no view, not
    // even the status line.
    void ScreenEvent(tv::TEvent& event) override;
};

}  // namespace shell
