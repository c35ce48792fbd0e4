// The calendar's date arithmetic: month lengths across the leap-year rules
// and the weekday of known dates.
#include <gtest/gtest.h>

#include "tv/gadgets/calendar.h"

namespace tv {
namespace {

// Compares DaysInMonth and DayOfWeek with fixed tables of dates, most of them chosen around the
// end of February and the turn of a year.
TEST(CalendarDates, FebruaryFollowsTheGregorianLeapYears) {
    struct Case {
        int year, days;
    };
    // 1900 and 2100 divide by 100 but not by 400 and keep 28 days; 2000 divides by 400 and has 29.
    for (const Case c : {Case{2023, 28}, Case{2024, 29}, Case{1900, 28}, Case{2000, 29}, Case{2100, 28}})
        EXPECT_EQ(DaysInMonth(c.year, 2), c.days) << c.year;
    EXPECT_EQ(DaysInMonth(2024, 1), 31);
    EXPECT_EQ(DaysInMonth(2024, 4), 30);
    EXPECT_EQ(DaysInMonth(2024, 12), 31);
}

TEST(CalendarDates, WeekdaysOfKnownDates) {
    struct Case {
        CalendarDate date;
        int weekday;  // 0 Sunday
    };
    // Neighbouring days must follow on: 2024-12-31 is 2 and 2025-01-01 is 3.
    const Case cases[] = {
        {{1970, 1, 1}, 4},   {{1997, 1, 1}, 3},  {{2000, 2, 29}, 2}, {{2000, 3, 1}, 3},
        {{2024, 9, 1}, 0},   {{2024, 8, 31}, 6}, {{2024, 12, 31}, 2}, {{2025, 1, 1}, 3},
        {{1900, 3, 1}, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayOfWeek(c.date), c.weekday) << c.date.year << "-" << c.date.month << "-" << c.date.day;
}

}  // namespace
}  // namespace tv
