// A month at a glance: the calendar view and its small cyan window. Weeks
// start on Sunday; today's date is drawn in the highlight colour. "+" or
// Down shows the next month, "-" or Up the previous one, and a press on the
// month line's arrows does the same (up forwards, down backwards).
#pragma once

#include "tv/system/core/clock_types.h"
#include "tv/views/window.h"

namespace tv {

// Days in the month (1-12) of the Gregorian year.
int DaysInMonth(int year, int month);
// 0 for Sunday to 6 for Saturday.
int DayOfWeek(CalendarDate date);

class TCalendarView : public TView {
public:
    // Opens on the month of today's date as the program's driver tells it.
    explicit TCalendarView(const TRect& bounds);
    explicit TCalendarView(TStream& s);  // the month shown
    void Store(TStream& s) const override;

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void NextMonth();
    void PreviousMonth();

    int Month;  // 1-12
    int Year;

    // Columns of the arrows on the month line.
    static constexpr int ForwardX = 15, BackwardX = 18;
};

// On (1,1)-(23,11) of the desktop; moves and closes but neither grows nor
// zooms, and keeps its place when the desktop changes size.
class TCalendarWindow : public TWindow {
public:
    TCalendarWindow();
    explicit TCalendarWindow(TStream& s);
};

}  // namespace tv
