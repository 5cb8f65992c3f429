// The reservoir's zero guard tests its concentrations for zero from their
// bits; it must answer exactly as x == 0.0 does, or a reservoir that ends at
// exactly 0 (or a NaN that should reach the finite-value check) would take
// the other branch.
#include "model/season/SaltReservoir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace varnelux {
namespace {

TEST(SaltReservoir, IsZeroAnswersAsTheFloatingPointComparison)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double tiniest = std::numeric_limits<double>::denorm_min();
    for (double x : {0.0, -0.0, tiniest, -tiniest, 1e-300, -1.0, 2.5, inf, -inf, nan, -nan})
        EXPECT_EQ(IsZero(x), x == 0.0) << x;
}

TEST(SaltReservoir, AReservoirStartingOrEndingAtZeroHasTheMeanZeroUnderTheGuard)
{
    EXPECT_EQ(UpdateReservoir(0.0, 1.0, 0.5, true).Mean, 0.0);
    EXPECT_EQ(UpdateReservoir(-0.0, 1.0, 0.5, true).Mean, 0.0);
    EXPECT_EQ(UpdateReservoir(2.0, -4.0, 0.5, true).Mean, 0.0);    // ends at exactly 0
    // Without the guard the end falls back to a tenth of the start: √(2 · 0.2).
    EXPECT_DOUBLE_EQ(UpdateReservoir(2.0, -4.0, 0.5, false).Mean, std::sqrt(0.4));
    EXPECT_DOUBLE_EQ(UpdateReservoir(2.0, 2.0, 0.5, true).Mean, 2.5);
}

} // namespace
} // namespace varnelux
