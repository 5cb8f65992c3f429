#include "model/results/ResultNumber.h"

#include "data/NumText.h"

#include <algorithm>
#include <array>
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
// nearest to 10^-1 … 10^-22: the fixed notation rounds with these.
constexpr double PowersOfTen[] = {
    1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11,
    1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,
    1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,
    1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22};
constexpr int PowerOffset = 22;

// 10^k for k = -ScalePowerMax … ScalePowerMax, each made from the one beside
// it: within a relative 1e-13 of the exact power, far closer than the margin
// around a rounding tie that the three digits keep (below).
constexpr int ScalePowerMax = 300;
constexpr auto ScalePowers = [] {
    std::array<double, 2 * ScalePowerMax + 1> powers{};
    powers[ScalePowerMax] = 1;
    for (int k = 1; k <= ScalePowerMax; ++k) {
        powers[ScalePowerMax + k] = powers[ScalePowerMax + k - 1] * 10;
        powers[ScalePowerMax - k] = powers[ScalePowerMax - k + 1] / 10;
    }
    return powers;
}();
constexpr double Scale(int k) { return ScalePowers[ScalePowerMax + k]; }

// The magnitudes that take the quick way, 2^-960 (about 1e-289) up to
// 2^961, by their biased binary exponent: their decimal exponent and the
// scale of their three digits stay inside the table. Zero, subnormals,
// infinities and NaN lie outside.
constexpr unsigned QuickExponentLowest = 1023 - 960, QuickExponentCount = 2 * 960 + 1;
// The place of a magnitude's binary exponent among the quick ones (beyond
// them where it is not quick).
inline unsigned QuickIndex(double magnitude)
{
    return static_cast<unsigned>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - QuickExponentLowest;
}
inline bool IsQuick(double magnitude) { return QuickIndex(magnitude) < QuickExponentCount; }

// "E±ddd" of the decimal exponents a double can have.
constexpr int ExponentMax = 330;
using TExponentText = std::array<char, 5>;
constexpr TExponentText ExponentText(int e)
{
    const int a = e < 0 ? -e : e;
    return {'E', e < 0 ? '-' : '+', static_cast<char>('0' + a / 100), static_cast<char>('0' + a / 10 % 10),
            static_cast<char>('0' + a % 10)};
}

// The scaled magnitude is kept as a whole number of 2^-32ths: its digits and
// its distance from a rounding tie then come from integer operations.
constexpr double FixedPointOne = 4294967296.0; // 2^32

// A decimal exponent of a quick magnitude with the scale that brings the
// magnitude to three whole digits and 32 binary places, 10^(2 − exponent) ×
// 2^32 (exactly the power of ten's double times 2^32), and its text.
struct alignas(32) TDecade {
    double scale;
    int exponent;
    std::uint64_t text; // its TExponentText in the lowest five bytes (read as one word)
};

// The binary exponent b of a double gives floor(b·log10 2) (78913/2^18 is
// log10 2 close enough for that to be exact over every double's exponent),
// which is the decimal exponent or one below it; the power of ten between
// the two settles it. Per quick binary exponent: that power, and the two
// decades side by side.
struct TBinaryDecades {
    std::array<double, QuickExponentCount> next;
    std::array<TDecade, 2 * QuickExponentCount> decade;
};
constexpr TDecade MakeDecade(int exponent)
{
    const TExponentText text = ExponentText(exponent);
    std::uint64_t word = 0;
    for (size_t i = text.size(); i-- > 0;)
        word = word << 8 | static_cast<unsigned char>(text[i]);
    return {Scale(2 - exponent) * FixedPointOne, exponent, word};
}
constexpr auto BinaryDecades = [] {
    TBinaryDecades table{};
    for (unsigned i = 0; i < QuickExponentCount; ++i) {
        const int binary = static_cast<int>(i + QuickExponentLowest) - 1023;
        const int exponent = (binary * 78913) >> 18;
        table.next[i] = Scale(exponent + 1);
        table.decade[2 * i] = MakeDecade(exponent);
        table.decade[2 * i + 1] = MakeDecade(exponent + 1);
    }
    return table;
}();

inline const TDecade& DecadeOf(double magnitude) // IsQuick(magnitude)
{
    const unsigned i = QuickIndex(magnitude);
    return BinaryDecades.decade[2 * i + (magnitude >= BinaryDecades.next[i] ? 1 : 0)];
}

// The double nearest to the rounding tie (10·whole + 5)·10^k, a number of
// four significant digits: one exact product or quotient where the power of
// ten is exact (|k| ≤ 22).
double NearestToTie(long long whole, int k)
{
    const double tie = static_cast<double>(whole * 10 + 5);
    return k >= 0 ? tie * PowersOfTen[PowerOffset + k] : tie / PowersOfTen[PowerOffset - k];
}

// The three digits without the shortest form, which costs most of the
// writing of a result file. Scaled by 10^(2 − exponent) the magnitude lies
// within a few units of 1e-13 of its exact product, and the shortest form
// within as much of the double. So wherever the scaled value is farther than
// about 1e-9 from a rounding tie ddd.5, both round to the same three digits.
// Scaling by 2^32 more changes no bit of the product but its exponent, so the
// truncated fixed-point value differs from it by less than 2^-32.
struct TScaled {
    const TDecade* decade;
    std::uint64_t fixed; // magnitude × 10^(2 − exponent) in 2^-32ths, truncated
    std::uint64_t text;  // the decade's, read with the scale

    // Five units of 2^-32 (1.2e-9) on either side of a tie count as near it.
    static constexpr std::uint64_t TieMargin = 5;
    // Half a unit and the margin added: the whole part is the rounded digits
    // away from a tie, and the 32 bits below it are at most twice the margin
    // near one.
    std::uint64_t Lifted() const { return fixed + (std::uint64_t{1} << 31) + TieMargin; }
    long long Whole() const { return static_cast<long long>(fixed >> 32); }
    int Digits() const { return static_cast<int>(Lifted() >> 32); } // rounded half up, unless NearTie()
    bool NearTie() const { return static_cast<std::uint32_t>(Lifted()) <= 2 * TieMargin; }
    // The quick way holds: three digits, no tie to settle.
    bool Plain() const { return !NearTie() && static_cast<unsigned>(Digits() - 100) <= 899u; }
};

inline TScaled Scaled(double magnitude) // IsQuick(magnitude)
{
    const TDecade& decade = DecadeOf(magnitude);
    // Below 1000 × 2^32 (4.3e12), so the conversion is exact and in range.
    return {&decade, static_cast<std::uint64_t>(static_cast<long long>(magnitude * decade.scale)), decade.text};
}

// The three digits of any positive finite magnitude.
TThreeDigits ThreeDigits(double magnitude)
{
    if (!IsQuick(magnitude))
        return FromShortestForm(magnitude);
    const TScaled q = Scaled(magnitude);
    int digits = q.Digits();
    if (q.NearTie()) {
        // Near the tie T the shortest form decides. If the double
        // nearest to T is `magnitude`, the shortest form is T itself (no other
        // number of four digits lies so close), which rounds up; otherwise it
        // lies on the same side of T as the double. Both come to rounding up
        // where `magnitude` is at least the double nearest to T.
        const int k = q.decade->exponent - 3;
        if (k < -PowerOffset || k > PowerOffset)
            return FromShortestForm(magnitude);
        digits = static_cast<int>(q.Whole()) + (magnitude >= NearestToTie(q.Whole(), k) ? 1 : 0);
    }
    // A magnitude beside a power of ten may land a hair short of 100
    // (rounding up to 100) or reach 1000 (carried into the exponent).
    if (digits == 1000)
        return {100, q.decade->exponent + 1};
    if (digits < 100 || digits > 999)
        return FromShortestForm(magnitude);
    return {digits, q.decade->exponent};
}

// `count` blanks; up to 16 of them as one copy of 16 (the callers' room
// holds them).
inline char* Blanks(char* out, int count)
{
    if (count <= 0)
        return out;
    if (count <= 16)
        std::memcpy(out, "                ", 16);
    else
        std::memset(out, ' ', static_cast<size_t>(count));
    return out + count;
}

// "d.dd" of the three digits 0 … 999 (the separator replaces the point).
constexpr auto MantissaTexts = [] {
    std::array<std::array<char, 4>, 1000> texts{};
    for (int d = 0; d < 1000; ++d)
        texts[d] = {static_cast<char>('0' + d / 100), '.', static_cast<char>('0' + d / 10 % 10),
                    static_cast<char>('0' + d % 10)};
    return texts;
}();

// The nine characters of a number after its sign: one digit, separator, two
// digits, "E", the exponent's sign and three digits (no double needs more).
inline void WriteDigits(char* out, int digits, const TExponentText& exponent, char separator)
{
    std::memcpy(out, MantissaTexts[digits].data(), 4);
    out[1] = separator;
    std::memcpy(out + 4, exponent.data(), exponent.size());
}
// The same with the exponent's text as a TDecade keeps it.
inline void WriteDigits(char* out, int digits, std::uint64_t exponent, char separator)
{
    std::memcpy(out, MantissaTexts[digits].data(), 4);
    out[1] = separator;
    const auto first = static_cast<std::uint32_t>(exponent);
    std::memcpy(out + 4, &first, 4);
    out[8] = static_cast<char>(exponent >> 32);
}

// The field of a number: blanks, the sign (a minus, or a blank where the
// field is wide enough) and its nine characters.
template <typename TExponent>
inline char* WriteField(char* out, bool negative, int width, int digits, const TExponent& exponent, char separator)
{
    out = Blanks(out, width - 10);
    *out = negative ? '-' : ' ';
    out += negative || width >= 10 ? 1 : 0;
    WriteDigits(out, digits, exponent, separator);
    return out + 9;
}
inline char* WriteField(char* out, bool negative, int width, TThreeDigits rounded, char separator)
{
    return WriteField(out, negative, width, rounded.digits, ExponentText(rounded.exponent), separator);
}

// Every value the quick way below leaves: zero, magnitudes beyond the quick
// ones, rounding ties and carries, and the values that are no number, which
// are never shown as one. Kept out of line, so that the quick way saves no
// registers for it.
[[gnu::noinline]] char* WriteAnyNumber(char* out, double value, int width, char separator)
{
    if (std::isfinite(value)) {
        const double magnitude = std::fabs(value);
        return WriteField(out, value < 0, width, magnitude == 0.0 ? TThreeDigits{0, 0} : ThreeDigits(magnitude),
                          separator);
    }
    const std::string_view text = std::isnan(value) ? "NaN" : (value > 0 ? "+Inf" : "-Inf");
    for (int i = static_cast<int>(text.size()); i < width; ++i)
        *out++ = ' ';
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

inline char* WriteNumber(char* out, double value, int width, char separator)
{
    // A negative zero is 0: it is not below 0.
    const double magnitude = std::fabs(value);
    if (!IsQuick(magnitude)) [[unlikely]]
        return WriteAnyNumber(out, value, width, separator);
    const TScaled q = Scaled(magnitude);
    if (!q.Plain()) [[unlikely]]
        return WriteAnyNumber(out, value, width, separator);
    return WriteField(out, value < 0, width, q.Digits(), q.text, separator);
}

} // namespace

char* WriteResultNumber(char* out, double value, int width, char separator)
{
    return WriteNumber(out, value, width, separator);
}

char* WriteResultField(char* out, double value, char separator)
{
    return WriteNumber(out, value, 10, separator);
}

char* WriteResultNumbers(char* out, const double* values, int count, int width, char separator)
{
    for (int i = 0; i < count; ++i)
        out = WriteNumber(out, values[i], width, separator);
    return out;
}

void WriteResultFields(char* base, const std::uint16_t* offset, const double* values, std::uint64_t shown,
                       char separator)
{
    for (; shown != 0; shown &= shown - 1) {
        const int i = std::countr_zero(shown);
        char* const out = base + offset[i];
        const double value = values[i];
        const double magnitude = std::fabs(value);
        if (!IsQuick(magnitude)) [[unlikely]] {
            if (magnitude == 0) // many a term is 0, worth the shortcut
                WriteDigits(out + 1, 0, ExponentText(0), separator);
            else
                WriteAnyNumber(out, value, 10, separator);
            continue;
        }
        const TScaled q = Scaled(magnitude);
        if (!q.Plain()) [[unlikely]] {
            WriteAnyNumber(out, value, 10, separator);
            continue;
        }
        if (std::signbit(value)) // the place's blank stays before a positive number
            *out = '-';
        WriteDigits(out + 1, q.Digits(), q.text, separator);
    }
}

namespace {

// Writes the decimal digits of `value` so that they end at `end`.
inline void DigitsBefore(char* end, unsigned long long value)
{
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
}

inline int DigitCount(unsigned long long value)
{
    int count = 1;
    for (; value >= 10; value /= 10)
        ++count;
    return count;
}

} // namespace

char* WriteFixedNumber(char* out, double value, int width, int decimals, char separator)
{
    // Scaled by an exact power of ten the value is within a few units of
    // 1e-7 of its exact product below 1e9, so away from a tie it rounds as
    // the exact double does; ties, large values and the rest take the
    // correctly rounded conversion.
    if (decimals < 0 || decimals > 6)
        return nullptr;
    const double scaled = std::fabs(value) * PowersOfTen[PowerOffset + decimals];
    if (!(scaled < 1e9))
        return nullptr;
    const long long whole = static_cast<long long>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) <= 1e-6)
        return nullptr;
    unsigned long long rounded = static_cast<unsigned long long>(whole) + (fraction > 0.5 ? 1 : 0);
    // At least one whole digit before the decimals; no minus where every
    // digit is 0.
    const int count = std::max(DigitCount(rounded), decimals + 1);
    const int point = decimals > 0 ? 1 : 0;
    const bool minus = value < 0 && rounded != 0;
    out = Blanks(out, width - (count + point + (minus ? 1 : 0)));
    if (minus)
        *out++ = '-';
    char* const end = out + count + point;
    char* q = end;
    for (int i = 0; i < decimals; ++i) {
        *--q = static_cast<char>('0' + rounded % 10);
        rounded /= 10;
    }
    if (point)
        *--q = separator;
    DigitsBefore(q, rounded);
    return end;
}

char* WriteInt(char* out, long long value, int width)
{
    // The magnitude as unsigned, so that the most negative value has one.
    const unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    const int count = DigitCount(magnitude);
    out = Blanks(out, width - count - (value < 0 ? 1 : 0));
    if (value < 0)
        *out++ = '-';
    DigitsBefore(out + count, magnitude);
    return out + count;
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
    char buffer[ResultNumberMaxLength];
    std::string text(buffer, WriteResultNumber(buffer, value, 0, separator));
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

} // namespace varnelux
