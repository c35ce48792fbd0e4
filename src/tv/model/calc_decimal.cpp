/*
 * Does decimal arithmetic on 128-bit integers that hold the value times Scale, so decimal
 * fractions are kept exactly. Parse and the operators give no value when the input is malformed,
 * the divisor is zero or the result reaches Limit. That bound is what lets the next operation
 * compute its intermediate values without overflow. Format rounds only the text it returns, not
 * the stored value.
 */
#include "tv/model/calc_decimal.h"

#include <algorithm>

namespace tv {

namespace {

// __extension__ keeps pedantic builds from warning about the non-standard 128-bit types.
__extension__ using Int = __int128;
__extension__ using UInt = unsigned __int128;

constexpr UInt Pow10(int n) {
    UInt p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

constexpr UInt Scale = Pow10(CalcDecimal::FractionDigits);
// Whole parts of up to 16 digits, as many as the display can show; the
// long division below relies on ten times the limit fitting 128 bits.
constexpr int WholeDigits = 16;
constexpr UInt Limit = Pow10(WholeDigits) * Scale;

UInt Magnitude(Int v) { return v < 0 ? UInt(-v) : UInt(v); }

std::string Digits(UInt v) {
    std::string s;
    // The loop runs at least once, so zero gives "0" and not an empty string.
    do {
        s.push_back(char('0' + int(v % 10)));
        v /= 10;
    } while (v != 0);
    std::reverse(s.begin(), s.end());
    return s;
}

// n / d rounded half away from zero.
UInt RoundedQuotient(UInt n, UInt d) { return n / d + (n % d >= d - n % d ? 1 : 0); }

}  // namespace

std::optional<CalcDecimal> CalcDecimal::Checked(Int scaled) {
    // The limit itself is refused: the whole part may be 9999999999999999 but not one more.
    if (Magnitude(scaled) >= Limit) return std::nullopt;
    return CalcDecimal(scaled);
}

// Takes "5." and ".5" but refuses "-", "." and a second point.
std::optional<CalcDecimal> CalcDecimal::Parse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    UInt whole = 0, fraction = 0;
    int fractionDigits = 0;
    bool point = false, digits = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (point) {
                // Surplus fraction digits are refused, not rounded.
                if (fractionDigits == FractionDigits) return std::nullopt;
                fraction = fraction * 10 + UInt(c - '0');
                ++fractionDigits;
            } else {
                whole = whole * 10 + UInt(c - '0');
                // Checked at each digit, so a long input cannot overflow whole.
                if (whole >= Pow10(WholeDigits)) return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    // Pads the fraction to full length: for ".5" the 5 is multiplied by ten once for each unused
    // digit.
    const Int scaled = Int(whole * Scale + fraction * Pow10(FractionDigits - fractionDigits));
    return CalcDecimal(negative ? -scaled : scaled);
}

// Formats the magnitude only; the sign is neither written nor counted in width. With width 5,
// 12.3456 keeps two digits and gives "12.35".
std::optional<std::string> CalcDecimal::Format(int width) const {
    const UInt m = Magnitude(scaled_);
    const std::string whole = Digits(m / Scale);
    if (int(whole.size()) > width) return std::nullopt;
    const int kept = std::clamp(width - int(whole.size()) - 1, 0, FractionDigits);  // beside the point
    const UInt rounded = RoundedQuotient(m, Pow10(FractionDigits - kept));  // in units of 10^-kept
    std::string out = Digits(rounded / Pow10(kept));
    // 99.6 in width 2 rounds to "100" and is refused. If digits were kept, such a carry leaves
    // only zeros after the point, and these are dropped.
    if (int(out.size()) > width) return std::nullopt;  // the rounding carried into a new digit
    // The added power holds the leading zeros: 5 with three digits kept becomes 1005, then "005".
    std::string fraction = Digits(rounded % Pow10(kept) + Pow10(kept)).substr(1);  // with its leading zeros
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

// Both operands are below Limit, so the sum fits 128 bits before it is checked.
std::optional<CalcDecimal> operator+(CalcDecimal a, CalcDecimal b) { return CalcDecimal::Checked(a.scaled_ + b.scaled_); }

std::optional<CalcDecimal> operator-(CalcDecimal a, CalcDecimal b) { return CalcDecimal::Checked(a.scaled_ - b.scaled_); }

std::optional<CalcDecimal> operator*(CalcDecimal a, CalcDecimal b) {
    const UInt x = Magnitude(a.scaled_), y = Magnitude(b.scaled_);
    const UInt xw = x / Scale, xf = x % Scale, yw = y / Scale, yf = y % Scale;
    // The whole parts' product alone must stay below the limit.
    if (xw != 0 && yw > Limit / Scale / xw) return std::nullopt;
    // Multiplied in parts because x * y could exceed 128 bits. For 1.5 * 2.5 the terms are 2, 0.5,
    // 1 and 0.25, together 3.75; only the last term needs rounding.
    const UInt product = xw * yw * Scale + xw * yf + xf * yw + RoundedQuotient(xf * yf, Scale);
    const bool negative = (a.scaled_ < 0) != (b.scaled_ < 0);
    if (product >= Limit) return std::nullopt;
    return CalcDecimal(negative ? -Int(product) : Int(product));
}

std::optional<CalcDecimal> operator/(CalcDecimal a, CalcDecimal b) {
    if (b.scaled_ == 0) return std::nullopt;
    const UInt x = Magnitude(a.scaled_), y = Magnitude(b.scaled_);
    // The scales cancel, so this is the whole part of the result.
    UInt quotient = x / y, rest = x % y;
    if (quotient >= Pow10(WholeDigits)) return std::nullopt;
    // Long division for the fraction digits; the rest rounds the last one.
    for (int i = 0; i < CalcDecimal::FractionDigits; ++i) {
        rest *= 10;
        quotient = quotient * 10 + rest / y;
        rest %= y;
    }
    // For 2 / 3 the digits are all 6 and the rest is two thirds of y, so the last digit becomes 7.
    if (rest * 2 >= y) ++quotient;
    const bool negative = (a.scaled_ < 0) != (b.scaled_ < 0);
    // Checked again because the rounding may have reached Limit.
    return CalcDecimal::Checked(negative ? -Int(quotient) : Int(quotient));
}

}  // namespace tv
