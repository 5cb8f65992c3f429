/*
 * Builds a one-polygon, one-season model state by hand for salt-balance tests, and offers helpers
 * to scale its salinities and read them back. Arrays get two elements so that index 1, the only
 * polygon and season, is valid. SaltTestState fills the land, salinities and daily water terms,
 * then calls PrepareSaltBalance on the finished state. ScaleSalinities changes salt, never water,
 * and ReportedSalinities lists results by fixed position.
 */
#include "tests/model/season/SaltTestState.h"

#include "model/season/SaltBalance.h"

namespace varnelux::testing {
namespace {

// Two elements: index 0 is left unused and index 1 holds the single polygon or season.
template <typename T>
void Fill(std::vector<T>& v, T value) { v.assign(2, value); }

} // namespace

TModelState SaltTestState(int kr, int kd)
{
    TModelState m;
    m.NrOfSeasons = 1;
    m.NrOfIntPoly = 1;
    m.TotNrOfPoly = 1;
    m.Ts[1] = 3;
    const auto poly = [&](TPolyArray& v, double x) { Fill(v, x); };
    // Season arrays are indexed [season][polygon], so only season 1 is filled.
    const auto season = [&](TSeasonArray& v, double x) { Fill(v[1], x); };
    Fill(m.Kr, kr);
    Fill(m.Kd, kd);
    Fill(m.Kf, 0);
    Fill(m.Krf, 0);
    poly(m.Area, 5000);
    poly(m.SL, 10);
    poly(m.Dr, 1);
    poly(m.Dx, 2);
    poly(m.Dd, 1.8);
    poly(m.Dq, 20);
    poly(m.BL, -13);
    for (auto* v : {&m.Dc, &m.QH1, &m.QH2, &m.Kvert, &m.Dtop, &m.Gnet})
        poly(*v, 0.0);
    for (auto* v : {&m.Ptr, &m.Ptx, &m.Ptq})
        poly(*v, 0.4);
    poly(m.Flr, 0.9);
    poly(m.Flx, 0.8);
    poly(m.Flq, 0.9);
    poly(m.Ac, 0.3);
    poly(m.Bc, 0.2);
    poly(m.Uc, 0.2);
    poly(m.CrA, 2.0);
    poly(m.CrB, 3.0);
    poly(m.CrU, 4.0);
    poly(m.Cstar, 3.5);
    poly(m.Cxf, 5.0);
    poly(m.Cxa, 4.0);
    poly(m.Cxb, 6.0);
    poly(m.Cqf, 7.0);
    poly(m.Zs, 0.0);
    poly(m.Qinf, 0.0002);
    poly(m.Cinf, 1.5);
    poly(m.Qout, 0.0001);

    season(m.A, 0.4);
    season(m.B, 0.3);
    season(m.U, 0.3);
    season(m.IaA, 0.006);
    season(m.IaB, 0.004);
    season(m.SiU, 0.0);
    for (auto* v : {&m.SoA, &m.SoB, &m.SoU, &m.Gu, &m.Fw, &m.Io, &m.Pp, &m.Frd, &m.FsU})
        season(*v, 0.0);
    season(m.Lc, 0.0005);
    season(m.Gw, 0.0008);
    // The total irrigation adds up as 0.4 · 0.006 + 0.3 · 0.004 + 0.0005 = 0.0041.
    season(m.It, 0.4 * 0.006 + 0.3 * 0.004 + 0.0005);
    season(m.Cic, 1.0);
    season(m.Csw, 1.0);
    for (auto* v : {&m.A0, &m.B0, &m.IaA0, &m.IaB0, &m.FsA, &m.FsB, &m.RiceA, &m.RiceB, &m.Is,
                    &m.EpA, &m.EpB, &m.EpU, &m.EpA0, &m.EpB0, &m.EpU0, &m.EpAe, &m.EpBe, &m.EpUe})
        v->at(1).assign(2, 0.0);

    TWaterBalanceState& w = m.Water;
    for (auto* v : {&w.Dw, &w.Dws, &w.fc, &w.RrA, &w.RrB, &w.RrU, &w.RrT, &w.LrA, &w.LrB, &w.LrU,
                    &w.LrT, &w.LcEff, &w.Ga, &w.Gb, &w.Gd, &w.Qv, &w.Gti, &w.Gto, &w.Gqi, &w.Gqo,
                    &w.SaltInTop, &w.SaltInAq, &w.Mu, &w.L, &w.Nq, &w.FfA, &w.FfB, &w.FfT, &w.JsA,
                    &w.JsB, &w.Ci, &w.Cti, &w.Cqi, &w.Cd, &w.Cw})
        v->assign(2, 0.0);
    for (auto* v : {&w.SoAe, &w.SoBe, &w.SoUe})
        (*v)[1].assign(2, 0.0);
    w.Dw[1] = w.Dws[1] = 1.5;
    w.LrA[1] = 0.0025;
    w.LrB[1] = 0.0015;
    w.RrU[1] = 0.0004;
    // Area-weighted totals: LrT = 0.4 · 0.0025 + 0.3 · 0.0015 = 0.00145, and RrT = 0.3 · 0.0004 =
    // 0.00012, since only U land has rise.
    w.LrT[1] = 0.4 * w.LrA[1] + 0.3 * w.LrB[1];
    w.RrT[1] = 0.3 * w.RrU[1];
    w.LcEff[1] = 0.0005;
    // Drain flows are set only when kd is 1, and Gd = Ga + Gb = 0.0012. With kd 0 they stay at
    // zero.
    if (kd == 1) {
        w.Ga[1] = 0.0003;
        w.Gb[1] = 0.0009;
        w.Gd[1] = 0.0012;
    }
    w.Gti[1] = 0.0002;
    // The salt inflows are each flow times its salinity (4.5 and 6.0), so ScaleSalinities must
    // scale them along with the other salinities.
    w.SaltInTop[1] = 0.0002 * 4.5;
    w.Gqi[1] = 0.0006;
    w.SaltInAq[1] = 0.0006 * 6.0;
    w.Gqo[1] = 0.0003;
    m.Sums.assign(2, {});
    PrepareSaltBalance(m);
    return m;
}

void ScaleSalinities(TModelState& m, double k)
{
    // Only index 1 is scaled, and every water rate stays as it was.
    for (auto* v : {&m.CrA, &m.CrB, &m.CrU, &m.Cstar, &m.Cxf, &m.Cxa, &m.Cxb, &m.Cqf, &m.Cinf})
        (*v)[1] *= k;
    m.Cic[1][1] *= k;
    m.Csw[1][1] *= k;
    m.Water.SaltInTop[1] *= k;
    m.Water.SaltInAq[1] *= k;
}

// This returns 15 values in a set order, so two states can be compared position by position.
std::vector<double> ReportedSalinities(const TModelState& m)
{
    const TWaterBalanceState& w = m.Water;
    return {m.CrA[1], m.CrB[1], m.CrU[1], m.Cstar[1], m.Cxf[1], m.Cxa[1], m.Cxb[1], m.Cqf[1],
            m.Zs[1], m.Csw[1][1], w.Ci[1], w.Cd[1], w.Cw[1], w.Cti[1], w.Cqi[1]};
}

} // namespace varnelux::testing
