// The framework's stream type numbers. They stand in every stored desktop,
// so they never change.
#pragma once

#include <cstdint>

namespace tv {

constexpr uint16_t ViewType = 1, FrameType = 2, ScrollBarType = 3, ScrollerType = 4, GroupType = 6,
                   WindowType = 7, DialogType = 10, ButtonType = 12;
constexpr uint16_t EditorType = 70, FileEditorType = 72, IndicatorType = 73, EditWindowType = 74;
constexpr uint16_t CalendarViewType = 10020, CalendarWindowType = 10021, CalcDisplayType = 10040,
                   CalculatorType = 10041;

// View, frame, scroll bar, scroller, group and window. Harmless to call
// more than once.
void RegisterViewTypes();
// Dialog and button.
void RegisterDialogTypes();
// Editor, file editor, indicator and editor window.
void RegisterEditorTypes();
// Calendar window and view; calculator and its display.
void RegisterCalendarTypes();
void RegisterCalculatorTypes();

}  // namespace tv
