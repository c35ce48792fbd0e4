/*
 * Ties the framework's type numbers to their classes, one family of views per function. TStream's
 * Get and Put know only registered classes, so the functions for the classes in use have to run
 * before objects are loaded or stored. The result of RegisterType is ignored, as a repeated call
 * changes nothing.
 */
#include "tv/stream_types.h"

#include "tv/button.h"
#include "tv/calc_display.h"
#include "tv/calculator.h"
#include "tv/calendar.h"
#include "tv/dialog.h"
#include "tv/edit_window.h"
#include "tv/file_editor.h"
#include "tv/frame.h"
#include "tv/indicator.h"
#include "tv/scroll_bar.h"
#include "tv/scroller.h"
#include "tv/window.h"

namespace tv {

void RegisterViewTypes() {
    RegisterType(MakeStreamRec<TView>(ViewType));
    RegisterType(MakeStreamRec<TFrame>(FrameType));
    RegisterType(MakeStreamRec<TScrollBar>(ScrollBarType));
    RegisterType(MakeStreamRec<TScroller>(ScrollerType));
    RegisterType(MakeStreamRec<TGroup>(GroupType));
    RegisterType(MakeStreamRec<TWindow>(WindowType));
}

// Adds just these two classes; plain views, frames or windows stored along with them need
// RegisterViewTypes as well.
void RegisterDialogTypes() {
    RegisterType(MakeStreamRec<TDialog>(DialogType));
    RegisterType(MakeStreamRec<TButton>(ButtonType));
}

void RegisterCalendarTypes() {
    RegisterType(MakeStreamRec<TCalendarView>(CalendarViewType));
    RegisterType(MakeStreamRec<TCalendarWindow>(CalendarWindowType));
}

void RegisterCalculatorTypes() {
    RegisterType(MakeStreamRec<TCalcDisplay>(CalcDisplayType));
    RegisterType(MakeStreamRec<TCalculator>(CalculatorType));
}

void RegisterEditorTypes() {
    RegisterType(MakeStreamRec<TEditor>(EditorType));
    RegisterType(MakeStreamRec<TFileEditor>(FileEditorType));
    RegisterType(MakeStreamRec<TIndicator>(IndicatorType));
    RegisterType(MakeStreamRec<TEditWindow>(EditWindowType));
}

}  // namespace tv
