// Larger and Smaller must be std::max and std::min to the bit: which of two
// equal zeros comes out, and what a NaN gives, decide the signs and the
// fallbacks of the model's flows.
#include "model/season/MinMax.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace varnelux {
namespace {

TEST(MinMax, GiveWhatTheStandardRoutinesGiveToTheBit)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {0.0, -0.0, 1.5, -1.5, 2.0e-310, -7.25, 1.0e300, inf, -inf, nan, -nan};
    auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    for (double a : values)
        for (double b : values) {
            EXPECT_EQ(bits(Larger(a, b)), bits(std::max(a, b))) << "Larger(" << a << ", " << b << ")";
            EXPECT_EQ(bits(Smaller(a, b)), bits(std::min(a, b))) << "Smaller(" << a << ", " << b << ")";
        }
}

} // namespace
} // namespace varnelux
