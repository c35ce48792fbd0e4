// The viewer from start to end on any terminal: asks what the terminal can
// do, shows the picture (or what went wrong) until a key or a click, follows
// size changes, and leaves the terminal as it found it.
#pragma once

#include <string>
#include <string_view>

#include "layout.h"
#include "output_choice.h"

namespace vwr {

struct TerminalEvent {
    // Stopped: asked to stop (SIGTSTP), see StopUntilContinued.
    enum Kind { Input, Resized, Timeout, Closed, Stopped } kind = Timeout;
    std::string bytes;  // Input
};

// What the viewer needs of a terminal; system_terminal.h has the real one.
class ViewerTerminal {
public:
    virtual ~ViewerTerminal() = default;
    virtual ScreenSize Size() = 0;
    virtual void Write(std::string_view bytes) = 0;
    // Waits at most timeoutMs (-1: without limit) for input or a size change.
    virtual TerminalEvent Wait(int timeoutMs) = 0;
    // The sequence that gives the terminal back, for the paths that end the
    // program before the viewer can write it (signals).
    virtual void SetLeaveSequence(const std::string& leave) = 0;
    // The terminal's own settings back, stopped until continued, then raw
    // again; the viewer has left its screen before and enters it after.
    virtual void StopUntilContinued() = 0;
};

// The picture file as read, or why it could not be.
struct PictureFile {
    enum Status { Read, Missing, Unreadable, TooLarge, NoName } status = Read;
    std::string name;   // as given on the command line
    std::string bytes;  // Read
};

constexpr int QueryTimeoutMs = 200;      // for the terminal's answer to the question
constexpr int SequenceTimeoutMs = 50;    // for the rest of a split escape sequence

// 0 after a shown picture, 1 after a message.
int RunViewer(ViewerTerminal& terminal, const TerminalFacts& facts, const PictureFile& file);

}  // namespace vwr
