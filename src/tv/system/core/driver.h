// The one interface between the framework and a screen: the real terminal
// (terminal_driver) or the in-memory screen of the tests (headless_driver).
#pragma once

#include <cstdint>
#include <string_view>

#include "tv/system/core/clock_types.h"
#include "tv/system/core/types.h"

namespace tv {

enum class PollResult { Timeout, Event, Resized };

// No screen is wider or taller than this, whatever a terminal or the
// environment claims: a frame of it is already 16 million cells.
constexpr int MaxScreenSide = 4096;

class ScreenDriver {
public:
    virtual ~ScreenDriver() = default;

    virtual TPoint size() const = 0;
    virtual DisplayMode displayMode() const = 0;

    // Shows a whole frame (row-major, width * height cells, width and height
    // as size() returned). Only cells that differ from the last frame are
    // sent to the terminal.
    virtual void present(const Cell* cells, int width, int height) = 0;
    virtual void setCursor(TPoint where, CursorShape shape) = 0;

    // Waits at most timeoutMs for input. Key and mouse events come out in the
    // framework's codes with screen positions; buttons are the physical ones
    // (the framework applies MouseReverse and times double clicks). After a
    // resize, size() already reports the new size.
    virtual PollResult poll(TEvent& event, int timeoutMs) = 0;

    // Monotonic milliseconds; the headless driver's clock moves only when the
    // test moves it.
    virtual uint64_t nowMs() const = 0;
    // The local date; the headless driver's is the one the test set.
    virtual CalendarDate today() const = 0;

    // What the clock and heap gadgets show: the local time of day and the
    // allocator's free heap bytes (headless: figures the test sets).
    virtual TimeOfDay timeOfDay() const = 0;
    virtual uint64_t freeHeapBytes() const = 0;

    // Give the terminal back (leave full-screen mode, mouse reporting off)
    // while a child program runs, and take it again afterwards; the caller
    // redraws everything after resume().
    virtual void suspend() = 0;
    virtual void resume() = 0;

    // From now on a hang-up or SIGTERM only wakes poll() and is left to the
    // caller (termination.h), which keeps unsaved work before it ends.
    virtual void deferTermination() {}

    // Offers copied text (UTF-8) to the terminal's own clipboard; nothing
    // where the terminal has none.
    virtual void setClipboard(std::string_view) {}
};

}  // namespace tv
