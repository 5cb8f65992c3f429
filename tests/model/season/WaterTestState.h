// Small hand-built model states for the water-balance and flow tests: a
// rectangular grid of square internal polygons (100 m apart, area 10 000 m²,
// conductances as given since side length equals node distance), optionally
// ringed by external polygons, with one season of daily rates.
#pragma once

#include "model/season/ModelState.h"
#include "model/season/WaterBalance.h"

namespace varnelux::test {

struct TGridShape {
    int Columns = 3;
    int Rows = 3;
    bool Boundary = false;   // ring of external polygons around the grid
};

// Position of the internal polygon at column c, row r (both from 0).
inline int GridPosition(const TGridShape& g, int c, int r) { return 1 + r * g.Columns + c; }

inline TModelState MakeGridState(const TGridShape& g)
{
    TModelState S;
    const int ni = g.Columns * g.Rows;
    const int ringColumns = g.Columns + 2;
    const int ne = g.Boundary ? ringColumns * (g.Rows + 2) - ni : 0;
    S.NrOfYears = 1;
    S.NrOfSeasons = 1;
    S.Ts[1] = 3;
    S.NrOfIntPoly = ni;
    S.NrOfExtPoly = ne;
    S.TotNrOfPoly = ni + ne;
    const auto all = static_cast<std::size_t>(S.TotNrOfPoly + 1);
    const auto internal = static_cast<std::size_t>(ni + 1);

    S.Node.assign(all, 0);
    S.NodeIndex.assign(all, 0);
    for (int q = 1; q <= S.TotNrOfPoly; ++q) S.Node[q] = S.NodeIndex[q] = q;
    S.BL.assign(all, 0.0);
    S.Hw.assign(all, 8.0);
    S.Cqf.assign(all, 1.5);
    S.Flq.assign(all, 1.0);
    S.Kie.assign(all, 2);
    S.NrOfSides.assign(all, 0);
    S.Neighbour.assign(all, {});
    S.Kaq.assign(all, {});
    S.Ktop.assign(all, {});
    S.Area.assign(all, 10000.0);

    for (TPolyArray* a : {&S.SL, &S.Dr, &S.Dx, &S.Ptr, &S.Ptx, &S.Ptq, &S.Per, &S.Pex, &S.Peq,
                          &S.Psq, &S.Flr, &S.Flx, &S.Dd, &S.QH1, &S.QH2, &S.Dc, &S.Qinf, &S.Qout,
                          &S.Hp, &S.Kvert, &S.Dtop, &S.Hq, &S.CrA, &S.CrB, &S.CrU, &S.Cxa, &S.Cxb,
                          &S.Cxf, &S.Cstar, &S.Zs, &S.Gnet, &S.Cinf, &S.Ac, &S.Bc, &S.Uc})
        a->assign(internal, 0.0);
    S.AquiferType.assign(all, 0);
    S.Kd.assign(internal, 0);
    S.Kr.assign(internal, 0);
    for (int p = 1; p <= ni; ++p) {
        S.Kie[p] = 1;
        S.SL[p] = 10.0;
        S.Dr[p] = 1.0;
        S.Dx[p] = 2.0;
        S.Per[p] = 0.05;
        S.Pex[p] = 0.1;
        S.Peq[p] = 0.15;
        S.Psq[p] = 0.005;
        S.Ptr[p] = S.Ptx[p] = S.Ptq[p] = 0.4;
        S.Flr[p] = S.Flx[p] = 1.0;
        S.Dd[p] = 1.8;
        S.QH1[p] = 0.002;
        S.QH2[p] = 0.001;
        S.Dc[p] = 2.0;
        S.Kvert[p] = 0.01;
        S.Dtop[p] = 1.5;
        S.Hq[p] = 8.0;
        S.CrA[p] = S.CrB[p] = S.CrU[p] = 2.0;
        S.Cxa[p] = 2.5;
        S.Cxb[p] = 3.0;
        S.Cxf[p] = 2.0;
    }

    // Neighbours N, E, S, W in clockwise order; outside the grid either a
    // ring polygon or no side at all.
    int nextExternal = ni;
    std::vector<int> ring(static_cast<std::size_t>(ringColumns * (g.Rows + 2)), 0);
    auto ringPosition = [&](int c, int r) {
        int& slot = ring[static_cast<std::size_t>((r + 1) * ringColumns + c + 1)];
        if (slot == 0) slot = ++nextExternal;
        return slot;
    };
    for (int r = 0; r < g.Rows; ++r)
        for (int c = 0; c < g.Columns; ++c) {
            const int p = GridPosition(g, c, r);
            const int dc[4] = {0, 1, 0, -1};
            const int dr[4] = {-1, 0, 1, 0};
            int k = 0;
            for (int d = 0; d < 4; ++d) {
                const int c2 = c + dc[d];
                const int r2 = r + dr[d];
                int n = 0;
                if (c2 >= 0 && c2 < g.Columns && r2 >= 0 && r2 < g.Rows) n = GridPosition(g, c2, r2);
                else if (g.Boundary) n = ringPosition(c2, r2);
                if (n == 0) continue;
                ++k;
                S.Neighbour[p][k] = n;
                S.Kaq[p][k] = 1.0;
                S.Ktop[p][k] = 0.2;
            }
            S.NrOfSides[p] = k;
        }
    for (int q = ni + 1; q <= S.TotNrOfPoly; ++q) S.Hw[q] = 8.0;

    auto season = [&](TSeasonArray& a, double value) { a[1].assign(internal, value); };
    season(S.A, 0.5);
    season(S.B, 0.3);
    season(S.U, 0.2);
    season(S.Pp, 0.002);
    season(S.EpA0, 0.005);
    season(S.EpB0, 0.004);
    season(S.EpU0, 0.003);
    for (TSeasonArray* a : {&S.EpA, &S.EpB, &S.EpU, &S.EpAe, &S.EpBe, &S.EpUe, &S.SiU, &S.SoU,
                            &S.SoA, &S.SoB, &S.Gu, &S.Fw, &S.Gw, &S.Frd, &S.Io, &S.It, &S.Is,
                            &S.A0, &S.B0, &S.IaA0, &S.IaB0, &S.Csw, &S.RiceA, &S.RiceB})
        season(*a, 0.0);
    season(S.IaA, 0.006);
    season(S.IaB, 0.003);
    season(S.Lc, 0.001);
    season(S.Cic, 1.0);
    season(S.FsA, 0.8);
    season(S.FsB, 0.8);
    season(S.FsU, 0.8);
    return S;
}

// The inputs that make every water term of the root zone and the drains
// zero: no rain, irrigation, evapotranspiration, canal losses or wells.
inline void RemoveVerticalFluxes(TModelState& S)
{
    for (int p = 1; p <= S.NrOfIntPoly; ++p) {
        S.Pp[1][p] = S.IaA[1][p] = S.IaB[1][p] = S.Lc[1][p] = 0.0;
        S.EpA0[1][p] = S.EpB0[1][p] = S.EpU0[1][p] = 0.0;
        S.Gw[1][p] = S.Qinf[p] = S.Qout[p] = 0.0;
        S.Kd[p] = 0;
    }
}

} // namespace varnelux::test
