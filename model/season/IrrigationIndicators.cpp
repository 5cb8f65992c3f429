// Irrigation efficiencies and sufficiencies of a season.
#include "model/season/WaterBalance.h"

#include <algorithm>

namespace varnelux {

namespace {

// Share of the water given (irrigation plus rain) that the crop used from
// the root zone's own store (evapotranspiration less capillary rise).
double Efficiency(double used, double given)
{
    return given > 0.0 ? std::clamp(used / given, 0.0, 1.0) : 0.0;
}

// Actual over potential evapotranspiration of the season; a ratio that
// differs from 1 by rounding only is 1.
double Sufficiency(double actual, double potential)
{
    if (actual <= 0.001 || potential <= 0.0) return 0.0;
    const double ratio = actual / potential;
    return ratio >= 1.0 - SufficiencyTolerance ? 1.0 : std::max(0.0, ratio);
}

} // namespace

void IrrigationIndicators(TModelState& S, int p, int s)
{
    TWaterBalanceState& W = S.Water;
    const double A = S.A[s][p];
    const double B = S.B[s][p];
    const double Pp = S.Pp[s][p];
    const double IaA = S.IaA[s][p];
    const double IaB = S.IaB[s][p];
    const double usedA = S.EpA[s][p] - W.RrA[p];
    const double usedB = S.EpB[s][p] - W.RrB[p];

    const bool irrigatedA = IaA * A > 0.0;
    const bool irrigatedB = IaB * B > 0.0;
    W.FfA[p] = irrigatedA ? Efficiency(usedA, IaA + Pp) : 0.0;
    W.FfB[p] = irrigatedB ? Efficiency(usedB, IaB + Pp) : 0.0;
    W.FfT[p] = S.It[s][p] > 0.001 && IaA + IaB > 0.0
                   ? Efficiency(usedB * B + usedA * A, S.It[s][p] + Pp)
                   : 0.0;
    W.JsA[p] = IaA > 0.0 ? Sufficiency(S.EpA[s][p], S.EpAe[s][p]) : 0.0;
    W.JsB[p] = IaB > 0.0 ? Sufficiency(S.EpB[s][p], S.EpBe[s][p]) : 0.0;
}

} // namespace varnelux
