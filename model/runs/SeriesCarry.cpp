/*
 * Carries a series' results from one year's run to the next. KeepWorkingValues copies the year's
 * working values into st.Salt.Series before the data test reloads input. After that test,
 * CarryOverSeriesState compares the newly loaded input with the input of the year before. Where
 * the input is unchanged it puts the working value back, and where it changed it derives the value
 * again. Two tables of pointers to members pair each model-state array with its slot in
 * TSeriesState, so the copying is done by loops over them.
 */
#include "model/runs/SeriesCarry.h"

#include "model/season/RotationKeys.h"
#include "model/season/UInitialCalc.h"

#include <utility>

namespace varnelux {

namespace {

using TSeasonMember = TSeasonArray TModelState::*;
using TSeriesMember = TSeriesState::TSeasonValues TSeriesState::*;

// The input quantities of a season that the run changes or derives from, and
// where the series keeps their values of the year before.
struct TCarriedInput {
    TSeasonMember state;
    TSeriesMember input;
};
// All ten input quantities are compared with the year before. Only the first five of them are also
// restored from WorkingValues.
constexpr TCarriedInput CarriedInputs[] = {
    {&TModelState::A, &TSeriesState::InA},     {&TModelState::B, &TSeriesState::InB},
    {&TModelState::IaA, &TSeriesState::InIaA}, {&TModelState::IaB, &TSeriesState::InIaB},
    {&TModelState::Gu, &TSeriesState::InGu},   {&TModelState::Fw, &TSeriesState::InFw},
    {&TModelState::Gw, &TSeriesState::InGw},   {&TModelState::EpA, &TSeriesState::InEpA},
    {&TModelState::EpB, &TSeriesState::InEpB}, {&TModelState::EpU, &TSeriesState::InEpU},
};

struct TWorkingValue {
    TSeasonMember state;
    TSeriesMember working;
};
constexpr TWorkingValue WorkingValues[] = {
    {&TModelState::A, &TSeriesState::A},     {&TModelState::B, &TSeriesState::B},
    {&TModelState::IaA, &TSeriesState::IaA}, {&TModelState::IaB, &TSeriesState::IaB},
    {&TModelState::Gu, &TSeriesState::Gu},
};

} // namespace

void KeepWorkingValues(TModelState& st, int year)
{
    TSeriesState& keep = st.Salt.Series;
    // A repeated run of the same year returns here, so the snapshot is not overwritten by the
    // input that its failed data test loaded.
    if (keep.KeptForYear == year)
        return;
    keep.KeptForYear = year;
    for (const TWorkingValue& v : WorkingValues)
        keep.*v.working = st.*v.state;
    keep.Kr = st.Kr;
    keep.KrInit = st.KrInit;
    keep.Ac = st.Ac;
    keep.Bc = st.Bc;
    keep.Uc = st.Uc;
    keep.AcCopy = st.AcCopy;
    keep.BcCopy = st.BcCopy;
    keep.UcCopy = st.UcCopy;
}

void CarryOverSeriesState(const TDataMod& data, TModelState& st)
{
    TSeriesState& series = st.Salt.Series;
    // The input is captured before the loop below overwrites A, B, Gu, IaA and IaB. At the end it
    // is moved into `series`, so the next year compares against this year's input as loaded and
    // not against working values.
    TSeriesState loaded;
    for (const TCarriedInput& c : CarriedInputs)
        loaded.*c.input = st.*c.state;
    // Year 1 has no earlier input to compare with. It only records its input at the end.
    if (data.CurrentYear >= 2) {
        bool areasChanged = false;
        for (int s = 1; s <= st.NrOfSeasons; ++s) {
            for (int p = 1; p <= st.NrOfIntPoly; ++p) {
                const auto changed = [&](TSeriesMember input) {
                    return (loaded.*input)[s][p] != (series.*input)[s][p];
                };
                const bool areaA = changed(&TSeriesState::InA), areaB = changed(&TSeriesState::InB);
                // The farmers' areas stay unless the input area changed; the
                // input area is what a recovering area grows back to.
                st.A0[s][p] = st.A[s][p];
                st.B0[s][p] = st.B[s][p];
                // Example: the input A is 0.4 in both years and the farmers shrank it to 0.36. A
                // goes back to 0.36, while A0 holds the input 0.4.
                if (!areaA)
                    st.A[s][p] = series.A[s][p];
                if (!areaB)
                    st.B[s][p] = series.B[s][p];
                areasChanged = areasChanged || areaA || areaB;

                const bool reuse = changed(&TSeriesState::InGu);
                if (!reuse)
                    st.Gu[s][p] = series.Gu[s][p];
                // A change in any input that feeds the irrigation derives it again with
                // IrrigationWithReuse and makes the result the new IaA0/IaB0. Otherwise the
                // irrigation of the year before comes back.
                if (areaA || areaB || reuse || changed(&TSeriesState::InIaA)
                    || changed(&TSeriesState::InIaB) || changed(&TSeriesState::InFw)
                    || changed(&TSeriesState::InGw)) {
                    IrrigationWithReuse(st, p, s);
                    st.IaA0[s][p] = st.IaA[s][p];
                    st.IaB0[s][p] = st.IaB[s][p];
                } else {
                    st.IaA[s][p] = series.IaA[s][p];
                    st.IaB[s][p] = series.IaB[s][p];
                }
                // A changed Ep resets its working value and both copies to the new input. An
                // unchanged one stays as loaded.
                if (changed(&TSeriesState::InEpA))
                    st.EpA0[s][p] = st.EpAe[s][p] = st.EpA[s][p];
                if (changed(&TSeriesState::InEpB))
                    st.EpB0[s][p] = st.EpBe[s][p] = st.EpB[s][p];
                if (changed(&TSeriesState::InEpU))
                    st.EpU0[s][p] = st.EpUe[s][p] = st.EpU[s][p];
            }
        }
        // The rotation keys and the Ac/Bc/Uc fractions always come back. They are checked again
        // only when some area input changed.
        st.Kr = series.Kr;
        st.KrInit = series.KrInit;
        st.Ac = series.Ac;
        st.Bc = series.Bc;
        st.Uc = series.Uc;
        st.AcCopy = series.AcCopy;
        st.BcCopy = series.BcCopy;
        st.UcCopy = series.UcCopy;
        if (areasChanged)
            RotationKeyCheck(st, data);
    }
    for (const TCarriedInput& c : CarriedInputs)
        series.*c.input = std::move(loaded.*c.input);
}

} // namespace varnelux
