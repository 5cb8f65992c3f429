// Horizontal flows between polygons and the balance at the water table.
#include "model/GroundwaterFlow.h"

#include <algorithm>

namespace varnelux {

namespace {

// Level of the aquifer top (bottom of the transition zone), m.
double AquiferTop(const TModelState& S, int q)
{
    return S.SL[q] - S.Dr[q] - S.Dx[q];
}

// Saturated thickness of the aquifer of internal polygon q: the whole aquifer,
// or down from the water table where that has fallen into it; never below 0.
double AquiferThickness(const TModelState& S, int q)
{
    return std::max(0.0, std::min(S.Hw[q], AquiferTop(S, q)) - S.BL[q]);
}

// Saturated thickness of the transition zone of internal polygon q that
// carries horizontal flow: up to the water table but not above the surface;
// where a semi-confining layer lies in it, only the part above that layer
// (the whole zone once water stands on the surface). Never below 0.
double TopLayerThickness(const TModelState& S, int q)
{
    const double Ztop = AquiferTop(S, q);
    const double Hw = S.Hw[q];
    double Dt;
    if (S.AquiferType[q] == 1)
        Dt = Hw > S.SL[q] ? S.SL[q] - Ztop : Hw - (S.SL[q] - S.Dtop[q]);
    else
        Dt = std::min(Hw, S.SL[q]) - Ztop;
    return std::max(0.0, Dt);
}

// Head of the aquifer: the pressure head of a semi-confined aquifer, else
// the water table (external polygons count as phreatic).
double AquiferHead(const TModelState& S, int q)
{
    return q <= S.NrOfIntPoly && S.AquiferType[q] == 1 ? S.Hq[q] : S.Hw[q];
}

// Salinity of the water that a neighbour sends through its transition zone,
// times the leaching efficiency of that zone: the zone below the drains
// where the neighbour has drains, its one transition zone otherwise.
double TopLayerOutflowSalt(const TModelState& S, int n)
{
    if (n > S.NrOfIntPoly) return S.Cqf[n];
    return (S.Kd[n] == 1 ? S.Cxb[n] : S.Cxf[n]) * S.Flx[n];
}

double AquiferOutflowSalt(const TModelState& S, int n)
{
    return n > S.NrOfIntPoly ? S.Cqf[n] : S.Cqf[n] * S.Flq[n];
}

} // namespace

void HorizontalFlows(TModelState& S, int p)
{
    TWaterBalanceState& W = S.Water;
    double Gti = 0, Gto = 0, Gqi = 0, Gqo = 0, saltTop = 0, saltAq = 0;

    const double perArea = 1.0 / S.Area[p];
    const double Hw = S.Hw[p];
    const double Haq = AquiferHead(S, p);
    const double D = AquiferTop(S, p) - S.BL[p];
    const double Dq = AquiferThickness(S, p);
    const double Dt = TopLayerThickness(S, p);

    const auto& position = W.SidePosition[p];
    const auto& topConductance = W.TopConductance[p];
    const auto& aquiferConductance = W.AquiferConductance[p];
    auto& sideFlow = S.SideFlow[p];

    for (int k = 1; k <= S.NrOfSides[p]; ++k) {
        const int n = position[k];
        if (n == 0) continue;
        const double HwN = S.Hw[n];
        double DtN, DqN;
        if (n > S.NrOfIntPoly) {
            // A boundary polygon: its aquifer top is taken at p's aquifer
            // thickness above its own bottom.
            const double Zn = S.BL[n] + D;
            DtN = std::max(0.0, (HwN > S.SL[p] ? S.SL[p] : HwN) - Zn);
            DqN = std::max(0.0, std::min(HwN, Zn) - S.BL[n]);
        } else {
            DtN = TopLayerThickness(S, n);
            DqN = AquiferThickness(S, n);
        }
        const double HaqN = AquiferHead(S, n);
        const double Qq = (HaqN - Haq) * aquiferConductance[k] * (Dq + DqN) / 2.0;
        const double Qt = (HwN - Hw) * topConductance[k] * (Dt + DtN) / 2.0;
        sideFlow[k] += Qt + Qq;

        if (HwN <= Hw) {
            Gto -= Qt * perArea;
        } else {
            Gti += Qt * perArea;
            saltTop += Qt * perArea * TopLayerOutflowSalt(S, n);
        }
        if (HaqN <= Haq) {
            Gqo -= Qq * perArea;
        } else {
            Gqi += Qq * perArea;
            saltAq += Qq * perArea * AquiferOutflowSalt(S, n);
        }
    }
    W.Gti[p] = Gti;
    W.Gto[p] = Gto;
    W.Gqi[p] = Gqi;
    W.Gqo[p] = Gqo;
    W.SaltInTop[p] = saltTop;
    W.SaltInAq[p] = saltAq;
}

void NetFlow(TModelState& S, int p, int s)
{
    HorizontalFlows(S, p);
    TWaterBalanceState& W = S.Water;

    const double Hw = S.Hw[p];
    const double Ztop = AquiferTop(S, p);
    const double D = Ztop - S.BL[p];
    const double h = Hw - S.BL[p];
    const bool semiConfined = S.AquiferType[p] == 1;

    if (h < D) W.Mu[p] = S.Peq[p];
    else if (h < D + S.Dx[p]) W.Mu[p] = semiConfined ? S.Psq[p] : S.Pex[p];
    else if (h < D + S.Dx[p] + S.Dr[p]) W.Mu[p] = S.Per[p];
    else W.Mu[p] = 1.0;

    const double sources = S.Qinf[p] - S.Gw[s][p] - S.Qout[p];
    if (semiConfined && Hw > Ztop) {
        const double Dsc = S.Dr[p] + S.Dx[p] - S.Dtop[p];
        const double L = S.Kvert[p] > 0.0 && Dsc > 0.0 ? (S.Hq[p] - Hw) * S.Kvert[p] / Dsc : 0.0;
        W.L[p] = L;
        W.Nq[p] = W.Gqi[p] - W.Gqo[p] - L + sources;
        S.Gnet[p] = W.Qv[p] + W.Gti[p] - W.Gto[p] + L;
    } else {
        W.L[p] = 0.0;
        W.Nq[p] = 0.0;
        S.Gnet[p] = W.Qv[p] + W.Gqi[p] - W.Gqo[p] + W.Gti[p] - W.Gto[p] + sources;
    }
}

} // namespace varnelux
