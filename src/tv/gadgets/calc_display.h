// The calculator's display and its arithmetic: it takes the keys (typed, or
// the calculator's buttons as cmCalcButton broadcasts) and shows the number
// being typed or the last result, right-aligned, or "Error". Operations run
// from left to right as they come ("2 + 3 * 4 =" is 20); "%" takes a
// percentage of the first operand for + and -, and a hundredth otherwise.
#pragma once

#include <string>

#include "tv/model/calc_decimal.h"
#include "tv/views/view.h"

namespace tv {

// Broadcast by the calculator's buttons; infoPtr is the TButton.
constexpr uint16_t cmCalcButton = 300;

class TCalcDisplay : public TView {
public:
    explicit TCalcDisplay(const TRect& bounds);
    // Loading constructor: the whole state, so that a sum goes on.
    explicit TCalcDisplay(TStream& s);
    void Store(TStream& s) const override;

    void Draw() override;
    const TPalette* GetPalette() const override;
    void HandleEvent(TEvent& event) override;

    // One key: 0-9 . + - * / = % C, 27 (delete the last character) or 241
    // (change the sign). Anything else is ignored.
    void CalcKey(uint8_t key);
    void Clear();
    // What the display shows, without the padding.
    std::string Shown() const;

    static constexpr uint8_t DeleteKey = 27, SignKey = 241;
    // Characters of a number, the point included.
    static constexpr int MaxLength = 16;

private:
    enum class State { First, Valid, Error };

    CalcDecimal Value() const;
    void Show(const std::optional<CalcDecimal>& value);
    void StartEntry();
    void ShowZero();

    State state_ = State::First;
    std::string number_ = "0";  // digits and point, no sign
    bool negative_ = false;
    uint8_t operator_ = '=';
    CalcDecimal operand_;
    // The shown result before it was rounded for the display, so that
    // 2 / 3 * 3 is 2; typing into the display drops it.
    std::optional<CalcDecimal> result_;
};

}  // namespace tv
