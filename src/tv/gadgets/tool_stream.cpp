// Stored tool windows: the calendar keeps the month it shows, the
// calculator its display's whole state, so that a restored calculator goes
// on with the sum it was in.
#include "tv/gadgets/calc_display.h"
#include "tv/gadgets/calculator.h"
#include "tv/gadgets/calendar.h"
#include "tv/views/view_stream.h"

namespace tv {

namespace {

constexpr int MaxStoredYear = 9999;
constexpr std::string_view Operators = "=+-*/";
// Wide enough for every value a calculator holds.
constexpr int OperandWidth = 40;

}  // namespace

TCalendarView::TCalendarView(TStream& s) : TView(s) {
    Month = s.ReadU8();
    Year = s.ReadU16();
    if (Month < 1 || Month > 12 || Year < 1 || Year > MaxStoredYear) {
        s.Error(stReadError, 0);
        Month = 1;
        Year = 2000;
    }
}

void TCalendarView::Store(TStream& s) const {
    TView::Store(s);
    s.WriteU8(uint8_t(Month));
    s.WriteU16(uint16_t(Year));
}

TCalendarWindow::TCalendarWindow(TStream& s) : TWindow(s) {}

TCalcDisplay::TCalcDisplay(TStream& s) : TView(s) {
    const uint8_t state = s.ReadU8();
    number_ = s.ReadStr();
    negative_ = s.ReadU8() != 0;
    operator_ = s.ReadU8();
    const std::optional<CalcDecimal> operand = CalcDecimal::Parse(s.ReadStr());
    const bool number = !number_.empty() && number_[0] != '-' && int(number_.size()) <= MaxLength &&
                        CalcDecimal::Parse(number_).has_value();
    if (state > uint8_t(State::Error) || !number || Operators.find(char(operator_)) == std::string_view::npos ||
        !operand) {
        s.Error(stReadError, 0);
        Clear();
        return;
    }
    state_ = State(state);
    operand_ = *operand;
}

void TCalcDisplay::Store(TStream& s) const {
    TView::Store(s);
    s.WriteU8(uint8_t(state_));
    s.WriteStr(number_);
    s.WriteU8(negative_ ? 1 : 0);
    s.WriteU8(operator_);
    s.WriteStr((operand_.Negative() ? "-" : "") + operand_.Format(OperandWidth).value_or("0"));
}

TCalculator::TCalculator(TStream& s) : TDialog(s) { Display = GetSubView<TCalcDisplay>(s, *this); }

void TCalculator::Store(TStream& s) const {
    TDialog::Store(s);
    PutSubView(s, *this, Display);
}

}  // namespace tv
