// Surface and root-zone water balance of one polygon over one period (a day
// in the time loop, a season in the initial calculation).
#include "model/WaterBalance.h"

#include "model/GroundwaterFlow.h"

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
    return std::max(0.0, std::min(runoff, limit));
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
    r.Rr = std::max(0.0, r.Ep - W);
    r.Lr = std::max(0.0, W - r.Ep);
    return r;
}

// Capillary factor: 1 with the water table at half the root zone or higher, 0
// at the critical depth Dc or deeper, linear between.
double CapillaryFactor(double Dc, double Dr, double Dw)
{
    const double range = Dc - Dr / 2.0;
    if (range <= 0.0) return 0.0;
    return std::clamp((Dc - Dw) / range, 0.0, 1.0);
}

// Salinity reduction of the potential evapotranspiration: above the threshold
// salinity the crop transpires in proportion to threshold root / √C.
double SalinityReduced(double Ep, double C, double threshold)
{
    return C > threshold ? Ep * std::sqrt(threshold) / std::sqrt(C) : Ep;
}

// The balance itself, on whatever period the inputs hold (periodDays days: 1
// for daily rates, the season's days for season amounts).
void WaterBalance(TModelState& S, TSeasonInputs& in, int p, int s, double periodDays)
{
    TWaterBalanceState& W = S.Water;

    // Default salinities of the water moved in the step, which the time loop
    // and the salt balance refine: canal water, the aquifer's, and that of the
    // transition zone (below the drains where there are drains).
    const double Cx = in.Kd == 1 ? S.Cxb[p] : S.Cxf[p];
    W.Ci[p] = in.Cic;
    W.Cti[p] = Cx;
    W.Cqi[p] = S.Cqf[p];
    W.Cd[p] = Cx;
    W.Cw[p] = S.Cqf[p];

    double Dw = in.SL - S.Hw[p];
    W.Dws[p] = Dw;

    const double A = in.A;
    const double B = in.B;
    const double U = 1.0 - A - B;
    S.U[s][p] = U;
    const double Pp = in.Pp;
    const double IaA = in.IaA;
    const double IaB = in.IaB;
    const double SiU = in.SiU;

    const double SoAe = EffectiveRunoff(in.SoA, Pp + IaA, Dw);
    const double SoBe = EffectiveRunoff(in.SoB, Pp + IaB, Dw);
    const double SoUe = EffectiveRunoff(in.SoU, Pp + SiU, Dw);
    W.SoAe[s][p] = SoAe;
    W.SoBe[s][p] = SoBe;
    W.SoUe[s][p] = SoUe;

    // The runoff lowers the standing water for the rest of the step.
    if (Dw < 0.0) Dw += (U * SoUe + B * SoBe + A * SoAe) / 1000.0;
    W.Dw[p] = Dw;

    const double fc = CapillaryFactor(in.Dc, in.Dr, Dw);
    W.fc[p] = fc;

    // A land type below 0.001 of the polygon takes no part: no
    // evapotranspiration, rise or percolation, and no field irrigation.
    TRootZone a, b, u;
    if (A >= 0.001) a = RootZone(Pp + IaA - SoAe, S.EpAe[s][p], in.FsA, fc);
    else in.IaA = S.IaA[s][p] = 0.0;
    if (B >= 0.001) b = RootZone(Pp + IaB - SoBe, S.EpBe[s][p], in.FsB, fc);
    else in.IaB = S.IaB[s][p] = 0.0;
    if (U >= 0.001) u = RootZone(Pp + SiU - SoUe, S.EpUe[s][p], in.FsU, fc);
    S.EpA[s][p] = a.Ep;
    S.EpB[s][p] = b.Ep;
    S.EpU[s][p] = u.Ep;

    // Canal percolation reaching the ground water: none where nothing is
    // irrigated, half while the water table is in the root zone, none while
    // water stands on the surface.
    double LcEff = std::max(0.0, in.Lc);
    if (U > 0.999) LcEff = 0.0;
    if (Dw < in.Dr) LcEff /= 2.0;
    if (Dw < 0.0) LcEff = 0.0;
    W.LcEff[p] = LcEff;

    const double RrT = U * u.Rr + B * b.Rr + A * a.Rr;
    const double LrT = U * u.Lr + B * b.Lr + A * a.Lr;

    DrainageFlow(S, in, p, periodDays);
    W.Qv[p] = LcEff + LrT - RrT - W.Gd[p];

    // With water on the surface the root zone is saturated and its exchange
    // with the ground water is part of Qv only.
    const double shown = Dw < 0.0 ? 0.0 : 1.0;
    W.RrA[p] = shown * a.Rr;
    W.RrB[p] = shown * b.Rr;
    W.RrU[p] = shown * u.Rr;
    W.RrT[p] = shown * RrT;
    W.LrA[p] = shown * a.Lr;
    W.LrB[p] = shown * b.Lr;
    W.LrU[p] = shown * u.Lr;
    W.LrT[p] = shown * LrT;
}

} // namespace

void SeasonSetup(TModelState& S, TSeasonInputs& in, int p, int s)
{
    S.EpAe[s][p] = SalinityReduced(in.EpA0, S.CrA[p], 16.0);
    S.EpBe[s][p] = SalinityReduced(in.EpB0, S.CrB[p], 16.0);
    S.EpUe[s][p] = SalinityReduced(in.EpU0, S.CrU[p], 25.0);
    WaterBalance(S, in, p, s, 1.0);
}

void SeasonSetup(TModelState& S, int p, int s)
{
    GatherSeasonInputs(S, s, p);
    SeasonSetup(S, S.SeasonInputs[p], p, s);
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

    TWaterBalanceState& W = S.Water;
    S.SideFlow[p].fill(0.0);
    HorizontalFlows(S, p);
    const double days = seasonDays;
    for (double* rate : {&W.Gti[p], &W.Gto[p], &W.Gqi[p], &W.Gqo[p]}) *rate *= days;
    for (double& flow : S.SideFlow[p]) flow *= days;

    GatherSeasonInputs(S, s, p);
    WaterBalance(S, S.SeasonInputs[p], p, s, days);
}

void DrainageFlow(TModelState& S, const TSeasonInputs& in, int p, double periodDays)
{
    TWaterBalanceState& W = S.Water;
    const double h = in.Dd - W.Dw[p];
    if (in.Kd != 1 || h <= 0.0) {
        W.Ga[p] = W.Gb[p] = W.Gd[p] = 0.0;
        return;
    }
    const double open = (1.0 - in.Frd) * periodDays;
    W.Ga[p] = open * in.QH2 * h * h;
    W.Gb[p] = open * in.QH1 * h;
    W.Gd[p] = W.Ga[p] + W.Gb[p];
}

} // namespace varnelux
