// Horizontal flows between polygons and the balance at the water table.
#include "model/GroundwaterFlow.h"

#include <algorithm>

namespace varnelux {

namespace {

using TLayers = TWaterBalanceState::TFlowLayers;
using TFlowSide = TWaterBalanceState::TFlowSide;
using TFlowHead = TWaterBalanceState::TFlowHead;

} // namespace

void UpdateFlowHeads(TModelState& S)
{
    S.Water.Heads.resize(static_cast<size_t>(S.TotNrOfPoly) + 1);
    for (int q = 1; q <= S.TotNrOfPoly; ++q) {
        UpdateFlowLevels(S, q);
        UpdateFlowSalinities(S, q);
    }
}

void UpdateFlowHeadsAround(TModelState& S, int p)
{
    S.Water.Heads.resize(static_cast<size_t>(S.TotNrOfPoly) + 1);
    for (const TFlowSide& side : S.Water.Sides[p]) {
        const int q = side.Neighbour;
        if (q == 0) continue;
        UpdateFlowLevels(S, q);
        UpdateFlowSalinities(S, q);
    }
    UpdateFlowLevels(S, p);
    UpdateFlowSalinities(S, p);
}

void HorizontalFlows(TModelState& S, int p)
{
    TPolygonStep r;
    r.PerArea = 1.0 / S.Area[p];
    UpdateFlowHeadsAround(S, p);
    HorizontalFlows(S, p, r);
    StoreHorizontalFlows(S, p, r);
}

void HorizontalFlows(TModelState& S, int p, TPolygonStep& r)
{
    const TWaterBalanceState& W = S.Water;
    double Gti = 0, Gto = 0, Gqi = 0, Gqo = 0, saltTop = 0, saltAq = 0;

    const double SL = W.Layers[p].SL;
    const double perArea = r.PerArea;
    const TFlowHead& own = W.Heads[p];
    const double Hw = own.Hw, Haq = own.Haq, Dq = own.Dq, Dt = own.Dt;
    const int internal = S.NrOfIntPoly;
    const auto& sides = W.Sides[p];
    auto& sideFlow = S.SideFlow[p];

    for (int k = 1; k <= S.NrOfSides[p]; ++k) {
        const TFlowSide& side = sides[k];
        const int n = side.Neighbour;
        if (n == 0) continue;
        const TFlowHead& other = W.Heads[n];
        const double HwN = other.Hw, HaqN = other.Haq;
        double DtN = other.Dt, DqN = other.Dq;
        if (n > internal) {
            // A boundary polygon, phreatic, with its aquifer top taken at p's
            // aquifer thickness above its own bottom.
            const double Zn = side.BoundaryAquiferTop;
            DtN = std::max(0.0, std::min(HwN, SL) - Zn);
            DqN = std::max(0.0, std::min(HwN, Zn) - S.BL[n]);
        }
        const double Qq = (HaqN - Haq) * side.AquiferConductance * (Dq + DqN) / 2.0;
        const double Qt = (HwN - Hw) * side.TopConductance * (Dt + DtN) / 2.0;
        sideFlow[k] += Qt + Qq;

        if (HwN <= Hw) {
            Gto -= Qt * perArea;
        } else {
            Gti += Qt * perArea;
            saltTop += Qt * perArea * other.TopSalt;
        }
        if (HaqN <= Haq) {
            Gqo -= Qq * perArea;
        } else {
            Gqi += Qq * perArea;
            saltAq += Qq * perArea * other.AquiferSalt;
        }
    }
    r.Gti = Gti;
    r.Gto = Gto;
    r.Gqi = Gqi;
    r.Gqo = Gqo;
    r.SaltInTop = saltTop;
    r.SaltInAq = saltAq;
}

void NetFlow(TModelState& S, int p, int s)
{
    UpdateFlowHeadsAround(S, p);
    NetFlow(S, LoadPolygonStep(S, s, p), p);
    StorePolygonStep(S, s, p);
}

void NetFlow(TModelState& S, TPolygonStep& r, int p)
{
    HorizontalFlows(S, p, r);

    const TLayers& layers = S.Water.Layers[p];
    const double Hw = S.Hw[p];
    const double Ztop = layers.AquiferTop;
    const bool semiConfined = layers.SemiConfined;
    r.Mu = layers.Table.Mu[StorageLayer(layers.Table, Hw - layers.BL)];

    const double sources = r.Qinf - r.Gw - r.Qout;
    if (semiConfined && Hw > Ztop) {
        const double Dsc = r.Dr + r.Dx - r.Dtop;
        const double L = r.Kvert > 0.0 && Dsc > 0.0 ? (S.Hq[p] - Hw) * r.Kvert / Dsc : 0.0;
        r.L = L;
        r.Nq = r.Gqi - r.Gqo - L + sources;
        r.Gnet = r.Qv + r.Gti - r.Gto + L;
    } else {
        r.L = 0.0;
        r.Nq = 0.0;
        r.Gnet = r.Qv + r.Gqi - r.Gqo + r.Gti - r.Gto + sources;
    }
}

void MoveHeads(TModelState& S, int p)
{
    MoveHeads(S, p, S.Gnet[p], S.Water.Nq[p]);
}

void MoveHeads(TModelState& S, int p, double Gnet, double Nq)
{
    const TLayers& layers = S.Water.Layers[p];
    double& Hw = S.Hw[p];
    if (!layers.SemiConfined) {
        Hw = MoveLevel(layers.Table, layers.BL, Hw, Gnet);
        return;
    }
    double& Hq = S.Hq[p];
    const double Ztop = layers.AquiferTop;
    // Confined as NetFlow found the polygon at the start of the step.
    const bool confined = Hw > Ztop;
    if (confined)
        Hq = MoveLevel(layers.AquiferHead, layers.BL, Hq, Nq);
    Hw = MoveLevel(layers.Table, layers.BL, Hw, Gnet);
    bool phreatic = !confined;
    if (confined && Hw <= Ztop) {
        // The table has fallen into the aquifer: the aquifer's own store, above
        // or short of its full state, joins the one water table.
        const double held = StoredBetween(layers.AquiferHead, layers.AquiferHead.Top[0], Hq - layers.BL);
        Hw = MoveLevel(layers.Table, layers.BL, Hw, held);
        phreatic = true;
    }
    // A phreatic aquifer's head is the water table; an aquifer that has
    // just filled up to its top is confined again from a full state.
    if (phreatic)
        Hq = Hw <= Ztop ? Hw : Ztop;
}

} // namespace varnelux
