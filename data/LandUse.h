// Land use of a polygon in a season, from the irrigated area fractions A
// (group A crops) and B (group B crops); the rest, U = 1 − A − B, is not
// irrigated. One rule everywhere: U land is absent once A + B reaches 1,
// within the rounding of reals (0.059 + 0.941 is not exactly 1 in binary)
// and also above 1, since sums up to 1.001 are accepted as input.
#pragma once

#include "data/NumText.h"

namespace varnelux {

inline bool UnirrigatedLandAbsent(double a, double b)
{
    return a + b >= 1.0 - RealTolerance;
}

} // namespace varnelux
