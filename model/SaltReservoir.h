// One well-mixed salt reservoir over one daily step.
#pragma once

namespace varnelux {

// New concentration C and step mean of a reservoir with start concentration
// C0 (dS/m), salt change dS (m·dS/m) and water content W (m): C = C0 + dS/W.
// The mean is (C0 + C)/2 while salt comes in; while salt leaves it is the
// geometric mean √(C0·C), with C0 ≤ 0 raised to 0.001 and C ≤ 0 falling back
// to 0.1·C0, which keeps concentrations positive. With the zero guard a
// reservoir that starts or ends at exactly 0 gets the mean 0.
struct TReservoirStep {
    double C;
    double Mean;
};

TReservoirStep UpdateReservoir(double c0, double dS, double W, bool zeroGuard);

} // namespace varnelux
