#include "model/SaltBalance.h"

#include "model/SaltStep.h"

#include <algorithm>

namespace varnelux {
namespace {

// Water standing on the surface (Dw < 0) mixes the irrigation, the water
// from below and the inflow with what stood there; its salt is Zs = −Dw·Csw.
// `below` is the net water leaving downward (X). When the surface has just fallen dry its last water is what the
// land receives in this step.
void SurfaceWaterSalt(TSaltStep& st, double below, double avCr)
{
    TModelState& m = st.m;
    const TWaterBalanceState& w = st.w;
    const int s = st.s, p = st.p;
    double& csw = m.Csw[s][p];
    m.Zs[p] = 0.0;
    if (w.Dw[p] < 0.0) {
        const double applied = st.A * m.IaA[s][p] + st.B * m.IaB[s][p];
        const double salt = applied * st.Ci - below * m.Flr[p] * avCr + (st.SiUe - w.SoUe[s][p]) * avCr
                            - below * csw;
        const double water = applied + st.SiUe - w.SoUe[s][p] - below - below - w.Dw[p];
        double c = water > 0.001 ? (-w.Dw[p] * csw + salt) / water : 0.001;
        c = std::clamp(c, 0.0, 100.0);
        st.Ci = std::max(st.Ci, c);
        csw = c;
        m.Zs[p] = -w.Dw[p] * c;
    } else if (w.Dw[p] > 0.0 && w.Dws[p] < 0.0) {
        st.Ci = csw;
        csw = 0.0;
    }
}

// Salinity of drain water from above and below drain level, as the drained
// layers give it up (dS/m).
double DrainWaterSalinity(const TModelState& m, int p, double ca, double cb)
{
    const TWaterBalanceState& w = m.Water;
    return m.Kd[p] == 1 && w.Gd[p] > 1e-7 ? (w.Ga[p] * ca + w.Gb[p] * cb) * m.Flx[p] / w.Gd[p] : 0.0;
}

} // namespace

double AverageRootZoneSalinity(const TModelState& st, int p)
{
    const double ac = st.Ac[p], bc = st.Bc[p], uc = st.Uc[p];
    const double crA = st.CrA[p], crB = st.CrB[p], crU = st.CrU[p], cStar = st.Cstar[p];
    switch (st.Kr[p]) {
    case 1: return uc * crU + (1 - uc) * crA;
    case 2: return ac * crA + (1 - ac) * crB;
    case 3: return bc * crB + (1 - bc) * crA;
    case 4: return crA;
    case 5: return ac * crA + bc * crB + (1 - ac - bc) * cStar;
    case 6: return ac * crA + uc * crU + (1 - ac - uc) * cStar;
    case 7: return bc * crB + uc * crU + (1 - bc - uc) * cStar;
    default: return ac * crA + bc * crB + uc * crU + (1 - ac - bc - uc) * cStar; // 0 and 10
    }
}

double TransitionZoneSalinity(const TModelState& m, int p)
{
    return m.Kd[p] == 1 ? m.Cxb[p] : m.Cxf[p];
}

double SalinityOf(double salt, double water, double minWater, double fallback)
{
    return water > minWater ? salt / water : fallback;
}

double StepStartSalinityOfU(const TModelState& m, int p)
{
    // U land almost free of salt starts with the salinity of the irrigated land.
    return m.CrU[p] < 0.1 ? std::max(m.CrA[p], m.CrB[p]) : m.CrU[p];
}

void StartRotatedLand(TModelState& m)
{
    for (int p = 1; p <= m.NrOfIntPoly; ++p) {
        const int kr = m.Kr[p];
        const bool rotatedLand = kr == 5 || kr == 6 || kr == 7 || kr == 10;
        if (rotatedLand && m.Cstar[p] <= 0.0)
            m.Cstar[p] = StepStartSalinityOfU(m, p);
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
    TWaterBalanceState& w = m.Water;
    m.CrU[p] = StepStartSalinityOfU(m, p);

    const double A = m.A[s][p], B = m.B[s][p], U = 1.0 - A - B;
    const double gw = m.Gw[s][p], gu = m.Gu[s][p];

    // Salinity of the ground water flowing in: lateral inflow, and the
    // leakage through a semi-confining layer where it enters the layer.
    const double up = std::max(0.0, w.L[p]), down = std::max(0.0, -w.L[p]);
    const double cx = TransitionZoneSalinity(m, p);
    w.Cti[p] = SalinityOf(w.SaltInTop[p] + up * m.Flq[p] * m.Cqf[p], w.Gti[p] + up, 0.0, cx);
    w.Cqi[p] = SalinityOf(w.SaltInAq[p] + down * m.Flx[p] * cx, w.Gqi[p] + down, 0.0, m.Cqf[p]);

    // Well water, and the irrigation water: canal water mixed with the
    // re-used drain water and the well water used for irrigation.
    const double cw = gw > 0.0 ? m.Flq[p] * m.Cqf[p] : 0.0;
    const double wellIrr = m.Fw[s][p] * gw;
    const double canal = m.It[s][p] - gu - wellIrr;
    const double irrigation = canal + wellIrr + gu;
    double ci = m.Cic[s][p];
    if (irrigation > 0.001 && (wellIrr > 0.0 || gu > 0.0))
        ci = (canal * ci + wellIrr * cw + gu * DrainWaterSalinity(m, p, m.Cxa[p], m.Cxb[p])) / irrigation;

    const double c0A = m.CrA[p], c0B = m.CrB[p], c0U = m.CrU[p];
    TSaltStep st{m, w, s, p, A, B, U, ci, m.Kd[p] == 1 ? m.Cxa[p] : m.Cxf[p],
                 // IaA and IaB already hold the re-used and the well water.
                 m.IaA[s][p], m.IaB[s][p], m.SiU[s][p],
                 c0A, c0B, c0U, (c0A + 10.0) * 0.01, (c0B + 10.0) * 0.01, (c0U + 10.0) * 0.01};
    const double below = w.Gqo[p] + gw + w.Gd[p] - w.Gqi[p];
    if (w.Dw[p] < 0.0)
        st.IaAe = st.IaBe = st.SiUe = below;

    // Standing water meets the root zone of this season's land under key 0,
    // elsewhere the polygon's average.
    const double avCr = m.Kr[p] == 0 ? A * m.CrA[p] + B * m.CrB[p] + U * m.CrU[p]
                                     : AverageRootZoneSalinity(m, p);
    SurfaceWaterSalt(st, below, avCr);
    RootZoneSalt(st);

    const double net = w.Gqi[p] + m.Qinf[p] - w.Gqo[p] - gw - m.Qout[p];
    st.NetIn = std::max(0.0, net);
    st.NetOut = std::max(0.0, -net);
    if (m.Kd[p] == 1)
        DrainedZoneSalt(st);
    else
        TransitionZoneSalt(st);
    const double cd = DrainWaterSalinity(m, p, st.MeanCxa, st.MeanCxb);
    AquiferSalt(st);

    w.Ci[p] = ci;
    w.Cd[p] = cd;
    w.Cw[p] = cw;
}

void AddSaltToSums(const TModelState& m, int s, int p, TSeasonSums& sum)
{
    const TWaterBalanceState& w = m.Water;
    const double top = w.Gti[p] + std::max(0.0, w.L[p]);
    const double aquifer = w.Gqi[p] + std::max(0.0, -w.L[p]);
    sum.WaterInTop += top;
    sum.SaltInTop += w.Cti[p] * top;
    sum.WaterInAquifer += aquifer;
    sum.SaltInAquifer += w.Cqi[p] * aquifer;
    sum.CiIt += w.Ci[p] * m.It[s][p];
    sum.CdGd += w.Cd[p] * w.Gd[p];
    sum.CwGw += w.Cw[p] * m.Gw[s][p];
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
