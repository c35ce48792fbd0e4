// Clocks: the time of day for the clock gadget, today's date for the
// calendar, a monotonic clock for timing.
#pragma once

#include <cstdint>

namespace tv {

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0;
    int millisecond = 0;  // into the second: when the clock's text next changes
};

// A day of the Gregorian calendar; month and day count from 1.
struct CalendarDate {
    int year = 1970, month = 1, day = 1;
    friend constexpr bool operator==(CalendarDate, CalendarDate) = default;
};

TimeOfDay LocalTimeOfDay();
CalendarDate LocalDate();
uint64_t MonotonicMs();

}  // namespace tv
