// Sizing of the water-balance arrays and the side table of the flows.
#include "model/season/WaterBalance.h"

namespace varnelux {

namespace {

// Conductance of the transition zone at side k as polygon q gives it: the
// top-layer conductance of a semi-confined polygon, the aquifer's where the
// polygon is phreatic (its transition zone and aquifer form one layer).
double OwnTopConductance(const TModelState& S, int q, int k)
{
    return S.AquiferType[q] == 1 ? S.Ktop[q][k] : S.Kaq[q][k];
}

// One conductance for a side that two polygons give separately: the same
// value where they agree, else the harmonic mean (two half-distances of
// different media in series).
double SharedConductance(double own, double other)
{
    if (own == other) return own;
    const double sum = own + other;
    return sum > 0.0 ? 2.0 * own * other / sum : 0.0;
}

// The side of internal polygon n that faces polygon p, or 0 when n does not
// name p as a neighbour.
int SideFacing(const TModelState& S, int n, int p)
{
    for (int k = 1; k <= S.NrOfSides[n]; ++k)
        if (S.NodeIndex[S.Neighbour[n][k]] == p) return k;
    return 0;
}

template <typename TArray>
void SizeAll(TArray& values, std::size_t size)
{
    values.assign(size, {});
}

} // namespace

void PrepareWaterBalance(TModelState& S)
{
    TWaterBalanceState& W = S.Water;
    const std::size_t internal = static_cast<std::size_t>(S.NrOfIntPoly) + 1;
    const std::size_t all = static_cast<std::size_t>(S.TotNrOfPoly) + 1;

    for (auto* values : {&W.Dw, &W.Dws, &W.fc, &W.RrA, &W.RrB, &W.RrU, &W.RrT, &W.LrA, &W.LrB,
                         &W.LrU, &W.LrT, &W.LcEff, &W.Ga, &W.Gb, &W.Gd, &W.Qv, &W.Gti, &W.Gto,
                         &W.Gqi, &W.Gqo, &W.SaltInTop, &W.SaltInAq, &W.Mu, &W.L, &W.Nq, &W.FfA,
                         &W.FfB, &W.FfT, &W.JsA, &W.JsB, &W.Ci, &W.Cti, &W.Cqi, &W.Cd, &W.Cw})
        SizeAll(*values, internal);
    for (int s = 1; s <= MaxSeasons; ++s) {
        const std::size_t size = s <= S.NrOfSeasons ? internal : 0;
        SizeAll(W.SoAe[s], size);
        SizeAll(W.SoBe[s], size);
        SizeAll(W.SoUe[s], size);
    }
    SizeAll(W.Sides, internal);
    SizeAll(W.Layers, internal);
    SizeAll(S.SideFlow, all);
    S.Gnet.resize(internal, 0.0);

    for (int p = 1; p <= S.NrOfIntPoly; ++p) {
        TWaterBalanceState::TFlowLayers& layers = W.Layers[p];
        layers.SL = S.SL[p];
        layers.BL = S.BL[p];
        layers.AquiferTop = S.SL[p] - S.Dr[p] - S.Dx[p];
        layers.SemiConfined = S.AquiferType[p] == 1;
        layers.TopLayerBase = layers.SemiConfined ? S.SL[p] - S.Dtop[p] : layers.AquiferTop;
        // Heights above BL: aquifer top, root-zone bottom, surface.
        const double D = layers.AquiferTop - layers.BL;
        layers.Table = MakeStorageProfile({D, D + S.Dx[p], D + S.Dx[p] + S.Dr[p]},
                                          {S.Peq[p], layers.SemiConfined ? S.Psq[p] : S.Pex[p], S.Per[p], 1.0});
        layers.AquiferHead = MakeStorageProfile({D}, {S.Peq[p], S.Psq[p]});
    }
    W.Links.clear();
    W.FirstLink.assign(internal + 1, 0);
    int boundaryHead = S.TotNrOfPoly;
    for (int p = 1; p <= S.NrOfIntPoly; ++p) {
        const double D = W.Layers[p].AquiferTop - S.BL[p];
        W.FirstLink[p] = static_cast<int>(W.Links.size());
        for (int k = 1; k <= S.NrOfSides[p]; ++k) {
            TWaterBalanceState::TFlowSide& side = W.Sides[p][k];
            const int n = S.NodeIndex[S.Neighbour[p][k]];
            side.Neighbour = n;
            side.Head = n > S.NrOfIntPoly ? ++boundaryHead : n;
            side.TopConductance = OwnTopConductance(S, p, k);
            side.AquiferConductance = S.Kaq[p][k];
            if (n > S.NrOfIntPoly) side.BoundaryAquiferTop = S.BL[n] + D;
            const int back = n >= 1 && n <= S.NrOfIntPoly ? SideFacing(S, n, p) : 0;
            if (back > 0) {
                side.TopConductance = SharedConductance(side.TopConductance, OwnTopConductance(S, n, back));
                side.AquiferConductance = SharedConductance(side.AquiferConductance, S.Kaq[n][back]);
            }
            if (n != 0)
                W.Links.push_back({static_cast<int>(k * sizeof(double)),
                                   static_cast<int>(side.Head * sizeof(TWaterBalanceState::TFlowHead)),
                                   side.TopConductance, side.AquiferConductance});
        }
    }
    W.FirstLink[internal] = static_cast<int>(W.Links.size());
    W.Heads.assign(static_cast<size_t>(boundaryHead) + 1, {});
}

} // namespace varnelux
