// The calculator's decimal numbers: exact sums of what the user types,
// rounding to the display's width, and the results that can't be held.
#include <gtest/gtest.h>

#include "tv/model/calc_decimal.h"

namespace tv {
namespace {

constexpr int Width = 16;

CalcDecimal D(std::string_view text) {
    auto d = CalcDecimal::Parse(text);
    EXPECT_TRUE(d.has_value()) << text;
    return d.value_or(CalcDecimal{});
}

std::string Shown(const std::optional<CalcDecimal>& d) {
    if (!d) return "none";
    auto s = d->Format(Width);
    return s ? (d->Negative() ? "-" : "") + *s : "too long";
}

TEST(CalcDecimal, OperationsGiveTheDecimalResult) {
    struct Case {
        const char *a, *op, *b, *expected;
    };
    const Case cases[] = {
        {"0.1", "+", "0.2", "0.3"},
        {"1.1", "*", "1.1", "1.21"},
        {"0.3", "-", "0.1", "0.2"},
        {"1", "/", "3", "0.33333333333333"},      // cut to 16 characters
        {"2", "/", "3", "0.66666666666667"},      // and rounded
        {"-2", "/", "3", "-0.66666666666667"},
        {"10", "/", "4", "2.5"},
        {"-1.5", "*", "-2", "3"},
        {"1.5", "*", "-2", "-3"},
        {"9999999999999999", "+", "1", "none"},  // 17 whole digits
        {"99999999", "*", "99999999", "9999999800000001"},
        {"100000000", "*", "100000000", "none"},
        {"1", "/", "0", "none"},
        {"0", "/", "0", "none"},
        {"0.000000000000001", "/", "1000", "0"},  // rounds away below the display
        {"9999999999999999", "+", "0.5", "too long"},  // rounds up to 17 digits
        {"5", "-", "5", "0"},
    };
    for (const Case& c : cases) {
        const CalcDecimal a = D(c.a), b = D(c.b);
        const std::string op = c.op;
        const std::optional<CalcDecimal> r = op == "+" ? a + b : op == "-" ? a - b : op == "*" ? a * b : a / b;
        EXPECT_EQ(Shown(r), c.expected) << c.a << " " << c.op << " " << c.b;
    }
}

TEST(CalcDecimal, ParseTakesPlainNumbersOnly) {
    for (const char* bad : {"", "-", ".", "1.2.3", "1e5", "12a", "+1", "12345678901234567"})
        EXPECT_FALSE(CalcDecimal::Parse(bad).has_value()) << bad;
    EXPECT_EQ(Shown(CalcDecimal::Parse("007.50")), "7.5");
    EXPECT_EQ(Shown(CalcDecimal::Parse("-0.0")), "0");
    EXPECT_EQ(Shown(CalcDecimal::Parse("1.")), "1");
}

}  // namespace
}  // namespace tv
