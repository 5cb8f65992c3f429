#include "model/ResultNumber.h"

#include "data/NumText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>

namespace varnelux {

namespace {

// The three significant digits of |value| as an integer 100..999 and its
// decimal exponent: value ≈ digits × 10^(exponent − 2).
struct TThreeDigits {
    int digits;
    int exponent;
};

// Rounded half up from the shortest decimal form, the digits a person reads
// (9.995 gives 1.00E+001 although the double lies just below 9.995).
TThreeDigits FromShortestForm(double magnitude)
{
    char shortest[40];
    auto [end, ec] = std::to_chars(shortest, shortest + sizeof shortest, magnitude,
                                   std::chars_format::scientific);
    (void)ec; // 40 characters hold every double
    // shortest: "d[.ddd…]e±xx"
    int digits = (shortest[0] - '0') * 100;
    const char* p = shortest + 1;
    int roundDigit = 0;
    if (*p == '.') {
        ++p;
        for (int scale = 10; scale > 0 && *p != 'e'; scale /= 10, ++p)
            digits += (*p - '0') * scale;
        if (*p != 'e')
            roundDigit = *p - '0';
    }
    const char* e = end - 1;
    while (*e != 'e')
        --e;
    int exponent = 0;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);
    if (roundDigit >= 5 && ++digits == 1000) {
        digits = 100;
        ++exponent;
    }
    return {digits, exponent};
}

// Powers of ten that are exact doubles (10^0 … 10^22), and the doubles
// nearest to 10^-1 … 10^-22.
constexpr double PowersOfTen[] = {
    1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11,
    1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,
    1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,
    1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22};
constexpr int PowerOffset = 22;

// The exponent of the largest entry of PowersOfTen that is not above
// `magnitude` (1e-20 ≤ magnitude < 1e22). The binary exponent b of the double
// gives floor(b·log10 2) (78913/2^18 is log10 2 to within 2e-7, exact over
// these exponents), which is the decimal exponent or one below it; the table
// settles the rest, also where a negative power is not exact.
int DecimalExponent(double magnitude)
{
    const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7ff) - 1023;
    int exponent = (binary * 78913) >> 18;
    while (exponent < PowerOffset && PowersOfTen[PowerOffset + exponent + 1] <= magnitude)
        ++exponent;
    while (PowersOfTen[PowerOffset + exponent] > magnitude)
        --exponent;
    return exponent;
}

// The same digits without the shortest form, which costs most of the
// writing of a result file. Scaling by an exact power of ten (exponents
// -20 … 22) gives |value| × 10^(2 − exponent) within half a unit in the
// last place, some 1e-13 at most; the shortest form lies within as much of
// the double. So wherever the scaled value is farther than 1e-9 from a
// rounding tie ddd.5, both round to the same three digits; near a tie, and
// outside those exponents, the shortest form decides.
TThreeDigits ThreeDigits(double magnitude)
{
    if (!(magnitude >= 1e-20 && magnitude < 1e22))
        return FromShortestForm(magnitude);
    const int exponent = DecimalExponent(magnitude);
    const int shift = 2 - exponent;
    const double scaled = shift >= 0 ? magnitude * PowersOfTen[PowerOffset + shift]
                                     : magnitude / PowersOfTen[PowerOffset - shift];
    const double whole = static_cast<double>(static_cast<long long>(scaled)); // scaled > 0
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) <= 1e-9)
        return FromShortestForm(magnitude);
    // The nearest double to a negative power of ten may lie on either side of
    // it, so the scaled value may fall a hair short of 100 (rounding up to
    // 100) or reach 1000 (carried into the exponent).
    const int digits = static_cast<int>(whole) + (fraction > 0.5 ? 1 : 0);
    if (digits == 1000)
        return {100, exponent + 1};
    return {digits, exponent};
}

// The text of a finite value: sign, one digit, separator, two digits, "E",
// the exponent's sign and three digits (no double needs more).
char* WriteFinite(char* q, double value, char separator)
{
    const bool zero = value == 0.0;
    const TThreeDigits rounded = zero ? TThreeDigits{0, 0} : ThreeDigits(std::fabs(value));
    const int digits = rounded.digits;
    const int exponent = rounded.exponent < 0 ? -rounded.exponent : rounded.exponent;
    if (value < 0)
        *q++ = '-';
    q[0] = static_cast<char>('0' + digits / 100);
    q[1] = separator;
    q[2] = static_cast<char>('0' + digits / 10 % 10);
    q[3] = static_cast<char>('0' + digits % 10);
    q[4] = 'E';
    q[5] = rounded.exponent < 0 ? '-' : '+';
    q[6] = static_cast<char>('0' + exponent / 100);
    q[7] = static_cast<char>('0' + exponent / 10 % 10);
    q[8] = static_cast<char>('0' + exponent % 10);
    return q + 9;
}

} // namespace

char* WriteResultNumber(char* out, double value, int width, char separator)
{
    if (!std::isfinite(value)) {
        const std::string_view text = std::isnan(value) ? "NaN" : (value > 0 ? "+Inf" : "-Inf");
        for (int i = static_cast<int>(text.size()); i < width; ++i)
            *out++ = ' ';
        std::memcpy(out, text.data(), text.size());
        return out + text.size();
    }
    // A negative value takes one character more; a negative zero is 0.
    const int length = value < 0 ? 10 : 9;
    if (width == length + 1)
        *out++ = ' ';
    else
        for (int i = length; i < width; ++i)
            *out++ = ' ';
    return WriteFinite(out, value, separator);
}

char* WriteFixedNumber(char* out, double value, int width, int decimals, char separator)
{
    // Scaled by an exact power of ten the value is within a few units of
    // 1e-7 of its exact product below 1e9, so away from a tie it rounds as
    // the exact double does; ties, large values and the rest take the
    // correctly rounded conversion.
    const double magnitude = std::fabs(value);
    const double scaled = decimals >= 0 && decimals <= 6 ? magnitude * PowersOfTen[PowerOffset + decimals] : 1e300;
    const double fraction = scaled - static_cast<double>(static_cast<long long>(scaled < 1e9 ? scaled : 0));
    if (!(scaled < 1e9) || std::fabs(fraction - 0.5) <= 1e-6)
        return nullptr;
    long long rounded = static_cast<long long>(scaled) + (fraction > 0.5 ? 1 : 0);
    char digits[24];
    int count = 0;
    // The decimals and at least one whole digit, last first.
    for (int i = 0; i < decimals; ++i) {
        digits[count++] = static_cast<char>('0' + rounded % 10);
        rounded /= 10;
    }
    do {
        digits[count++] = static_cast<char>('0' + rounded % 10);
        rounded /= 10;
    } while (rounded > 0);
    const bool minus = value < 0 && !std::all_of(digits, digits + count, [](char c) { return c == '0'; });
    const int length = count + (decimals > 0 ? 1 : 0) + (minus ? 1 : 0);
    for (int i = length; i < width; ++i)
        *out++ = ' ';
    if (minus)
        *out++ = '-';
    for (int i = count - 1; i >= 0; --i) {
        *out++ = digits[i];
        if (i == decimals && decimals > 0)
            *out++ = separator;
    }
    return out;
}

std::string FormatFixedNumber(double value, int width, int decimals, char separator)
{
    char field[64];
    if (width <= 20)
        if (const char* end = WriteFixedNumber(field, value, width, decimals, separator))
            return std::string(static_cast<const char*>(field), end);
    std::string text = FormatFixed(value, width, decimals);
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

std::string FormatResultNumber(double value, int width, char separator)
{
    char buffer[ResultNumberMaxLength + 64];
    int safeWidth = width < 64 ? width : 64;
    char* end = WriteResultNumber(buffer, value, safeWidth, separator);
    return std::string(buffer, end);
}

} // namespace varnelux
