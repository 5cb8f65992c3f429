/*
 * Checks FormatResultNumber: three significant digits, a signed three-digit exponent, the chosen
 * decimal separator, right alignment within the given width, and text in place of non-finite
 * values.
 */
#include "model/ResultNumber.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace varnelux;

TEST(ResultNumber, ThreeSignificantDigitsAndThreeExponentDigits)
{
    struct Case { double value; char separator; const char* text; };
    // Every expected text fills the 10 characters exactly, with a blank where a minus would stand;
    // -0.0 prints with that blank.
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
    // The sign blank is only padding: at width 8 the positive text takes 9 characters and the
    // negative one 10, so the field grows instead of cutting digits.
    EXPECT_EQ(FormatResultNumber(2.5, 8, '.'), "2.50E+000");
    EXPECT_EQ(FormatResultNumber(-2.5, 8, '.'), "-2.50E+000");
    EXPECT_EQ(NotApplicableField.size(), 10u);
}

TEST(ResultNumber, NonFiniteValuesAreNeverShownAsNumbers)
{
    EXPECT_EQ(FormatResultNumber(std::nan(""), 10, '.'), "       NaN");
    EXPECT_EQ(FormatResultNumber(-INFINITY, 10, '.'), "      -Inf");
}
