// The calendar window as the user sees it: the month on a fixed day, the
// ways to step through the months, and the window's place and manners.
#include <set>
#include <typeinfo>

#include "app_screen.h"
#include "shell/commands.h"
#include "tv/app/desktop.h"
#include "tv/base/commands.h"
#include "tv/gadgets/calculator.h"
#include "tv/gadgets/calendar.h"

namespace screen_test {
namespace {

using namespace tv;

constexpr uint8_t Normal = 0x3E, Today = 0x21;  // the cyan window's text and its current day

// The window's inside starts at (2,3) of the screen: desktop row 1, window
// at (1,1) of the desktop, one cell of frame.
constexpr int InX = 2, InY = 3;
constexpr TPoint Forward{InX + TCalendarView::ForwardX, InY};
constexpr TPoint Backward{InX + TCalendarView::BackwardX, InY};

class CalendarScreen : public AppScreen {
protected:
    HeadlessDriver& Open(CalendarDate today) {
        Start().setToday(today);
        return Driver().key(kbAltSpace).type("л");
    }
    std::string MonthLine() const { return Text(InX, InY, 20); }
    std::string WeekRow(int row) const { return Text(InX, InY + 2 + row, 20); }
};

TEST_F(CalendarScreen, AugustEndingOnSaturdayGolden) {
    // 31 August 2024, a Saturday, is the last cell of the month's fifth week.
    Open({2024, 8, 31}).run([&] {
        EXPECT_EQ(MonthLine(), "Август    2024 ▲  ▼ ");
        EXPECT_EQ(WeekRow(4), "25 26 27 28 29 30 31");
        EXPECT_EQ(Driver().attrAt(InX + 18, InY + 6), Today);
        EXPECT_EQ(Driver().attrAt(InX + 15, InY + 6), Normal);
        EXPECT_EQ(App().GetHelpCtx(), shell::hcCalendar);
        ExpectGolden("calendar_august_2024");
    });
    Run();
}

TEST_F(CalendarScreen, SeptemberStartsInTheSundayColumnAndTodayIsOnlyInItsOwnMonth) {
    Open({2024, 8, 31}).type("+").run([&] {
        EXPECT_EQ(MonthLine(), "Сентябрь  2024 ▲  ▼ ");
        EXPECT_EQ(Text(InX, InY + 1, 20), "Вс Пн Вт Ср Чт Пт Сб");
        EXPECT_EQ(WeekRow(0), " 1  2  3  4  5  6  7");
        EXPECT_EQ(WeekRow(4), "29 30               ");
        EXPECT_EQ(WeekRow(5), "                    ");
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(Driver().attrAt(InX + x, InY + 6), Normal) << "no day of September is today, column " << x;
    });
    Run();
}

TEST_F(CalendarScreen, AMonthOfSixWeeks) {
    // March 2024 starts on a Friday and needs the sixth row for the 31st.
    Open({2024, 3, 10}).run([&] {
        EXPECT_EQ(WeekRow(0), "                1  2");
        EXPECT_EQ(WeekRow(5), "31                  ");
        EXPECT_EQ(Driver().attrAt(InX, InY + 4), Today);  // the 10th, a Sunday
    });
    Run();
}

TEST_F(CalendarScreen, StepsAcrossTheYearsEndsByKeyAndByTheArrows) {
    struct Case {
        const char* what;
        CalendarDate today;
        std::function<void(HeadlessDriver&)> steps;
        const char* month;
    };
    const Case cases[] = {
        {"+ from December", {2024, 12, 5}, [](HeadlessDriver& d) { d.type("+"); }, "Январь    2025"},
        {"Down from December", {2024, 12, 5}, [](HeadlessDriver& d) { d.key(kbDown); }, "Январь    2025"},
        {"- from January", {2025, 1, 5}, [](HeadlessDriver& d) { d.type("-"); }, "Декабрь   2024"},
        {"Up from January", {2025, 1, 5}, [](HeadlessDriver& d) { d.key(kbUp); }, "Декабрь   2024"},
        {"up arrow goes forwards", {2024, 10, 5},
         [](HeadlessDriver& d) { d.mouseDown(Forward).mouseUp(Forward); }, "Hоябрь    2024"},
        {"down arrow goes backwards", {2024, 1, 5},
         [](HeadlessDriver& d) { d.mouseDown(Backward).mouseUp(Backward); }, "Декабрь   2023"},
        {"twelve steps forwards, twelve back", {2024, 6, 5},
         [](HeadlessDriver& d) {
             for (int i = 0; i < 12; ++i) d.type("+");
             for (int i = 0; i < 12; ++i) d.key(kbUp);
         },
         "Июнь      2024"},
        {"a press beside the arrows does nothing", {2024, 6, 5},
         [](HeadlessDriver& d) { d.mouseDown({Forward.X + 1, InY}).mouseUp({Forward.X + 1, InY}); },
         "Июнь      2024"},
    };
    for (const Case& c : cases) {
        c.steps(Open(c.today));
        Driver().run([&] { EXPECT_EQ(MonthLine().substr(0, std::string(c.month).size()), c.month) << c.what; });
        Run();
    }
}

TEST_F(CalendarScreen, EachCommandOpensAnotherWindowAtTheSamePlace) {
    Open({2024, 5, 17}).key(kbAltSpace).type("л").run([&] {
        int calendars = 0;
        App().DeskTop->ForEach([&](TView* v) {
            if (dynamic_cast<TCalendarWindow*>(v) == nullptr) return;
            ++calendars;
            EXPECT_EQ(v->GetBounds(), TRect(1, 1, 23, 11));
        });
        EXPECT_EQ(calendars, 2);
    });
    Run();
}

TEST_F(CalendarScreen, TheWindowMovesClosesAndKeepsItsPlaceWhenTheScreenChangesSize) {
    Open({2024, 5, 17}).resize({100, 40}).key(kbNoKey).run([&] {
        EXPECT_EQ(MonthLine(), "Май       2024 ▲  ▼ ");
    });
    Driver().resize({20, 8}).key(kbNoKey).resize({80, 25}).key(kbNoKey).run([&] {
        EXPECT_EQ(MonthLine(), "Май       2024 ▲  ▼ ");
    });
    // Dragged by its title one cell right and down, then closed with Alt-F3.
    Driver().mouseDown({8, 2}).mouseMove({9, 3}, mbLeftButton).mouseUp({9, 3}).run([&] {
        EXPECT_EQ(Text(InX + 1, InY + 1, 3), "Май");
    });
    Driver().key(kbAltF3).run([&] {
        EXPECT_EQ(App().DeskTop->FirstThat([](TView* v) { return dynamic_cast<TCalendarWindow*>(v) != nullptr; }),
                  nullptr);
    });
    Run();
}

TEST_F(CalendarScreen, CalendarAndCalculatorTakeTurnsWithTheEditorAndKeepTheirSizeOnTileAndCascade) {
    // A calendar, a calculator, an untitled editor: F6 and Shift-F6 visit all three.
    Open({2024, 5, 17}).key(kbAltSpace).type("к").key(kbShiftF4);
    std::set<std::string> visited, visitedBack;
    auto current = [&] { return std::string(typeid(*App().DeskTop->Current).name()); };
    for (int i = 0; i < 3; ++i) Driver().key(kbF6).run([&] { visited.insert(current()); });
    for (int i = 0; i < 3; ++i) Driver().key(kbShiftF6).run([&] { visitedBack.insert(current()); });
    // Tile and Cascade arrange the editor; the fixed-size windows stay as they are.
    for (auto arrange : {&TApplication::Tile, &TApplication::Cascade})
        Driver().run([&, arrange] { (App().*arrange)(); }).key(kbNoKey).run([&] {
            App().DeskTop->ForEach([&](TView* v) {
                if (dynamic_cast<TCalendarWindow*>(v)) {
                    EXPECT_EQ(v->GetBounds(), TRect(1, 1, 23, 11));
                } else if (dynamic_cast<TCalculator*>(v)) {
                    EXPECT_EQ(v->GetBounds(), TRect(5, 3, 29, 18));
                }
            });
        });
    Run();
    EXPECT_EQ(visited.size(), 3u);
    EXPECT_EQ(visitedBack, visited);
}

}  // namespace
}  // namespace screen_test
