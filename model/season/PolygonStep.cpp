// Loading a polygon's step record from the model's arrays and storing its
// salt state and terms back: one table per kind of array, read in one
// direction by the load and in the other by the store.
#include "model/season/MinMax.h"
#include "model/season/ModelState.h"

#include <cstddef>
#include <type_traits>

namespace varnelux {

namespace {

// Each entry pairs a member pointer to an array (of the model state or of its water-balance state)
// with a member pointer to the double of the step record that mirrors it. One table therefore
// drives both directions: Load copies array to record, Store copies record to array. Only doubles
// fit, so the int keys Kd and Kr are copied by hand in LoadPolygonStep.
template <typename TArray, typename TOwner>
struct TField {
    TArray TOwner::* Array;
    double TPolygonStep::* Value;
};
using TSeasonField = TField<TSeasonArray, TModelState>;                 // [s][p]
using TPolyField = TField<TPolyArray, TModelState>;                     // [p]
using TWaterSeasonField = TField<TSeasonArray, TWaterBalanceState>;     // [s][p]
using TWaterField = TField<TPolyArray, TWaterBalanceState>;             // [p]

using S = TModelState;
using W = TWaterBalanceState;
using R = TPolygonStep;

// Loaded only: the season's inputs and the polygon's constants.
constexpr TSeasonField SeasonInputs[] = {
    {&S::A, &R::A}, {&S::B, &R::B}, {&S::Pp, &R::Pp}, {&S::SiU, &R::SiU}, {&S::SoA, &R::SoA},
    {&S::SoB, &R::SoB}, {&S::SoU, &R::SoU}, {&S::EpA0, &R::EpA0}, {&S::EpB0, &R::EpB0},
    {&S::EpU0, &R::EpU0}, {&S::FsA, &R::FsA}, {&S::FsB, &R::FsB}, {&S::FsU, &R::FsU}, {&S::Lc, &R::Lc},
    {&S::Frd, &R::Frd}, {&S::Cic, &R::Cic}, {&S::It, &R::It},
    {&S::Gu, &R::Gu}, {&S::Gw, &R::Gw}, {&S::Fw, &R::Fw},
};
// Indexed by polygon only, these are the same in every season. Like SeasonInputs they sit in no
// store table, so the arrays never see what the record holds for them.
constexpr TPolyField PolygonConstants[] = {
    {&S::SL, &R::SL}, {&S::Dr, &R::Dr}, {&S::Dx, &R::Dx}, {&S::Dd, &R::Dd}, {&S::Dc, &R::Dc},
    {&S::QH1, &R::QH1}, {&S::QH2, &R::QH2}, {&S::Kvert, &R::Kvert}, {&S::Dtop, &R::Dtop},
    {&S::Flr, &R::Flr}, {&S::Flx, &R::Flx}, {&S::Flq, &R::Flq}, {&S::Qinf, &R::Qinf},
    {&S::Qout, &R::Qout}, {&S::Cinf, &R::Cinf}, {&S::Ac, &R::Ac}, {&S::Bc, &R::Bc}, {&S::Uc, &R::Uc},
};

// Loaded and stored back: what the step changes.
constexpr TSeasonField SeasonValues[] = {
    {&S::IaA, &R::IaA}, {&S::IaB, &R::IaB}, {&S::Csw, &R::Csw}, {&S::U, &R::U},
    {&S::EpAe, &R::EpAe}, {&S::EpBe, &R::EpBe}, {&S::EpUe, &R::EpUe}, {&S::EpA, &R::EpA},
    {&S::EpB, &R::EpB}, {&S::EpU, &R::EpU},
};
// The salt state and Gnet carry from season to season in [p] arrays. Each season's store leaves
// the values that the next season's load picks up.
constexpr TPolyField PolygonValues[] = {
    {&S::CrA, &R::CrA}, {&S::CrB, &R::CrB}, {&S::CrU, &R::CrU}, {&S::Cstar, &R::Cstar},
    {&S::Cxa, &R::Cxa}, {&S::Cxb, &R::Cxb}, {&S::Cxf, &R::Cxf}, {&S::Cqf, &R::Cqf}, {&S::Zs, &R::Zs},
    {&S::Gnet, &R::Gnet},
};
// These runoff terms live in the water-balance state, indexed [s][p] like the season arrays.
constexpr TWaterSeasonField WaterSeasonTerms[] = {
    {&W::SoAe, &R::SoAe}, {&W::SoBe, &R::SoBe}, {&W::SoUe, &R::SoUe},
};
constexpr TWaterField WaterTerms[] = {
    {&W::Dw, &R::Dw}, {&W::Dws, &R::Dws}, {&W::fc, &R::fc}, {&W::RrA, &R::RrA}, {&W::RrB, &R::RrB},
    {&W::RrU, &R::RrU}, {&W::RrT, &R::RrT}, {&W::LrA, &R::LrA}, {&W::LrB, &R::LrB},
    {&W::LrU, &R::LrU}, {&W::LrT, &R::LrT}, {&W::LcEff, &R::LcEff}, {&W::Ga, &R::Ga},
    {&W::Gb, &R::Gb}, {&W::Gd, &R::Gd}, {&W::Qv, &R::Qv}, {&W::Mu, &R::Mu}, {&W::L, &R::L},
    {&W::Nq, &R::Nq}, {&W::Ci, &R::Ci}, {&W::Cti, &R::Cti}, {&W::Cqi, &R::Cqi}, {&W::Cd, &R::Cd},
    {&W::Cw, &R::Cw},
};
// These six terms are loaded and stored with the others. StoreHorizontalFlows can also write them
// back on their own without touching the rest of the record.
constexpr TWaterField HorizontalFlowTerms[] = {
    {&W::Gti, &R::Gti}, {&W::Gto, &R::Gto}, {&W::Gqi, &R::Gqi}, {&W::Gqo, &R::Gqo},
    {&W::SaltInTop, &R::SaltInTop}, {&W::SaltInAq, &R::SaltInAq},
};

// The if constexpr picks the indexing at compile time: [s][p] for season arrays, [p] for polygon
// arrays, where s is ignored. Nothing checks bounds, so s and p must lie within every array named
// in the table.
template <typename TArray, typename TOwner, std::size_t N>
void Load(const TOwner& owner, int s, int p, const TField<TArray, TOwner> (&fields)[N], TPolygonStep& r)
{
    // Unrolled, each field's member pointers are constants of the code.
#pragma GCC unroll 64
    for (const auto& f : fields) {
        if constexpr (std::is_same_v<TArray, TSeasonArray>)
            r.*f.Value = (owner.*f.Array)[s][p];
        else
            r.*f.Value = (owner.*f.Array)[p];
    }
}

template <typename TArray, typename TOwner, std::size_t N>
void Store(TOwner& owner, int s, int p, const TField<TArray, TOwner> (&fields)[N], const TPolygonStep& r)
{
#pragma GCC unroll 64
    // This mirrors Load. A [p] table ignores s, which lets StoreHorizontalFlows pass 0 for it.
    for (const auto& f : fields) {
        if constexpr (std::is_same_v<TArray, TSeasonArray>)
            (owner.*f.Array)[s][p] = r.*f.Value;
        else
            (owner.*f.Array)[p] = r.*f.Value;
    }
}

// What the season's inputs and the polygon's constants fix for every step of
// the season.
void SetSeasonConstants(TPolygonStep& r)
{
    // Example: A = 0.3, B = 0.5 gives UShare 0.2. With Ac = 0.25, Bc = 0.4, Uc = 0.1 the rotated
    // shares are 0.05, 0.1 and 0.1.
    r.UShare = 1.0 - r.A - r.B;
    r.RotatedA = r.A - r.Ac;
    r.RotatedB = r.B - r.Bc;
    r.RotatedU = r.UShare - r.Uc;
    // Seepage is dropped when A + B falls below 0.001. Otherwise a negative Lc is clipped to 0,
    // and because Larger returns its first argument when Lc is no number, a NaN Lc also gives 0.
    r.CanalSeepage = r.UShare > 0.999 ? 0.0 : Larger(0.0, r.Lc);
    r.AquiferDepth = r.Dr + r.Dx;
    // Example: Dc = 1.5 and Dr = 1.0 give 1.0.
    r.CapillaryRange = r.Dc - r.Dr / 2.0;
    r.Sources = r.Qinf - r.Gw - r.Qout;
    r.ExternalSalt = r.Qinf * r.Cinf;
    r.WellLeaching = r.Gw * r.Flq;
    r.Dsc = r.AquiferDepth - r.Dtop;
    r.WellIrrigation = r.Fw * r.Gw;
    // Irrigation adds back what CanalWater subtracts, so it equals It up to rounding. Example: It
    // = 0.01, Gu = 0.002, Fw = 0.5, Gw = 0.004 give WellIrrigation 0.002, CanalWater 0.006 and
    // Irrigation 0.01.
    r.CanalWater = r.It - r.Gu - r.WellIrrigation;
    r.Irrigation = r.CanalWater + r.WellIrrigation + r.Gu;
    // This is true only when more than 0.001 is applied and part of it comes from wells or re-used
    // water.
    r.MixedIrrigation = r.Irrigation > 0.001 && (r.WellIrrigation > 0.0 || r.Gu > 0.0);
}

} // namespace

TPolygonStep& LoadPolygonStep(TModelState& state, int s, int p)
{
    // The first load for a position beyond the end sizes Steps to NrOfIntPoly + 1. Records already
    // present are kept, so TableLayer, which no table copies, survives from one season to the
    // next. p must not exceed NrOfIntPoly.
    if (state.Steps.size() <= static_cast<size_t>(p))
        state.Steps.resize(static_cast<size_t>(state.NrOfIntPoly) + 1);
    TPolygonStep& r = state.Steps[p];
    Load(state, s, p, SeasonInputs, r);
    Load(state, s, p, PolygonConstants, r);
    r.Kd = state.Kd[p];
    r.Kr = state.Kr[p];
    // Area[p] must not be zero; a zero area would make PerArea infinite.
    r.PerArea = 1.0 / state.Area[p];
    Load(state, s, p, SeasonValues, r);
    Load(state, s, p, PolygonValues, r);
    Load(state.Water, s, p, WaterSeasonTerms, r);
    Load(state.Water, s, p, WaterTerms, r);
    Load(state.Water, s, p, HorizontalFlowTerms, r);
    // This runs last because it reads A, B, Ac, Bc, Uc, It, Gw and the other values loaded above.
    SetSeasonConstants(r);
    return r;
}

void StoreHorizontalFlows(TModelState& state, int p, const TPolygonStep& r)
{
    Store(state.Water, 0, p, HorizontalFlowTerms, r);
}

void StorePolygonStep(TModelState& state, int s, int p)
{
    // The record must have been filled by LoadPolygonStep for this p. Derived values such as
    // UShare stay in the record only.
    const TPolygonStep& r = state.Steps[p];
    Store(state, s, p, SeasonValues, r);
    Store(state, s, p, PolygonValues, r);
    Store(state.Water, s, p, WaterSeasonTerms, r);
    Store(state.Water, s, p, WaterTerms, r);
    StoreHorizontalFlows(state, p, r);
}

} // namespace varnelux
