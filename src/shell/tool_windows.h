// The calendar and the calculator of the system menu: each command opens
// one more window on the desktop.
#pragma once

namespace shell {

void OpenCalendar();
void OpenCalculator();

}  // namespace shell
