/*
 * Ties view classes to their fixed stream numbers by registering a record for each. The functions
 * are split by area and do not call one another, so a caller combines the groups it needs. Pairing
 * a class with another number would make stored desktops disagree with the program.
 */
#include "tv/registration/stream_types.h"

#include "tv/dialogs/button.h"
#include "tv/dialogs/dialog.h"
#include "tv/editor/edit_window.h"
#include "tv/editor/file_editor.h"
#include "tv/editor/indicator.h"
#include "tv/gadgets/calc_display.h"
#include "tv/gadgets/calculator.h"
#include "tv/gadgets/calendar.h"
#include "tv/views/frame.h"
#include "tv/views/scroll_bar.h"
#include "tv/views/scroller.h"
#include "tv/views/window.h"

namespace tv {

void RegisterViewTypes() {
    RegisterType(MakeStreamRec<TView>(ViewType));
    RegisterType(MakeStreamRec<TFrame>(FrameType));
    RegisterType(MakeStreamRec<TScrollBar>(ScrollBarType));
    RegisterType(MakeStreamRec<TScroller>(ScrollerType));
    RegisterType(MakeStreamRec<TGroup>(GroupType));
    RegisterType(MakeStreamRec<TWindow>(WindowType));
}

// Registers just these two; the numbers for windows, groups and frames come from
// RegisterViewTypes.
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

// Scroll bars are not included here, as their record belongs to RegisterViewTypes.
void RegisterEditorTypes() {
    RegisterType(MakeStreamRec<TEditor>(EditorType));
    RegisterType(MakeStreamRec<TFileEditor>(FileEditorType));
    RegisterType(MakeStreamRec<TIndicator>(IndicatorType));
    RegisterType(MakeStreamRec<TEditWindow>(EditWindowType));
}

}  // namespace tv
