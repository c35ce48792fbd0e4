/*
 * Draws one month as a grid and steps through months by key or mouse. Month and Year are the
 * view's whole state; NextMonth and PreviousMonth change them and redraw, and Draw works out the
 * grid anew from DayOfWeek and DaysInMonth. The window only frames the view.
 */
#include "tv/gadgets/calendar.h"

#include "tv/system/os/os_time.h"

#include <cstdio>
#include <string>

#include "text/cp866.h"
#include "tv/app/program.h"

namespace tv {

using namespace text::literals;

namespace {

constexpr std::string_view MonthNames[12] = {
    "Январь"_cp, "Февраль"_cp, "Март"_cp,     "Апрель"_cp,  "Май"_cp,    "Июнь"_cp,
    "Июль"_cp,   "Август"_cp,  "Сентябрь"_cp, "Октябрь"_cp, "Hоябрь"_cp, "Декабрь"_cp,
};
constexpr std::string_view WeekDays = "Вс Пн Вт Ср Чт Пт Сб"_cp;
constexpr uint8_t UpArrow = 30, DownArrow = 31;
constexpr int NameWidth = 10, WeekRows = 6, DayWidth = 3;

// The driver's date, so that tests can fix the day.
CalendarDate Today() {
    return TProgram::Application != nullptr ? TProgram::Application->Driver().today() : LocalDate();
}

}  // namespace

// The month must be 1 to 12, as it indexes the table. By the century rule 1900 has a 28-day
// February and 2000 a 29-day one.
int DaysInMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

int DayOfWeek(CalendarDate date) {
    // Sakamoto's method.
    static constexpr int offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so a leap day affects only the dates after
    // it. For 1 March 2024 the sum is 2024 + 506 - 20 + 5 + 2 + 1 = 2518, and 2518 % 7 = 5, a
    // Friday.
    const int y = date.month < 3 ? date.year - 1 : date.year;
    return (y + y / 4 - y / 100 + y / 400 + offsets[date.month - 1] + date.day) % 7;
}

TCalendarView::TCalendarView(const TRect& bounds) : TView(bounds) {
    Options |= ofSelectable;
    // Auto events repeat while the button is held, so holding an arrow keeps turning the months.
    EventMask |= evMouseAuto;
    const CalendarDate today = Today();
    Month = today.month;
    Year = today.year;
}

void TCalendarView::Draw() {
    const uint8_t normal = uint8_t(GetColor(6));
    const uint8_t highlight = uint8_t(GetColor(7));
    TDrawBuffer b;

    b.MoveChar(0, ' ', normal, Size.X);
    std::string line(MonthNames[Month - 1]);
    // The fixed width puts a four-digit year in columns 10 to 13, clear of the arrow at ForwardX.
    line.resize(NameWidth, ' ');
    char year[12];
    std::snprintf(year, sizeof year, "%4d", Year);
    line += year;
    b.MoveStr(0, line, normal);
    b.MoveChar(ForwardX, UpArrow, normal, 1);
    b.MoveChar(BackwardX, DownArrow, normal, 1);
    WriteLine(0, 0, Size.X, 1, b);

    b.MoveChar(0, ' ', normal, Size.X);
    b.MoveStr(0, WeekDays, normal);
    WriteLine(0, 1, Size.X, 1, b);

    // Asked at each redraw, so the highlight follows a change of day at the next one.
    const CalendarDate today = Today();
    const int days = DaysInMonth(Year, Month);
    // Starts at or before 1 so that the first lands under its weekday: for a Friday, 1 - 5 = -4,
    // and column 5 reaches day 1. Up to 6 leading blanks and 31 days make 37 cells, hence six
    // rows.
    int day = 1 - DayOfWeek({Year, Month, 1});
    for (int row = 0; row < WeekRows; ++row) {
        b.MoveChar(0, ' ', normal, Size.X);
        for (int column = 0; column < 7; ++column, ++day) {
            if (day < 1 || day > days) continue;
            // Has no terminating zero, so it is passed on with its length of 2.
            const char number[2] = {day < 10 ? ' ' : char('0' + day / 10), char('0' + day % 10)};
            const bool isToday = today == CalendarDate{Year, Month, day};
            b.MoveStr(column * DayWidth, std::string_view(number, 2), isToday ? highlight : normal);
        }
        WriteLine(0, row + 2, Size.X, 1, b);
    }
}

void TCalendarView::NextMonth() {
    if (++Month > 12) {
        Month = 1;
        ++Year;
    }
    DrawView();
}

void TCalendarView::PreviousMonth() {
    // Tested before Month is used again, since Draw indexes MonthNames with Month - 1.
    if (--Month < 1) {
        Month = 12;
        --Year;
    }
    DrawView();
}

void TCalendarView::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what & (evMouseDown | evMouseAuto)) {
        const TPoint p = MakeLocal(event.mouse.where);
        if (p.Y == 0 && p.X == ForwardX) NextMonth();
        else if (p.Y == 0 && p.X == BackwardX) PreviousMonth();
        else return;
        // Reached only when a month was turned; other clicks return above with the event
        // uncleared.
        ClearEvent(event);
    } else if (event.what == evKeyDown) {
        const uint8_t ch = event.keyDown.charCode();
        if (ch == '+' || event.keyDown.keyCode == kbDown) NextMonth();
        else if (ch == '-' || event.keyDown.keyCode == kbUp) PreviousMonth();
        else return;
        ClearEvent(event);
    }
}

TCalendarWindow::TCalendarWindow() : TWindow(TRect(1, 1, 23, 11), "Календарь"_cp, wnNoNumber) {
    Flags &= uint8_t(~(wfZoom | wfGrow));
    GrowMode = 0;
    Palette = wpCyanWindow;
    TRect r = GetExtent();
    // Leaves the frame free: the 22 by 10 window holds a 20 by 8 view, just enough for seven day
    // columns, two heading rows and six weeks.
    r.Grow(-1, -1);
    Insert(new TCalendarView(r));
}

}  // namespace tv
