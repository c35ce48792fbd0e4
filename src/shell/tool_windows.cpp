/*
 * Creates a calendar or calculator window, sets the help context that F1 opens for it, and hands
 * it to the application's InsertWindow.
 */
#include "shell/tool_windows.h"

#include "shell/commands.h"
#include "tv/app/program.h"
#include "tv/gadgets/calculator.h"
#include "tv/gadgets/calendar.h"

namespace shell {

void OpenCalendar() {
    auto* calendar = new tv::TCalendarWindow();
    calendar->HelpCtx = hcCalendar;
    tv::TProgram::Application->InsertWindow(calendar);
}

void OpenCalculator() {
    auto* calculator = new tv::TCalculator();
    calculator->HelpCtx = hcCalculator;
    tv::TProgram::Application->InsertWindow(calculator);
}

}  // namespace shell
