// One well-mixed salt reservoir over one daily step.
#pragma once

#include "model/season/SquareRoot.h"

#include <bit>
#include <cstdint>

namespace varnelux {

// New concentration C and step mean of a reservoir with start concentration
// C0 (dS/m), salt change dS (m·dS/m) and water content W (m), given as
// perWater = 1/W: C = C0 + dS/W.
// The mean is (C0 + C)/2 while salt comes in; while salt leaves it is the
// geometric mean √(C0·C), with C0 ≤ 0 raised to 0.001 and C ≤ 0 falling back
// to 0.1·C0, which keeps concentrations positive. With the zero guard a
// reservoir that starts or ends at exactly 0 gets the mean 0. Always inline:
// it runs several times per polygon and daily step, and a call there makes
// the caller load every value of the step again after it.
struct TReservoirStep {
    double C;
    double Mean;
};

// x == 0.0 (either zero, and not a NaN) from the bits: a floating-point
// comparison for equality takes five instructions where this takes two.
[[gnu::always_inline]] inline bool IsZero(double x)
{
    return (std::bit_cast<std::uint64_t>(x) << 1) == 0;
}

[[gnu::always_inline]] inline TReservoirStep UpdateReservoir(double c0, double dS, double perWater, bool zeroGuard)
{
    double c = c0 + dS * perWater;
    if (zeroGuard && (IsZero(c) || IsZero(c0)))
        return {c, 0.0};
    if (dS >= 0.0)
        return {c, (c0 + c) / 2.0};
    if (c0 <= 0.0)
        c0 = 0.001;
    if (c <= 0.0)
        c = 0.1 * c0;
    return {c, SquareRoot(c0 * c)};
}

} // namespace varnelux
