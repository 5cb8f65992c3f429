// Horizontal flows between polygons and the balance at the water table.
#include "model/season/GroundwaterFlow.h"

#include <cstddef>
#include <cstring>

namespace varnelux {

namespace {

using TLayers = TWaterBalanceState::TFlowLayers;
using TFlowSide = TWaterBalanceState::TFlowSide;
using TFlowHead = TWaterBalanceState::TFlowHead;

// The horizontal flows of a side through the transition zone and through the
// aquifer side by side, as two lanes of one register: [0] the transition
// zone, [1] the aquifer. A flow record and a link keep the two values of each
// quantity next to each other (Hw, Haq; Dt, Dq; TopSalt, AquiferSalt;
// TopConductance, AquiferConductance). Each lane is the same arithmetic, in
// the same order, as on its own. The pairs lie on 16-byte boundaries, so
// that a pair is read by the arithmetic that uses it, without a load of
// its own.
using TLanes = double __attribute__((vector_size(16)));
using TMask = long long __attribute__((vector_size(16)));

TLanes LoadLanes(const double* first)
{
    TLanes lanes;
    std::memcpy(&lanes, __builtin_assume_aligned(first, alignof(TLanes)), sizeof lanes);
    return lanes;
}

#define LANE_PAIR(record, first, second)                                                  \
    static_assert(offsetof(record, second) == offsetof(record, first) + sizeof(double)   \
                      && offsetof(record, first) % alignof(TLanes) == 0                   \
                      && alignof(record) % alignof(TLanes) == 0,                          \
                  #first " and " #second " must lie side by side on a 16-byte boundary")
LANE_PAIR(TFlowHead, Hw, Haq);
LANE_PAIR(TFlowHead, Dt, Dq);
LANE_PAIR(TFlowHead, TopSalt, AquiferSalt);
LANE_PAIR(TWaterBalanceState::TFlowLink, TopConductance, AquiferConductance);
#undef LANE_PAIR

// The lanes where `mask` is set; +0 in the others.
TLanes Masked(TLanes lanes, TMask mask)
{
    return reinterpret_cast<TLanes>(reinterpret_cast<TMask>(lanes) & mask);
}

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
    const TFlowHead& own = W.Heads[p];
    const TLanes level = LoadLanes(&own.Hw), thickness = LoadLanes(&own.Dt);
    const TLanes perArea = {r.PerArea, r.PerArea};
    TLanes in = {0.0, 0.0}, out = {0.0, 0.0}, saltIn = {0.0, 0.0};
    const char* heads = reinterpret_cast<const char*>(W.Heads.data());
    char* sideFlow = reinterpret_cast<char*>(S.SideFlow[p].data());

    const TWaterBalanceState::TFlowLink* link = W.Links.data() + W.FirstLink[p];
    const TWaterBalanceState::TFlowLink* const end = W.Links.data() + W.FirstLink[p + 1];
    // Most polygons have four to six sides.
#pragma GCC unroll 4
    for (; link != end; ++link) {
        const TFlowHead& other = *reinterpret_cast<const TFlowHead*>(heads + link->HeadAt);
        const TLanes otherLevel = LoadLanes(&other.Hw);
        // Qt and Qq; the halving by a power of two is exact, as /2 is.
        const TLanes Q = (otherLevel - level) * LoadLanes(&link->TopConductance)
                         * (thickness + LoadLanes(&other.Dt)) * 0.5;
        *reinterpret_cast<double*>(sideFlow + link->SideAt) += Q[0] + Q[1];

        // Out of p where the neighbour's level is not above p's (a NaN counts
        // as in). The lane that does not apply adds +0, which leaves a sum
        // unchanged: the in-sums start at +0 and so never become −0.
        const TMask outward = otherLevel <= level;
        const TLanes flow = Q * perArea;
        out -= Masked(flow, outward);
        in += Masked(flow, ~outward);
        saltIn += Masked(flow * LoadLanes(&other.TopSalt), ~outward);
    }
    r.Gti = in[0];
    r.Gqi = in[1];
    r.Gto = out[0];
    r.Gqo = out[1];
    r.SaltInTop = saltIn[0];
    r.SaltInAq = saltIn[1];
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

    const double sources = r.Sources;
    if (semiConfined && Hw > Ztop) {
        const double Dsc = r.Dsc;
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
