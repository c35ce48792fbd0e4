// Clocks: the time of day for the clock gadget, today's date for the
// calendar, a monotonic clock for timing.
#pragma once

#include <cstdint>

#include "tv/system/core/clock_types.h"

namespace tv {

TimeOfDay LocalTimeOfDay();
CalendarDate LocalDate();
uint64_t MonotonicMs();

}  // namespace tv
