// What the clocks tell: a time of day and a calendar date, as plain values
// that the drivers hand to the framework.
#pragma once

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

}  // namespace tv
