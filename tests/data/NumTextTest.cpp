/*
 * Checks the number text helpers. Reals and integers parse without a locale and give an empty
 * optional for text that does not read. Typed reals accept either decimal separator. Fixed-width
 * formatting pads to the width and widens rather than cuts. NearlyEqual absorbs the rounding in
 * sums of typed values.
 */
#include "data/NumText.h"

#include <gtest/gtest.h>

using namespace varnelux;

TEST(NumText, ParsesRealsWithoutLocale)
{
    EXPECT_DOUBLE_EQ(*ParseReal("0.0004"), 0.0004);
    EXPECT_DOUBLE_EQ(*ParseReal(" -1 "), -1.0);
    EXPECT_DOUBLE_EQ(*ParseReal("+2.5"), 2.5);
    EXPECT_DOUBLE_EQ(*ParseReal("3e-4"), 3e-4);
    // None of these read as a number: a comma is no decimal point here, trailing characters and
    // doubled signs are refused, and "nan" and "inf" are not accepted either.
    for (const char* bad : {"", "1,5", "abc", "1.5x", "++1", "nan", "inf", "-"})
        EXPECT_FALSE(ParseReal(bad)) << bad;
}

TEST(NumText, TypedRealsFallBackToTheOtherSeparator)
{
    // The separator argument is the one expected, but the other one is also taken.
    EXPECT_DOUBLE_EQ(*ParseTypedReal("1,5", ','), 1.5);
    EXPECT_DOUBLE_EQ(*ParseTypedReal("1.5", ','), 1.5);
    EXPECT_DOUBLE_EQ(*ParseTypedReal("1,5", '.'), 1.5);
    // A text holding both separators is refused rather than read by either.
    EXPECT_FALSE(ParseTypedReal("1,5.2", '.'));
}

TEST(NumText, IntegersAreStrict)
{
    EXPECT_EQ(*ParseInteger(" 12 "), 12);
    EXPECT_EQ(*ParseInteger("-3"), -3);
    // "1.0" is refused: an integer field may hold no decimal point.
    EXPECT_FALSE(ParseInteger("1.0"));
    EXPECT_FALSE(ParseInteger("7a"));
}

TEST(NumText, FixedFormatsPadAndGrow)
{
    EXPECT_EQ(FormatFixed(1.5, 7, 1), "    1.5");
    // 1000.000 needs all 8 places, so there is no padding. A wider value would make the text
    // longer rather than be cut.
    EXPECT_EQ(FormatFixed(1000.0, 8, 3), "1000.000");
    EXPECT_EQ(FormatFixed(2.0, 9, 0), "        2");
    // -0.0001 rounds to zero at three decimals and is shown without a minus sign.
    EXPECT_EQ(FormatFixed(-0.0001, 6, 3), " 0.000");
    EXPECT_EQ(FormatInt(12, 3), " 12");
    EXPECT_EQ(FormatInt(1234, 3), "1234");
}

TEST(NumText, ToleranceMakesTypedSumsExact)
{
    EXPECT_NE(0.1 + 0.2, 0.3); // why a tolerance is needed at all
    EXPECT_TRUE(NearlyEqual(0.059 + 0.941, 1.0));
    EXPECT_TRUE(NearlyEqual(0.6 + 9.7 + 1.7, 12.0));
    // The tolerance is far below 0.001, so a real difference in the third decimal is still seen.
    EXPECT_FALSE(NearlyEqual(1.001, 1.0));
}
