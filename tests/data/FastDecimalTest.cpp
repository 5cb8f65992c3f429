// The quick reading and writing of decimals against the general conversions
// of the standard library, which they must match to the bit and to the
// character: the cases at the edges of the quick way, and many numbers of
// the kinds the result files hold.
#include "data/FastDecimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

using namespace varnelux;

namespace {

std::string General(double value, int digits)
{
    if (value == 0.0)
        return "0";
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                                             digits).ptr);
}

std::string Quick(double value, int digits)
{
    std::string text = "x";
    AppendGeneral(text, value, digits);
    return text.substr(1);
}

// When the quick reading takes `text`, it gives the bits std::from_chars
// gives (which leaves a leading "+" to its caller).
void ExpectSameReading(const std::string& text)
{
    double quick = 0, general = 0;
    if (!ParseDecimalQuickly(text, quick))
        return;
    const size_t sign = text[0] == '+' ? 1 : 0;
    const auto result = std::from_chars(text.data() + sign, text.data() + text.size(), general);
    ASSERT_EQ(result.ec, std::errc()) << text;
    ASSERT_EQ(result.ptr, text.data() + text.size()) << text;
    ASSERT_EQ(std::memcmp(&quick, &general, sizeof quick), 0) << text << ": " << quick << " " << general;
}

} // namespace

TEST(FastDecimal, ReadsWhatTheGeneralConversionReadsOrLeavesItToIt)
{
    struct TCase {
        const char* Text;
        bool Quick;
    } cases[] = {
        {"1.01E+000", true}, {"-7.30E-001", true}, {"0.00E+000", true}, {"-0.00E+000", true},
        {"4.16e+003", true}, {"123", true}, {"+2.5", true}, {"0.000123", true}, {"900719925474099", true},
        {"9007199254740993", false}, {"1e23", false}, {"1e-22", true}, {"1e-23", false}, {"1.5e-22", false}, {"1.", false},
        {".5", false}, {"1e", false}, {"1e+", false}, {"1,5", false}, {"--1", false}, {"1.5x", false},
        {"", false}, {"-", false}, {"inf", false}, {"1e99999", false}, {" 1", false},
    };
    for (const TCase& c : cases) {
        double value = 0;
        EXPECT_EQ(ParseDecimalQuickly(c.Text, value), c.Quick) << c.Text;
        ExpectSameReading(c.Text);
    }
    double comma = 0;
    ASSERT_TRUE(ParseDecimalQuickly("-1,25E-002", comma, true));
    EXPECT_EQ(comma, -1.25e-2);
}

TEST(FastDecimal, WritesAsTheGeneralFormatWithItsPrecision)
{
    const double cases[] = {1.01, -0.73, 1e-4, 9.99e-5, 1e-5, 123456, 999999.7, 1234567, 1e6, 0.1, 100,
                            -2.5e-7, 1.5e100, 5e-324, 1.0 / 3.0, 2.0 / 3.0, 0.30000000000000004, 4.16e3,
                            -0.0, 0.0, 99999.95, 0.000099999949};
    for (double value : cases)
        for (int digits : {1, 3, 6, 9, 15})
            EXPECT_EQ(Quick(value, digits), General(value, digits)) << value << " with " << digits;
    EXPECT_EQ(Quick(std::nan(""), 6), General(std::nan(""), 6));
    EXPECT_EQ(Quick(-INFINITY, 6), General(-INFINITY, 6));
}

// The values of a result file (three significant digits, exponents of −20
// to 20) through the file's text, and numbers of every size and precision.
TEST(FastDecimal, AgreesOnAMillionNumbers)
{
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<int> mantissa(0, 999), exponent(-20, 20), digits(1, 15);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int i = 0; i < 500000; ++i) {
        const int m = mantissa(random);
        const std::string text = (i % 2 ? "-" : "") + std::to_string(m / 100) + "." + std::to_string(m / 10 % 10)
                                 + std::to_string(m % 10) + "E" + (i % 3 ? "+" : "-") + "0"
                                 + std::to_string(std::abs(exponent(random)));
        ExpectSameReading(text);
        double value = 0;
        ASSERT_TRUE(ParseDecimalQuickly(text, value)) << text;
        ASSERT_EQ(Quick(value, 6), General(value, 6)) << text;
        ASSERT_EQ(Quick(value, 9), General(value, 9)) << text;
        const double any = unit(random) * std::pow(10.0, exponent(random) * 15);
        const int precision = digits(random);
        ASSERT_EQ(Quick(any, precision), General(any, precision)) << any << " with " << precision;
    }
}
