/*
 * Checks the number texts of the result files. FormatResultNumber writes three significant digits
 * with a three-digit exponent, right-aligned in a field that widens when the text does not fit.
 * FormatFixedNumber is checked against FormatFixed, and WriteInt against FormatInt. The buffer
 * writers WriteResultField, WriteResultFields and WriteResultNumbers must give
 * FormatResultNumber's text. The digit tests compare against ReferenceText, which rounds the
 * shortest round-trip decimal text of a double half up on its fourth digit. They run over rounding
 * ties, the doubles next to them, every power of two and random magnitudes.
 */
#include "model/results/ResultNumber.h"

#include "data/NumText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace varnelux;

TEST(ResultNumber, ThreeSignificantDigitsAndThreeExponentDigits)
{
    struct Case { double value; char separator; const char* text; };
    // The first column is the sign: a space for positive values and for −0.0, and '-' only for
    // values below zero.
    const Case cases[] = {
        {1234.5, '.', " 1.23E+003"},
        {-0.00456, '.', "-4.56E-003"},
        {9.995, '.', " 1.00E+001"},   // rounding carries into the exponent
        {9.994, '.', " 9.99E+000"},
        {0.00125, '.', " 1.25E-003"},
        {0.001255, '.', " 1.26E-003"},  // half up from the digits as written
        {999.5, '.', " 1.00E+003"},
        {1.2345e-200, '.', " 1.23E-200"},
        {0.0, '.', " 0.00E+000"},
        {-0.0, '.', " 0.00E+000"},
        {-1e-300, '.', "-1.00E-300"},
        {1.0, ',', " 1,00E+000"},
        {-123456789.0, ',', "-1,23E+008"},
        {0.1, '.', " 1.00E-001"},
        {1e100, '.', " 1.00E+100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatResultNumber(c.value, 10, c.separator), c.text) << c.value;
}

TEST(ResultNumber, RightAlignedInTheFieldAndWiderWhenNeeded)
{
    EXPECT_EQ(FormatResultNumber(2.5, 11, '.'), "  2.50E+000");
    // Width 8 is narrower than the 9-character text, which comes out whole and uncut; width 70
    // pads it with 61 spaces.
    EXPECT_EQ(FormatResultNumber(2.5, 8, '.'), "2.50E+000");
    EXPECT_EQ(FormatResultNumber(-2.5, 8, '.'), "-2.50E+000");
    EXPECT_EQ(FormatResultNumber(2.5, 70, '.'), std::string(61, ' ') + "2.50E+000");
    // The dash text is as wide as the 10-character field the blocks use.
    EXPECT_EQ(NotApplicableField.size(), 10u);
}

TEST(ResultNumber, NonFiniteValuesAreNeverShownAsNumbers)
{
    // NaN and −Inf are written as words, right-aligned in the field.
    EXPECT_EQ(FormatResultNumber(std::nan(""), 10, '.'), "       NaN");
    EXPECT_EQ(FormatResultNumber(-INFINITY, 10, '.'), "      -Inf");
}

// Reference: the three digits read off the shortest decimal text of the
// double, rounded half up on the fourth, done on the text itself.
static std::string ReferenceText(double value)
{
    char buffer[64];
    // Scientific form without a precision gives the shortest text that reads back as the same
    // double. For example, 0.001255 gives "1.255e-03".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific);
    std::string shortest(buffer, end);
    const size_t e = shortest.find('e');
    std::string mantissa = shortest.substr(0, e);
    int exponent = std::stoi(shortest.substr(e + 1));
    // With the point removed, "1.255" becomes the digit string "1255".
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    // Padded to at least four digits, so 1.0 ("1e+00") becomes "1000" and 0.1 gives 100 with
    // nothing to round.
    mantissa.resize(4, '0');
    // Half up on the fourth digit: "1255" gives 125 + 1 = 126, which prints as 1.26.
    int digits = std::stoi(mantissa.substr(0, 3)) + (mantissa[3] >= '5' ? 1 : 0);
    // A carry past three digits, as 9.995 ("9995") giving 999 + 1 = 1000, turns into 1.00 and
    // raises the exponent from 0 to 1.
    if (digits == 1000) {
        digits = 100;
        ++exponent;
    }
    char text[32];
    // The test value < 0 is false for −0.0, so it gets the space sign like FormatResultNumber.
    std::snprintf(text, sizeof text, "%s%d.%02dE%c%03d", value < 0 ? "-" : " ", digits / 100,
                  digits % 100, exponent < 0 ? '-' : '+', std::abs(exponent));
    return text;
}

TEST(ResultNumber, SameDigitsAsTheShortestFormForEveryKindOfValue)
{
    std::vector<double> values;
    // Values on and beside every rounding tie ddd.5 over the magnitudes of
    // results and beyond them, where doubles lie just above or below the tie.
    for (int exponent = -24; exponent <= 24; ++exponent)
        for (int tie = 1005; tie <= 9995; tie += 10) {
            // The text is built from integers so the tie is exact as decimal. For example,
            // exponent 0 and tie 1005 give "1005e-3", that is 1.005, and from_chars then picks the
            // nearest double.
            const std::string text = std::to_string(tie) + "e" + std::to_string(exponent - 3);
            double v = 0;
            std::from_chars(text.data(), text.data() + text.size(), v);
            for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, INFINITY)})
                values.insert(values.end(), {w, -w});
        }
    // A fixed seed, so every run checks the same values.
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> decade(-26.0, 26.0);
    for (int i = 0; i < 200000; ++i)
        values.push_back(std::pow(10.0, decade(random)) * (i % 2 ? -1.0 : 1.0));
    for (double v : {1e-20, 1e22, 9.9999999999999e21, 999.4999999999999, 0.0015, 2.675, 1e-21})
        values.insert(values.end(), {v, std::nextafter(v, 0.0), std::nextafter(v, INFINITY)});
    for (double v : values)
        ASSERT_EQ(FormatResultNumber(v, 10, '.'), ReferenceText(v)) << std::hexfloat << v;
}

TEST(ResultNumber, SameDigitsAtTheEdgesOfTheQuickWay)
{
    std::vector<double> values;
    // Every binary exponent, subnormals included: the decimal exponent taken
    // from the binary one must hold at both ends of each binade.
    for (int b = -1074; b <= 1023; ++b) {
        // From 2^−1074, the smallest subnormal, up to 2^1023, together with the neighbour on each
        // side.
        const double v = std::ldexp(1.0, b);
        values.insert(values.end(), {v, std::nextafter(v, 0.0), std::nextafter(v, INFINITY)});
    }
    // Rounding ties of four digits where the exactly made tie ends (10^±22)
    // and where the quick magnitudes end (1e±290), and typical data values.
    for (int exponent : {-293, -291, -290, -289, -26, -25, -20, -19, 0, 1, 2, 24, 25, 26, 288, 289, 290, 291})
        for (int tie = 1005; tie <= 9995; tie += 30) {
            const std::string text = std::to_string(tie) + "e" + std::to_string(exponent - 3);
            double v = 0;
            std::from_chars(text.data(), text.data() + text.size(), v);
            for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, INFINITY)})
                values.push_back(w);
        }
    for (double v : {0.2775, 0.3825, 0.06885, 0.07875, 1e-290, 1e290, 1.7976931348623157e308, 4.9e-324})
        values.insert(values.end(), {v, std::nextafter(v, 0.0), std::nextafter(v, INFINITY)});
    for (double v : values) {
        if (!std::isfinite(v))
            continue;   // beyond the largest double
        ASSERT_EQ(FormatResultNumber(v, 10, '.'), ReferenceText(v)) << std::hexfloat << v;
        ASSERT_EQ(FormatResultNumber(-v, 10, '.'), ReferenceText(-v)) << std::hexfloat << v;
        // WriteResultField writes into a plain buffer and returns the end of what it wrote. It
        // must match the 10-wide text with ',' as well.
        char field[16];
        ASSERT_EQ(std::string(field, WriteResultField(field, -v, ',')), FormatResultNumber(-v, 10, ','))
            << std::hexfloat << v;
    }
}

TEST(ResultNumber, FixedNumbersAreTheCorrectlyRoundedTextOfTheDouble)
{
    // The quick rounding must give the text of the exact conversion for
    // values on, beside and between the ties of every number of decimals.
    std::vector<double> values = {0.0, -0.0, -0.0004, -0.0005, 0.0625, 2.675, 1.0005, 999999.9995,
                                  1e9, 123456789.25, 1e300, -1e300, 0.5, -0.5, 1.5, 2.5};
    // (tie + 0.5) / 10^decimals falls on a tie for 0 to 3 decimals. For example, tie 8 with 2
    // decimals gives 0.085.
    for (int tie = 1; tie < 20000; tie += 7) {
        for (int decimals = 0; decimals <= 3; ++decimals) {
            const double v = (tie + 0.5) / std::pow(10.0, decimals);
            for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, INFINITY)})
                values.insert(values.end(), {w, -w});
        }
    }
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> decade(-8.0, 12.0);
    for (int i = 0; i < 100000; ++i)
        values.push_back(std::pow(10.0, decade(random)) * (i % 3 ? 1.0 : -1.0));
    for (double v : values) {
        for (int decimals : {0, 1, 3, 6}) {
            for (int width : {1, 8, 10}) {
                // FormatFixed always writes '.'. The expected text is reused for ',' by swapping
                // the separator, and widths 1 and 8 are narrower than many of the texts.
                std::string expected = FormatFixed(v, width, decimals);
                ASSERT_EQ(FormatFixedNumber(v, width, decimals, '.'), expected)
                    << std::hexfloat << v << " " << decimals << " " << width;
                std::replace(expected.begin(), expected.end(), '.', ',');
                ASSERT_EQ(FormatFixedNumber(v, width, decimals, ','), expected) << std::hexfloat << v;
            }
        }
    }
}

TEST(ResultNumber, IntegersAsFormatIntWritesThem)
{
    // LLONG_MIN takes 20 characters and LLONG_MAX 19, so the 64-character field holds both at
    // width 25.
    const long long values[] = {0, 7, -7, 42, 999, -1000, 123456789012LL, LLONG_MAX, LLONG_MIN};
    for (long long v : values)
        for (int width : {0, 1, 3, 4, 11, 25}) {
            char field[64];
            const std::string text(field, WriteInt(field, v, width));
            EXPECT_EQ(text, FormatInt(v, width)) << v << " in " << width;
        }
}

TEST(ResultNumber, NumbersInPlacesAndInRowsAsEachOnItsOwn)
{
    // The output block writes its numbers into the places of a text that
    // holds dashes, the records write them in rows: both must give each
    // number's own text, and leave the places not asked for alone.
    std::vector<double> values = {0.0, -0.0, 1234.5, -0.00456, 9.995, 999.5, -999.5, 0.001255, 1e-300,
                                  -1e300, 4.9e-324, 1.7976931348623157e308, std::nan(""), INFINITY,
                                  -INFINITY, 0.2775, -0.06885, 1.0, -1.0};
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> decade(-30.0, 30.0);
    for (int i = 0; i < 20000; ++i)
        values.push_back(std::pow(10.0, decade(random)) * (i % 3 ? 1.0 : -1.0));
    for (char separator : {'.', ','}) {
        SCOPED_TRACE(separator);
        // Values are taken in chunks of at most 64, one bit of the 64-bit shown mask per place.
        for (size_t start = 0; start < values.size(); start += 64) {
            const size_t count = std::min<size_t>(64, values.size() - start);
            std::string text;
            std::vector<std::uint16_t> offset(count);
            for (size_t i = 0; i < count; ++i) {
                // Each offset points just past a '|' marker. The check one character earlier
                // therefore also shows that no write ran over the previous place.
                offset[i] = static_cast<std::uint16_t>(text.size() + 1);
                text += "|" + std::string(NotApplicableField);
            }
            // For a full chunk all 64 bits are set directly, because shifting by 64 is not defined
            // for a 64-bit value.
            const std::uint64_t every = count == 64 ? ~0ull : (1ull << count) - 1;
            // 0x55… sets bits 0, 2, 4 and so on; on odd chunks it is shifted one place, to bits 1,
            // 3, 5 and so on. Across the chunks both even and odd places are written and left.
            const std::uint64_t shown = (0x5555555555555555ull >> (start / 64 % 2)) & every; // every other place
            WriteResultFields(text.data(), offset.data(), values.data() + start, shown, separator);
            for (size_t i = 0; i < count; ++i) {
                // A place whose bit is clear must still hold the dash text it started with.
                const std::string expected = (shown >> i & 1) ? FormatResultNumber(values[start + i], 10, separator)
                                                               : std::string(NotApplicableField);
                ASSERT_EQ(text.substr(offset[i] - 1, 11), "|" + expected) << std::hexfloat << values[start + i];
            }
        }
        for (int width : {8, 10, 11}) {
            std::string expected;
            for (double v : values)
                expected += FormatResultNumber(v, width, separator);
            // 32 bytes per value is room enough for each text in the widths used. The returned end
            // pointer trims the row to what was written.
            std::string row(values.size() * 32, '\0');
            row.resize(static_cast<size_t>(WriteResultNumbers(row.data(), values.data(), static_cast<int>(values.size()),
                                                              width, separator) - row.data()));
            // The row must be exactly the separate texts joined, including width 8, where every
            // text is wider than its field.
            EXPECT_EQ(row, expected) << "width " << width;
        }
    }
}
