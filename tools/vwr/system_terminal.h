// The viewer's only contact with the operating system: the terminal on
// standard input and output (raw mode, size, signals), the environment and
// the picture file.
#pragma once

#include <memory>
#include <string>

#include "output_choice.h"
#include "viewer.h"

namespace vwr {

// TERM, COLORTERM and the rest, with terminfo's colour count and the
// locale's codeset.
TerminalFacts GatherTerminalFacts();

// terminfo's "colors" for the terminal type, 0 when it has none or is unknown
// (system_terminfo.cpp: terminfo's macros stay out of everything else).
int TerminfoColours(const std::string& term);

// The file named `name` in the current directory, its name matched
// regardless of ASCII case.
PictureFile ReadPictureFile(const char* name);

// The controlling terminal in raw mode, for as long as this lives. A
// terminating signal or exit() gives the terminal back too.
class SystemTerminal final : public ViewerTerminal {
public:
    // nullptr (and `error` set) when standard input or output is no terminal.
    static std::unique_ptr<SystemTerminal> Open(std::string& error);
    ~SystemTerminal() override;

    ScreenSize Size() override;
    void Write(std::string_view bytes) override;
    TerminalEvent Wait(int timeoutMs) override;
    void SetLeaveSequence(const std::string& leave) override;
    void StopUntilContinued() override;

private:
    struct State;
    explicit SystemTerminal(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace vwr
