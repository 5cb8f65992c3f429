// Surface and root-zone water balance of one polygon over one period (a day
// in the time loop, a season in the initial calculation).
#include "model/season/WaterBalance.h"

#include "model/season/GroundwaterFlow.h"
#include "model/season/MinMax.h"
#include "model/season/SquareRoot.h"

#include <algorithm>
#include <cmath>

namespace varnelux {

namespace {

// Runoff that can actually leave land that receives `water` (rain plus
// irrigation or surface inflow): at most 90 % of it plus the standing water
// where water stands on the surface (Dw < 0), at most 75 % of it otherwise.
// A runoff that does not apply (n.a.) is none.
double EffectiveRunoff(double runoff, double water, double Dw)
{
    if (runoff <= 0.0) return 0.0;
    const double limit = Dw < 0.0 ? 0.9 * (water - Dw) : 0.75 * water;
    return Larger(0.0, Smaller(runoff, limit));
}

// Root zone of one land type: the water W that infiltrates and stays (rain
// plus application minus runoff) and the potential evapotranspiration Epe
// give the actual evapotranspiration Ep (returned in `Ep`), and the balance
//   W + Rr = Ep + Lr
// closes with only one of capillary rise Rr and percolation Lr above 0.
// Where the stored water falls short of Epe/Fs the crop takes Fs·W and the
// capillary factor fc of the shortfall from the ground water.
struct TRootZone {
    double Ep = 0, Rr = 0, Lr = 0;
};

TRootZone RootZone(double W, double Epe, double Fs, double fc)
{
    TRootZone r;
    r.Ep = Epe;
    if (Fs * W < Epe) r.Ep = Fs * W + fc * (Epe - Fs * W);
    r.Rr = Larger(0.0, r.Ep - W);
    r.Lr = Larger(0.0, W - r.Ep);
    return r;
}

// Capillary factor: 1 with the water table at half the root zone or higher, 0
// at the critical depth Dc or deeper, linear between.
double CapillaryFactor(double Dc, double range, double Dw)
{
    if (range <= 0.0) return 0.0;
    return std::clamp((Dc - Dw) / range, 0.0, 1.0);
}

// Salinity reduction of the potential evapotranspiration: above the threshold
// salinity the crop transpires in proportion to threshold root / √C.
double SalinityReduced(double Ep, double C, double threshold)
{
    return C > threshold ? Ep * std::sqrt(threshold) / SquareRoot(C) : Ep;
}

// Default salinities of the water moved in a period: canal water, the
// aquifer's, and that of the transition zone (below the drains where there
// are drains). The initial calculation keeps them; in the time loop the salt
// balance of every step sets its own.
void DefaultSalinities(TPolygonStep& r)
{
    const double Cx = r.Kd == 1 ? r.Cxb : r.Cxf;
    r.Ci = r.Cic;
    r.Cti = Cx;
    r.Cqi = r.Cqf;
    r.Cd = Cx;
    r.Cw = r.Cqf;
}

// The balance itself, on whatever period the step record holds (periodDays
// days: 1 for daily rates, the season's days for season amounts).
void WaterBalance(const TModelState& S, TPolygonStep& r, int p, double periodDays)
{
    double Dw = r.SL - S.Hw[p];
    r.Dws = Dw;

    const double A = r.A;
    const double B = r.B;
    const double U = r.UShare;
    r.U = U;
    const double Pp = r.Pp;
    const double IaA = r.IaA;
    const double IaB = r.IaB;
    const double SiU = r.SiU;

    const double SoAe = EffectiveRunoff(r.SoA, Pp + IaA, Dw);
    const double SoBe = EffectiveRunoff(r.SoB, Pp + IaB, Dw);
    const double SoUe = EffectiveRunoff(r.SoU, Pp + SiU, Dw);
    r.SoAe = SoAe;
    r.SoBe = SoBe;
    r.SoUe = SoUe;

    // The runoff lowers the standing water for the rest of the step.
    if (Dw < 0.0) Dw += (U * SoUe + B * SoBe + A * SoAe) / 1000.0;
    r.Dw = Dw;

    const double fc = CapillaryFactor(r.Dc, r.CapillaryRange, Dw);
    r.fc = fc;

    // A land type below 0.001 of the polygon takes no part: no
    // evapotranspiration, rise or percolation, and no field irrigation.
    TRootZone a, b, u;
    if (A >= 0.001) a = RootZone(Pp + IaA - SoAe, r.EpAe, r.FsA, fc);
    else r.IaA = 0.0;
    if (B >= 0.001) b = RootZone(Pp + IaB - SoBe, r.EpBe, r.FsB, fc);
    else r.IaB = 0.0;
    if (U >= 0.001) u = RootZone(Pp + SiU - SoUe, r.EpUe, r.FsU, fc);
    r.EpA = a.Ep;
    r.EpB = b.Ep;
    r.EpU = u.Ep;

    // Canal percolation reaching the ground water: none where nothing is
    // irrigated, half while the water table is in the root zone, none while
    // water stands on the surface.
    double LcEff = r.CanalSeepage;
    if (Dw < r.Dr) LcEff /= 2.0;
    if (Dw < 0.0) LcEff = 0.0;
    r.LcEff = LcEff;

    const double RrT = U * u.Rr + B * b.Rr + A * a.Rr;
    const double LrT = U * u.Lr + B * b.Lr + A * a.Lr;

    DrainageFlow(r, periodDays);
    r.Qv = LcEff + LrT - RrT - r.Gd;

    // With water on the surface the root zone is saturated and its exchange
    // with the ground water is part of Qv only.
    const double shown = Dw < 0.0 ? 0.0 : 1.0;
    r.RrA = shown * a.Rr;
    r.RrB = shown * b.Rr;
    r.RrU = shown * u.Rr;
    r.RrT = shown * RrT;
    r.LrA = shown * a.Lr;
    r.LrB = shown * b.Lr;
    r.LrU = shown * u.Lr;
    r.LrT = shown * LrT;
}

} // namespace

void SeasonSetup(const TModelState& S, TPolygonStep& r, int p)
{
    r.EpAe = SalinityReduced(r.EpA0, r.CrA, 16.0);
    r.EpBe = SalinityReduced(r.EpB0, r.CrB, 16.0);
    r.EpUe = SalinityReduced(r.EpU0, r.CrU, 25.0);
    WaterBalance(S, r, p, 1.0);
}

void SeasonSetup(TModelState& S, int p, int s)
{
    TPolygonStep& r = LoadPolygonStep(S, s, p);
    DefaultSalinities(r);
    SeasonSetup(S, r, p);
    StorePolygonStep(S, s, p);
}

void InitialSeasonSetup(TModelState& S, int p, int s, int seasonDays)
{
    S.A0[s][p] = S.A[s][p];
    S.B0[s][p] = S.B[s][p];
    S.IaA0[s][p] = S.IaA[s][p];
    S.IaB0[s][p] = S.IaB[s][p];
    S.EpA0[s][p] = S.EpAe[s][p] = S.EpA[s][p];
    S.EpB0[s][p] = S.EpBe[s][p] = S.EpB[s][p];
    S.EpU0[s][p] = S.EpUe[s][p] = S.EpU[s][p];
    S.Csw[s][p] = S.Cic[s][p];
    S.Io[s][p] = 0.0;

    TPolygonStep& r = LoadPolygonStep(S, s, p);
    S.SideFlow[p].fill(0.0);
    UpdateFlowHeadsAround(S, p);
    HorizontalFlows(S, p, r);
    const double days = seasonDays;
    for (double* rate : {&r.Gti, &r.Gto, &r.Gqi, &r.Gqo}) *rate *= days;
    for (double& flow : S.SideFlow[p]) flow *= days;

    DefaultSalinities(r);
    WaterBalance(S, r, p, days);
    StorePolygonStep(S, s, p);
}

void DrainageFlow(TPolygonStep& r, double periodDays)
{
    const double h = r.Dd - r.Dw;
    if (r.Kd != 1 || h <= 0.0) {
        r.Ga = r.Gb = r.Gd = 0.0;
        return;
    }
    const double open = (1.0 - r.Frd) * periodDays;
    r.Ga = open * r.QH2 * h * h;
    r.Gb = open * r.QH1 * h;
    r.Gd = r.Ga + r.Gb;
}

} // namespace varnelux
