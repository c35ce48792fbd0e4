/*
 * Passes the driver's events on and adds what follows only from time and from earlier mouse
 * events. Wait cuts the driver's timeout short so that it wakes when a held button is due to
 * repeat. TakeMouse notes the buttons, place and time of mouse events, and MakeAuto builds the
 * repeats from those notes.
 */
#include "tv/app/event_source.h"

#include <algorithm>

namespace tv {

int DoubleDelay = 8;
int RepeatDelay = 8;
bool MouseReverse = false;

uint64_t TEventSource::TicksToMs(int ticks) {
    // Rounds down: 8 ticks give 80000 / 182 = 439 ms, and one tick gives 54.
    return ticks <= 0 ? 0 : uint64_t(ticks) * 10000 / 182;
}

PollResult TEventSource::Wait(TEvent& event, int timeoutMs) {
    event = TEvent{};
    int timeout = timeoutMs;
    if (held_ != 0) {
        const uint64_t now = driver_.nowMs();
        if (now >= nextAutoMs_) {
            MakeAuto(event, now);
            return PollResult::Event;
        }
        const uint64_t untilAuto = nextAutoMs_ - now;
        // A negative timeout means waiting without end, so while a button is held the time to the
        // next repeat replaces it.
        timeout = timeout < 0 ? int(untilAuto) : int(std::min<uint64_t>(uint64_t(timeout), untilAuto));
    }
    const PollResult r = driver_.poll(event, timeout);
    const uint64_t now = driver_.nowMs();
    if (r == PollResult::Resized) {
        event.what = evNothing;
        return r;
    }
    if (r == PollResult::Timeout) {
        event.what = evNothing;
        // The caller's own timeout may have run out first, so the clock decides whether a repeat
        // is due.
        if (held_ != 0 && now >= nextAutoMs_) {
            MakeAuto(event, now);
            return PollResult::Event;
        }
        return r;
    }
    if (event.what & evMouse) TakeMouse(event, now);
    return r;
}

namespace {

uint8_t Reverse(uint8_t buttons) {
    uint8_t swapped = buttons & uint8_t(~(mbLeftButton | mbRightButton));
    if (buttons & mbLeftButton) swapped |= mbRightButton;
    if (buttons & mbRightButton) swapped |= mbLeftButton;
    return swapped;
}

}  // namespace

void TEventSource::TakeMouse(TEvent& event, uint64_t now) {
    // Swapped before anything is stored, so the held and last pressed buttons are kept as the
    // program sees them.
    if (MouseReverse) event.mouse.buttons = Reverse(event.mouse.buttons);
    event.mouse.doubleClick = false;
    where_ = event.mouse.where;
    switch (event.what) {
        case evMouseDown: {
            // A press right after a double click is never double itself, but it can begin the next
            // pair. The times are compared multiplied out, without rounding: with 8 ticks, 439 ms
            // still counts (79898 <= 80000) and 440 ms does not.
            const bool isDouble = anyDown_ && !lastWasDouble_ && event.mouse.buttons == lastDownButtons_ &&
                                  event.mouse.where == lastDownWhere_ &&
                                  (now - lastDownMs_) * 182 <= uint64_t(std::max(DoubleDelay, 0)) * 10000;
            event.mouse.doubleClick = isDouble;
            lastWasDouble_ = isDouble;
            anyDown_ = true;
            lastDownMs_ = now;
            lastDownButtons_ = event.mouse.buttons;
            lastDownWhere_ = event.mouse.where;
            held_ = event.mouse.buttons;
            nextAutoMs_ = now + TicksToMs(RepeatDelay);
            break;
        }
        case evMouseUp:
        case evMouseMove:
            held_ = event.mouse.buttons;
            break;
        default:
            break;
    }
}

void TEventSource::MakeAuto(TEvent& event, uint64_t now) {
    event = TEvent{};
    event.what = evMouseAuto;
    event.mouse.where = where_;
    event.mouse.buttons = held_;
    // Counted from now rather than from the missed moment, so a late call does not bring a burst
    // of repeats.
    nextAutoMs_ = now + TicksToMs(1);
}

}  // namespace tv
