#include "data/FastDecimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace varnelux {

namespace {

// The powers of ten that a double holds exactly.
constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int MaxExactPower = 22;
constexpr std::uint64_t MaxExactInteger = std::uint64_t(1) << 53;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char* WriteByCharconv(char* at, double value, int digits)
{
    return std::to_chars(at, at + MaxGeneralLength, value, std::chars_format::general, digits).ptr;
}

// The decimal exponent of a positive finite magnitude, ±1 (the caller
// corrects it), or a value outside ±MaxExactPower for the general way.
int RoughExponent(double magnitude)
{
    int binary = 0;
    std::frexp(magnitude, &binary);
    // log10(2) ≈ 0.30103: the exponent of 2 tells that of 10 within one.
    return static_cast<int>(std::floor((binary - 1) * 0.30102999566398120));
}

} // namespace

bool ParseDecimalQuickly(std::string_view text, double& value, bool commaToo)
{
    size_t i = 0;
    const size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    std::uint64_t mantissa = 0;
    int decimals = 0;
    auto readDigits = [&](bool fraction) {
        const size_t start = i;
        for (; i < n && IsDigit(text[i]); ++i) {
            if (mantissa >= MaxExactInteger / 10)
                return false;   // too many digits for the quick way
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
            decimals += fraction ? 1 : 0;
        }
        return i > start;
    };
    if (!readDigits(false))
        return false;
    if (i < n && (text[i] == '.' || (commaToo && text[i] == ','))) {
        ++i;
        if (!readDigits(true))
            return false;
    }
    int exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '-' || text[i] == '+'))
            negativeExponent = text[i++] == '-';
        const size_t start = i;
        for (; i < n && IsDigit(text[i]) && i - start < 4; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (i == start)
            return false;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != n || mantissa > MaxExactInteger)
        return false;
    const int power = exponent - decimals;
    if (power < -MaxExactPower || power > MaxExactPower)
        return false;
    // Both factors are exact, so the one rounding of the product or quotient
    // gives the correctly rounded value, as the general conversion does.
    double result = static_cast<double>(mantissa);
    result = power >= 0 ? result * PowersOfTen[power] : result / PowersOfTen[-power];
    value = negative ? -result : result;
    return true;
}

char* WriteGeneral(char* at, double value, int digits)
{
    if (value == 0.0) {
        *at = '0';
        return at + 1;
    }
    const double magnitude = std::fabs(value);
    if (!std::isfinite(value) || digits < 1 || digits > 15)
        return WriteByCharconv(at, value, digits);
    // The decimal exponent X of the value rounded to `digits` digits, and the
    // digits as a whole number N: value ≈ N · 10^(X − digits + 1).
    int exponent = RoughExponent(magnitude);
    auto scaled = [&](int x) {
        const int shift = digits - 1 - x;
        if (shift < -MaxExactPower || shift > MaxExactPower)
            return -1.0;
        return shift >= 0 ? magnitude * PowersOfTen[shift] : magnitude / PowersOfTen[-shift];
    };
    const double top = PowersOfTen[digits];
    double n = scaled(exponent);
    if (n >= top - 0.5)
        n = scaled(++exponent);
    else if (n >= 0 && n < top / 10 - 0.5)
        n = scaled(--exponent);
    const double whole = std::nearbyint(n);
    // Only a value with fewer digits than asked lies so close to N that the
    // rounding of the scaling cannot move it across a rounding boundary; the
    // others go the general way.
    if (n < 0 || std::fabs(n - whole) > 1e-6 || whole >= top || whole < top / 10)
        return WriteByCharconv(at, value, digits);
    char significant[16];
    char* last = std::to_chars(significant, significant + sizeof significant, static_cast<std::uint64_t>(whole)).ptr;
    while (last - significant > 1 && last[-1] == '0')
        --last;
    const int count = static_cast<int>(last - significant);
    auto copy = [&at](const char* from, const char* to) {
        while (from != to)
            *at++ = *from++;
    };
    auto zeros = [&at](int k) {
        for (; k > 0; --k)
            *at++ = '0';
    };
    if (value < 0)
        *at++ = '-';
    if (exponent >= -4 && exponent < digits) {
        if (exponent < 0) {
            *at++ = '0';
            *at++ = '.';
            zeros(-exponent - 1);
            copy(significant, last);
        } else if (count <= exponent + 1) {
            copy(significant, last);
            zeros(exponent + 1 - count);
        } else {
            copy(significant, significant + exponent + 1);
            *at++ = '.';
            copy(significant + exponent + 1, last);
        }
        return at;
    }
    *at++ = significant[0];
    if (count > 1) {
        *at++ = '.';
        copy(significant + 1, last);
    }
    *at++ = 'e';
    *at++ = exponent < 0 ? '-' : '+';
    const int e = exponent < 0 ? -exponent : exponent;
    if (e < 10)
        *at++ = '0';
    return std::to_chars(at, at + 4, e).ptr;
}

void AppendGeneral(std::string& text, double value, int digits)
{
    char buffer[MaxGeneralLength];
    text.append(buffer, WriteGeneral(buffer, value, digits));
}

} // namespace varnelux
