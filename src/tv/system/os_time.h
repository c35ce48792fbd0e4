// Clocks: the time of day for the clock gadget, a monotonic clock for timing.
#pragma once

#include <cstdint>

namespace tv {

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0;
};

TimeOfDay LocalTimeOfDay();
uint64_t MonotonicMs();

}  // namespace tv
