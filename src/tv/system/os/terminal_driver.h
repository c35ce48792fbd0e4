// The real screen: a terminal described by terminfo. Input is read as raw
// bytes and decoded by TerminalInput; output is what ScreenWriter makes of
// each frame, written at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tv/system/core/driver.h"
#include "tv/system/os/os_time.h"
#include "tv/system/os/terminal_input.h"

namespace tv {

// Opens the terminal on standard input and output. On failure (no terminal,
// unknown TERM) returns null and a one-line message in `error`; nothing has
// been printed and the terminal is untouched.
std::unique_ptr<ScreenDriver> OpenTerminalDriver(std::string& error);

// The OSC 52 sequence that sets the terminal's clipboard to `utf8`; empty
// for a text too long to send.
std::string ClipboardSequence(std::string_view utf8);

class TerminalDriver final : public ScreenDriver {
public:
    ~TerminalDriver() override;
    TerminalDriver(const TerminalDriver&) = delete;
    TerminalDriver& operator=(const TerminalDriver&) = delete;

    TPoint size() const override { return size_; }
    DisplayMode displayMode() const override { return mode_; }
    void present(const Cell* cells, int width, int height) override;
    void setCursor(TPoint where, CursorShape shape) override;
    PollResult poll(TEvent& event, int timeoutMs) override;
    uint64_t nowMs() const override;
    TimeOfDay timeOfDay() const override;
    uint64_t freeHeapBytes() const override;
    CalendarDate today() const override { return LocalDate(); }
    void suspend() override;
    void resume() override;
    void deferTermination() override;
    void setClipboard(std::string_view utf8) override;  // OSC 52

private:
    friend std::unique_ptr<ScreenDriver> OpenTerminalDriver(std::string& error);
    struct Terminal;  // its settings, capabilities and writer

    TerminalDriver(std::unique_ptr<Terminal> terminal, DisplayMode mode);
    void enterModes();
    void leaveModes();
    bool updateSize();  // true when the size changed
    void flushFrame();  // writes what the terminal lacks of frame_ and the cursor
    void stopForJobControl();  // as SIGTSTP asked: terminal given back, stopped, taken again

    std::unique_ptr<Terminal> terminal_;
    DisplayMode mode_;
    TPoint size_;
    TPoint claimed_;  // the size the terminal gave last, before the cap
    std::vector<Cell> frame_;  // the last frame presented
    TPoint cursor_;
    CursorShape cursorShape_ = CursorShape::Hidden;
    TerminalInput input_;
    bool suspended_ = false;
    bool resizedWhileAway_ = false;
};

}  // namespace tv
