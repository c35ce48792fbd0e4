/*
 * Runs a calculator as a small state machine fed one key at a time. Typed keys and button
 * broadcasts both end in CalcKey, which edits number_ or applies the pending operator_ to operand_
 * and the shown value. State First means the next digit starts a new number, Valid that an operand
 * is ready, and Error that only C is accepted. Show is where a computed value becomes text or an
 * error.
 */
#include "tv/gadgets/calc_display.h"

#include <algorithm>

#include "text/hotkey.h"
#include "tv/dialogs/button.h"

namespace tv {

namespace {

constexpr std::string_view ErrorText = "Error";

bool IsOperator(uint8_t key) { return key == '+' || key == '-' || key == '*' || key == '/' || key == '='; }

// The calculator's key for a typed key, 0 for a key it leaves alone.
uint8_t KeyOf(const KeyDownEvent& key) {
    if (key.keyCode == kbEnter) return '=';
    if (key.keyCode == kbBack) return TCalcDisplay::DeleteKey;
    const uint8_t ch = key.charCode();
    // The decimal key of the number pad gives a comma in Russian layouts.
    if (ch == ',') return '.';
    if ((ch >= '0' && ch <= '9') || ch == '.' || ch == '%' || IsOperator(ch) || ch == TCalcDisplay::SignKey)
        return ch;
    // C in either keyboard layout.
    if (text::HotkeyLetter(ch) == 'C') return 'C';
    return 0;
}

}  // namespace

TCalcDisplay::TCalcDisplay(const TRect& bounds) : TView(bounds) {
    Options |= ofSelectable;
    EventMask = evKeyDown | evBroadcast;
}

const TPalette* TCalcDisplay::GetPalette() const {
    static const TPalette palette = "\x13";
    return &palette;
}

std::string TCalcDisplay::Shown() const {
    if (state_ == State::Error) return std::string(ErrorText);
    return (negative_ ? "-" : "") + number_;
}

void TCalcDisplay::Draw() {
    const uint8_t color = uint8_t(GetColor(1));
    const std::string s = Shown();
    TDrawBuffer b;
    b.MoveChar(0, ' ', color, Size.X);
    // Keeps one blank column at the right: in 18 columns, "Error" starts at 18 - 1 - 5 = 12 and
    // ends at 16.
    b.MoveStr(std::max(0, Size.X - 1 - int(s.size())), s, color);
    WriteLine(0, 0, Size.X, 1, b);
}

void TCalcDisplay::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evKeyDown) {
        if (const uint8_t key = KeyOf(event.keyDown)) {
            CalcKey(key);
            ClearEvent(event);
        }
    } else if (event.what == evBroadcast && event.message.command == cmCalcButton) {
        const auto* button = static_cast<const TButton*>(event.message.infoPtr);
        // The first character of a button's title is its key code.
        if (button != nullptr && !button->Title.empty()) CalcKey(uint8_t(button->Title[0]));
        ClearEvent(event);
    }
}

void TCalcDisplay::Clear() {
    state_ = State::First;
    ShowZero();
    // A pending '=' computes nothing, so the next operator simply takes the shown number as its
    // operand.
    operator_ = '=';
    operand_ = CalcDecimal{};
    DrawView();
}

// Prefers the unrounded result to the displayed text, so rounding does not build up in a chain.
CalcDecimal TCalcDisplay::Value() const {
    if (result_) return *result_;
    return CalcDecimal::Parse((negative_ ? "-" : "") + number_).value_or(CalcDecimal{});
}

// No value, or one that Format cannot fit into MaxLength, turns into the Error state.
void TCalcDisplay::Show(const std::optional<CalcDecimal>& value) {
    const std::optional<std::string> text = value ? value->Format(MaxLength) : std::nullopt;
    if (!text) {
        state_ = State::Error;
        return;
    }
    number_ = *text;
    // A negative value that rounds to "0" is shown without a sign.
    negative_ = value->Negative() && number_ != "0";
    result_ = value;
}

// A new number starts after an operator and over the result of "%".
void TCalcDisplay::StartEntry() {
    if (state_ != State::First && !result_) return;
    state_ = State::Valid;
    ShowZero();
}

// Assigned char by char: GCC 12 at -O3 warns falsely on a literal here.
void TCalcDisplay::ShowZero() {
    number_.assign(1, '0');
    negative_ = false;
    result_.reset();
}

void TCalcDisplay::CalcKey(uint8_t key) {
    if (key == 'C') {
        Clear();
        return;
    }
    if (state_ == State::Error) return;
    if (key >= '0' && key <= '9') {
        StartEntry();
        // Replaces the lone zero, so 0 then 5 gives "5"; the point key keeps it and gives "0.".
        if (number_ == "0") number_.clear();
        if (int(number_.size()) < MaxLength) number_.push_back(char(key));
    } else if (key == '.') {
        StartEntry();
        if (number_.find('.') == std::string::npos && int(number_.size()) < MaxLength) number_.push_back('.');
    } else if (key == DeleteKey) {
        // Only an entered operand or a "%" result can be shortened, not the number left by an
        // operator. Dropping result_ makes the remaining text the value.
        if (state_ != State::Valid) return;
        result_.reset();
        number_.pop_back();
        if (number_.empty() || number_ == "0") ShowZero();
    } else if (key == SignKey) {
        // A result stays a result: the next digit starts a new number.
        if (number_ != "0") negative_ = !negative_;
        // Negated along with the sign, since Value reads result_ first.
        if (result_) result_ = CalcDecimal{} - *result_;
    } else if (key == '%') {
        const std::optional<CalcDecimal> hundred = CalcDecimal::Parse("100");
        const CalcDecimal r = Value();
        // 200 + 10 % gives 200 * 10 / 100 = 20, and "=" then shows 220. With * the key gives 0.1,
        // and "=" shows 20.
        if (operator_ == '+' || operator_ == '-') {
            const std::optional<CalcDecimal> product = operand_ * r;
            Show(product ? *product / *hundred : std::nullopt);
        } else {
            Show(r / *hundred);
        }
        // Valid makes the next operator use the percentage as its right operand.
        if (state_ != State::Error) state_ = State::Valid;
    } else if (IsOperator(key)) {
        // In state First no second operand was given, so a repeated operator only replaces the
        // pending one: 5 + * 3 = is 15.
        if (state_ == State::Valid) {
            const CalcDecimal r = Value();
            switch (operator_) {
                case '+': Show(operand_ + r); break;
                case '-': Show(operand_ - r); break;
                case '*': Show(operand_ * r); break;
                case '/': Show(operand_ / r); break;
                default: break;
            }
            if (state_ == State::Error) {
                DrawView();
                return;
            }
            state_ = State::First;
        }
        // Stored only after the old operator has been applied. In 2 + 3 * 4 =, the * key first
        // shows 5 and makes it the operand, then = computes 5 * 4.
        operator_ = key;
        operand_ = Value();
    } else {
        return;
    }
    DrawView();
}

}  // namespace tv
