/*
 * Updates one mixed salt reservoir for a step and gives its mean.
 */
#include "model/SaltReservoir.h"

#include <cmath>

namespace varnelux {

TReservoirStep UpdateReservoir(double c0, double dS, double W, bool zeroGuard)
{
    double c = c0 + dS / W;
    if (zeroGuard && (c == 0.0 || c0 == 0.0))
        return {c, 0.0};
    if (dS >= 0.0)
        return {c, (c0 + c) / 2.0};
    if (c0 <= 0.0)
        c0 = 0.001;
    if (c <= 0.0)
        c = 0.1 * c0;
    // c0 2, dS −1, W 1 gives c 1 and mean √2 ≈ 1.41.
    return {c, std::sqrt(c0 * c)};
}

} // namespace varnelux
