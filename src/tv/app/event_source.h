// Turns what the screen driver reports into the framework's events: applies
// MouseReverse, marks double clicks, makes evMouseAuto while a button is held.
#pragma once

#include <cstdint>

#include "tv/system/core/driver.h"

namespace tv {

class TEventSource {
public:
    explicit TEventSource(ScreenDriver& driver) : driver_(driver) {}

    // Waits for the next event, at most timeoutMs (-1: for as long as it
    // takes); Timeout and Resized leave event.what at evNothing.
    PollResult Wait(TEvent& event, int timeoutMs);

    // Milliseconds that n ticks of 1/18.2 s last.
    static uint64_t TicksToMs(int ticks);

private:
    void TakeMouse(TEvent& event, uint64_t now);
    void MakeAuto(TEvent& event, uint64_t now);

    ScreenDriver& driver_;
    uint8_t held_ = 0;
    TPoint where_;
    uint64_t nextAutoMs_ = 0;
    uint64_t lastDownMs_ = 0;
    uint8_t lastDownButtons_ = 0;
    TPoint lastDownWhere_;
    bool lastWasDouble_ = false;
    bool anyDown_ = false;
};

}  // namespace tv
