// Clocks: the time of day for the clock gadget, a monotonic clock for timing.
#pragma once

#include <cstdint>

namespace tv {

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0;
    int millisecond = 0;  // into the second: when the clock's text next changes
};

TimeOfDay LocalTimeOfDay();
uint64_t MonotonicMs();

}  // namespace tv
