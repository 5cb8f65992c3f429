// Horizontal flows between polygons and the balance at the water table.
#include "model/GroundwaterFlow.h"

namespace varnelux {

namespace {

using TLayers = TWaterBalanceState::TFlowLayers;
using TFlowSide = TWaterBalanceState::TFlowSide;
using TFlowHead = TWaterBalanceState::TFlowHead;

// The flow records of internal polygon p's boundary sides. A boundary polygon
// is phreatic and sends its aquifer water through both layers; its aquifer
// top is taken at p's aquifer thickness above its own bottom.
void UpdateBoundarySides(TModelState& S, int p)
{
    TWaterBalanceState& W = S.Water;
    const double SL = W.Layers[p].SL;
    for (int k = 1; k <= S.NrOfSides[p]; ++k) {
        const TFlowSide& side = W.Sides[p][k];
        const int n = side.Neighbour;
        if (n <= S.NrOfIntPoly) continue;
        const TFlowHead& boundary = W.Heads[n];
        TFlowHead& head = W.Heads[side.Head];
        head = boundary;
        const double Zn = side.BoundaryAquiferTop;
        head.Dt = Larger(0.0, Smaller(boundary.Hw, SL) - Zn);
        head.Dq = Larger(0.0, Smaller(boundary.Hw, Zn) - S.BL[n]);
    }
}

} // namespace

void UpdateFlowHeads(TModelState& S)
{
    for (int q = 1; q <= S.TotNrOfPoly; ++q) {
        UpdateFlowLevels(S, q);
        UpdateFlowSalinities(S, q);
    }
    for (int p = 1; p <= S.NrOfIntPoly; ++p)
        UpdateBoundarySides(S, p);
}

void UpdateFlowHeadsAround(TModelState& S, int p)
{
    for (const TFlowSide& side : S.Water.Sides[p]) {
        const int q = side.Neighbour;
        if (q == 0) continue;
        UpdateFlowLevels(S, q);
        UpdateFlowSalinities(S, q);
    }
    UpdateFlowLevels(S, p);
    UpdateFlowSalinities(S, p);
    UpdateBoundarySides(S, p);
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

    const double perArea = r.PerArea;
    const TFlowHead& own = W.Heads[p];
    const double Hw = own.Hw, Haq = own.Haq, Dq = own.Dq, Dt = own.Dt;
    const char* heads = reinterpret_cast<const char*>(W.Heads.data());
    char* sideFlow = reinterpret_cast<char*>(S.SideFlow[p].data());

    const TWaterBalanceState::TFlowLink* link = W.Links.data() + W.FirstLink[p];
    const TWaterBalanceState::TFlowLink* const end = W.Links.data() + W.FirstLink[p + 1];
    for (; link != end; ++link) {
        const TFlowHead& other = *reinterpret_cast<const TFlowHead*>(heads + link->HeadAt);
        const double HwN = other.Hw, HaqN = other.Haq;
        const double Qq = (HaqN - Haq) * link->AquiferConductance * (Dq + other.Dq) / 2.0;
        const double Qt = (HwN - Hw) * link->TopConductance * (Dt + other.Dt) / 2.0;
        *reinterpret_cast<double*>(sideFlow + link->SideAt) += Qt + Qq;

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
    TPolygonStep& r = LoadPolygonStep(S, s, p);
    r.TableLayer = TableLayer(S, p);
    NetFlow(S, r, p);
    StorePolygonStep(S, s, p);
}

int TableLayer(const TModelState& S, int p)
{
    const TLayers& layers = S.Water.Layers[p];
    return StorageLayer(layers.Table, S.Hw[p] - layers.BL);
}

void NetFlow(TModelState& S, TPolygonStep& r, int p)
{
    HorizontalFlows(S, p, r);

    const TLayers& layers = S.Water.Layers[p];
    const double Hw = S.Hw[p];
    const double Ztop = layers.AquiferTop;
    const bool semiConfined = layers.SemiConfined;
    r.Mu = layers.Table.Mu[r.TableLayer];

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
    int tableLayer = TableLayer(S, p);
    MoveHeads(S, p, S.Gnet[p], S.Water.Nq[p], tableLayer);
}

void MoveHeads(TModelState& S, int p, double Gnet, double Nq, int& tableLayer)
{
    const TLayers& layers = S.Water.Layers[p];
    double& Hw = S.Hw[p];
    if (!layers.SemiConfined) {
        Hw = MoveLevelIn(layers.Table, layers.BL, Hw, Gnet, tableLayer);
        return;
    }
    double& Hq = S.Hq[p];
    const double Ztop = layers.AquiferTop;
    // Confined as NetFlow found the polygon at the start of the step.
    const bool confined = Hw > Ztop;
    if (confined)
        Hq = MoveLevel(layers.AquiferHead, layers.BL, Hq, Nq);
    Hw = MoveLevelFrom(layers.Table, layers.BL, Hw, Gnet, tableLayer);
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
    tableLayer = TableLayer(S, p);
}

} // namespace varnelux
