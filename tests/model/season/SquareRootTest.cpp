// SquareRoot must be std::sqrt to the bit, over the whole range and for the
// numbers that are no square's: the salinities' step means and the salt
// tolerance of the crops go through it.
#include "model/season/SquareRoot.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace varnelux {
namespace {

TEST(SquareRoot, GivesWhatTheStandardRoutineGivesToTheBit)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double tiniest = std::numeric_limits<double>::denorm_min();
    auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    for (double x : {0.0, -0.0, tiniest, 2.0e-310, 1e-300, 0.001, 2.0, 16.0, 25.0, 1e300, inf, -1.0, -inf, nan, -nan})
        EXPECT_EQ(bits(SquareRoot(x)), bits(std::sqrt(x))) << x;
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> exponent(-300.0, 300.0);
    for (int i = 0; i < 100000; ++i) {
        const double x = std::pow(10.0, exponent(random));
        ASSERT_EQ(bits(SquareRoot(x)), bits(std::sqrt(x))) << x;
    }
}

} // namespace
} // namespace varnelux
