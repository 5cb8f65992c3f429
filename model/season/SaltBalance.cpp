#include "model/season/SaltBalance.h"

#include "model/results/BalanceReport.h"
#include "model/season/MinMax.h"
#include "model/season/SaltStep.h"

#include <algorithm>

namespace varnelux {
namespace {

// Water standing on the surface (Dw < 0) mixes the irrigation, the water
// from below and the inflow with what stood there; its salt is Zs = −Dw·Csw.
// `below` is the net water leaving downward (X). Standing water meets the
// root zone of this season's land under key 0, elsewhere the polygon's
// average. When the surface has just fallen dry its last water is what the
// land receives in this step.
void SurfaceWaterSalt(TSaltStep& st, double below)
{
    TPolygonStep& r = st.r;
    double& csw = r.Csw;
    r.Zs = 0.0;
    if (r.Dw < 0.0) {
        const double avCr = r.Kr == 0 ? st.A * st.C0A + st.B * st.C0B + st.U * st.C0U
                                      : AverageRootZoneSalinity(r.Kr, r.Ac, r.Bc, r.Uc, r.CrA, r.CrB,
                                                                r.CrU, r.Cstar);
        const double applied = st.A * r.IaA + st.B * r.IaB;
        const double salt = applied * st.Ci - below * r.Flr * avCr + (st.SiUe - r.SoUe) * avCr
                            - below * csw;
        const double water = applied + st.SiUe - r.SoUe - below - below - r.Dw;
        double c = water > 0.001 ? (-r.Dw * csw + salt) / water : 0.001;
        c = std::clamp(c, 0.0, 100.0);
        st.Ci = Larger(st.Ci, c);
        csw = c;
        r.Zs = -r.Dw * c;
    } else if (r.Dw > 0.0 && r.Dws < 0.0) {
        st.Ci = csw;
        csw = 0.0;
    }
}

} // namespace

double SalinityOf(double salt, double water, double minWater, double fallback)
{
    return water > minWater ? salt / water : fallback;
}

double StepStartSalinityOfU(double crA, double crB, double crU)
{
    // U land almost free of salt starts with the salinity of the irrigated land.
    return crU < 0.1 ? Larger(crA, crB) : crU;
}

void StartRotatedLand(TModelState& m)
{
    for (int p = 1; p <= m.NrOfIntPoly; ++p) {
        const int kr = m.Kr[p];
        const bool rotatedLand = kr == 5 || kr == 6 || kr == 7 || kr == 10;
        if (rotatedLand && m.Cstar[p] <= 0.0)
            m.Cstar[p] = StepStartSalinityOfU(m.CrA[p], m.CrB[p], m.CrU[p]);
    }
}

void PrepareSaltBalance(TModelState& m)
{
    std::vector<TSaltReservoirs>& r = m.Salt.Reservoirs;
    r.assign(static_cast<size_t>(m.NrOfIntPoly) + 1, {});
    for (int p = 1; p <= m.NrOfIntPoly; ++p) {
        r[p].RootZone = 1.0 / (m.Ptr[p] * m.Dr[p]);
        r[p].Transition = 1.0 / (m.Ptx[p] * m.Dx[p]);
        if (m.Kd[p] == 1) {
            r[p].AboveDrains = 1.0 / (m.Ptx[p] * (m.Dd[p] - m.Dr[p]));
            r[p].BelowDrains = 1.0 / (m.Ptx[p] * (m.Dr[p] + m.Dx[p] - m.Dd[p]));
        }
        r[p].Aquifer = 1.0 / (m.Ptq[p] * m.Dq[p]);
    }
}

void SaltBalance(TModelState& m, int s, int p)
{
    SaltBalance(m, LoadPolygonStep(m, s, p), p);
    StorePolygonStep(m, s, p);
}

void SaltBalance(TModelState& m, TPolygonStep& r, int p)
{
    r.CrU = StepStartSalinityOfU(r.CrA, r.CrB, r.CrU);

    // The polygon's values that this routine reads more than once, taken
    // into locals before anything of the step is written: none of them
    // changes before the zone balances below.
    const bool drained = r.Kd == 1;
    const double flx = r.Flx, flq = r.Flq, cqf = r.Cqf;
    const double ga = r.Ga, gb = r.Gb, gd = r.Gd;
    const double gqi = r.Gqi, gqo = r.Gqo, leak = r.L, dw = r.Dw;
    // Salinity of the drain water from above and below drain level, as the
    // drained layers give it up (dS/m).
    const bool drainsRun = drained && gd > 1e-7;
    auto drainWater = [&](double ca, double cb) { return drainsRun ? (ga * ca + gb * cb) * flx / gd : 0.0; };

    const double A = r.A, B = r.B, U = r.UShare;
    const double gw = r.Gw, gu = r.Gu;

    // Salinity of the ground water flowing in: lateral inflow, and the
    // leakage through a semi-confining layer where it enters the layer.
    const double up = Larger(0.0, leak), down = Larger(0.0, -leak);
    const double cxa = r.Cxa, cxb = r.Cxb;
    const double cx = drained ? cxb : r.Cxf;
    r.Cti = SalinityOf(r.SaltInTop + up * flq * cqf, r.Gti + up, 0.0, cx);
    r.Cqi = SalinityOf(r.SaltInAq + down * flx * cx, gqi + down, 0.0, cqf);

    // Well water, and the irrigation water: canal water mixed with the
    // re-used drain water and the well water used for irrigation.
    const double cw = gw > 0.0 ? flq * cqf : 0.0;
    double ci = r.Cic;
    if (r.MixedIrrigation)
        ci = (r.CanalWater * ci + r.WellIrrigation * cw + gu * drainWater(cxa, cxb)) / r.Irrigation;

    const double c0A = r.CrA, c0B = r.CrB, c0U = r.CrU;
    TSaltStep st{m, r, p, A, B, U, ci, drained ? cxa : r.Cxf,
                 // IaA and IaB already hold the re-used and the well water.
                 r.IaA, r.IaB, r.SiU,
                 c0A, c0B, c0U};
    if (!m.BalanceSums.empty())
        AddBalanceStep(m, r, p, ci, c0A, c0B, c0U);
    const double below = gqo + gw + gd - gqi;
    if (dw < 0.0)
        st.IaAe = st.IaBe = st.SiUe = below;
    SurfaceWaterSalt(st, below);
    RootZoneSalt(st);

    const double net = gqi + r.Qinf - gqo - gw - r.Qout;
    st.NetIn = Larger(0.0, net);
    st.NetOut = Larger(0.0, -net);
    if (drained)
        DrainedZoneSalt(st);
    else
        TransitionZoneSalt(st);
    const double cd = drainWater(st.MeanCxa, st.MeanCxb);
    AquiferSalt(st);

    r.Ci = ci;
    r.Cd = cd;
    r.Cw = cw;
}

void AddSaltToSums(const TPolygonStep& r, TSeasonSums& sum)
{
    const double top = r.Gti + Larger(0.0, r.L);
    const double aquifer = r.Gqi + Larger(0.0, -r.L);
    sum.WaterInTop += top;
    sum.SaltInTop += r.Cti * top;
    sum.WaterInAquifer += aquifer;
    sum.SaltInAquifer += r.Cqi * aquifer;
    sum.CiIt += r.Ci * r.It;
    sum.CdGd += r.Cd * r.Gd;
    sum.CwGw += r.Cw * r.Gw;
}

void SeasonSalinities(TModelState& m, int p)
{
    const TSeasonSums& sum = m.Sums[p];
    TWaterBalanceState& w = m.Water;
    w.Ci[p] = SalinityOf(sum.CiIt, sum.It, 1e-7, 0.0);
    w.Cd[p] = SalinityOf(sum.CdGd, sum.Ga + sum.Gb, 1e-6, 0.0);
    w.Cw[p] = SalinityOf(sum.CwGw, sum.Gw, 1e-7, 0.0);
    w.Cti[p] = SalinityOf(sum.SaltInTop, sum.WaterInTop, 1e-6, 0.0);
    w.Cqi[p] = SalinityOf(sum.SaltInAquifer, sum.WaterInAquifer, 1e-6, 0.0);
}

} // namespace varnelux
