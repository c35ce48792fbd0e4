// The calculator's numbers: decimal fixed point with up to 16 whole and 18
// fraction digits, so that what the user types (at most 16 characters) is
// held exactly and 0.1 + 0.2 is 0.3. Results are rounded half away from
// zero; an operation whose result can't be held gives nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tv {

class CalcDecimal {
public:
    static constexpr int FractionDigits = 18;

    CalcDecimal() = default;
    // Digits with at most one point and an optional leading '-'; nothing
    // for anything else or a number too large to hold.
    static std::optional<CalcDecimal> Parse(std::string_view text);

    // The shortest plain form in at most width characters (the sign not
    // counted): fraction digits that don't fit are rounded away, trailing
    // zeros dropped. Nothing when the integer part alone needs more.
    std::optional<std::string> Format(int width) const;
    bool Negative() const { return scaled_ < 0; }

    friend std::optional<CalcDecimal> operator+(CalcDecimal a, CalcDecimal b);
    friend std::optional<CalcDecimal> operator-(CalcDecimal a, CalcDecimal b);
    friend std::optional<CalcDecimal> operator*(CalcDecimal a, CalcDecimal b);
    friend std::optional<CalcDecimal> operator/(CalcDecimal a, CalcDecimal b);  // nothing for b = 0
    friend bool operator==(CalcDecimal, CalcDecimal) = default;

private:
    __extension__ using Int = __int128;
    explicit CalcDecimal(Int scaled) : scaled_(scaled) {}
    static std::optional<CalcDecimal> Checked(Int scaled);

    Int scaled_ = 0;  // the value times 10^18
};

}  // namespace tv
