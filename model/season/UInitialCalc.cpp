#include "model/season/UInitialCalc.h"

#include "model/results/OutputBlock.h"
#include "model/results/ResultRecords.h"
#include "model/season/RotationKeys.h"
#include "model/season/SaltBalance.h"
#include "model/season/UMainCalc.h"
#include "model/season/WaterBalance.h"

namespace varnelux {

namespace {

// Sizes the arrays of the state that the data test does not fill and gives
// them their initial values.
void SizeState(TModelState& st)
{
    const size_t internal = static_cast<size_t>(st.NrOfIntPoly) + 1;
    const size_t all = static_cast<size_t>(st.TotNrOfPoly) + 1;
    for (TSeasonArray* v : {&st.U, &st.Io, &st.It, &st.Is, &st.A0, &st.B0, &st.IaA0, &st.IaB0,
                            &st.EpA0, &st.EpB0, &st.EpU0, &st.EpAe, &st.EpBe, &st.EpUe, &st.Csw})
        for (int s = 1; s <= MaxSeasons; ++s)
            (*v)[s].assign(s <= st.NrOfSeasons ? internal : 0, 0.0);
    for (TPolyArray* v : {&st.Hq, &st.CrA, &st.CrB, &st.CrU, &st.Cstar, &st.Cxa, &st.Cxb,
                          &st.Cxf, &st.Zs, &st.AvC})
        v->assign(internal, 0.0);
    st.Cqf.assign(all, 0.0);
    st.KrInit.assign(internal, 0);
    st.KrIn.assign(internal, 0);
    st.RootZoneMixed.assign(internal, 0);
    st.Sums.assign(internal, TSeasonSums{});
    st.Gnet.assign(internal, 0.0);

    for (int p = 1; p <= st.NrOfIntPoly; ++p) {
        st.Hq[p] = st.Hp[p];
        st.CrA[p] = st.CAo[p];
        st.CrB[p] = st.CBo[p];
        st.CrU[p] = st.CUo[p];
        st.Cxa[p] = st.Cxa0[p];
        st.Cxb[p] = st.Cxb0[p];
        st.Cxf[p] = st.Cx0[p];
        st.KrInit[p] = st.Kr[p];
    }
    for (int p = 1; p <= st.TotNrOfPoly; ++p)
        st.Cqf[p] = st.Cq0[p];
    // An external polygon only gives a level and a salinity: it is phreatic.
    for (int p = st.NrOfIntPoly + 1; p <= st.TotNrOfPoly; ++p)
        st.AquiferType[p] = 0;
}

// The inflow salinities of the initial flows: salt brought (m/day × dS/m)
// over the water that brought it (m/season), where water comes in.
void InitialInflowSalinities(TModelState& st, int p, int days)
{
    TWaterBalanceState& w = st.Water;
    if (w.Gqi[p] > 0)
        w.Cqi[p] = w.SaltInAq[p] * days / w.Gqi[p];
    if (w.Gti[p] > 0)
        w.Cti[p] = w.SaltInTop[p] * days / w.Gti[p];
}

} // namespace

void IrrigationWithReuse(TModelState& st, int p, int s)
{
    double& gu = st.Gu[s][p];
    if (gu < 0)
        gu = 0; // not applicable: no re-use
    const double a = st.A[s][p], b = st.B[s][p];
    const double u = 1 - a - b;
    st.U[s][p] = u;
    const double wells = st.Fw[s][p] * st.Gw[s][p];
    st.It[s][p] = a * st.IaA[s][p] + b * st.IaB[s][p] + st.Lc[s][p] + gu + wells;
    st.Is[s][p] = st.It[s][p] - st.Lc[s][p] - gu - wells;
    if (u < 1) {
        st.IaA[s][p] += (gu + wells) * a / (1 - u);
        st.IaB[s][p] += (gu + wells) * b / (1 - u);
    }
}

void InitialCalculation(TDataMod& data, TModelState& st, TResultFiles& files)
{
    st.KrChanged = false;
    if (!st.InitialWarningsHeaderWritten) {
        data.FrontEnd.Comment("THE FOLLOWING INITIAL WARNING(S) ARE GIVEN. THESE ARE NO ERRORS.");
        st.InitialWarningsHeaderWritten = true;
    }
    files.Open(data.ResultFileBase(), false, data.DecimalSeparator);
    WriteResultBanners(files);

    if (data.CurrentYear < 1)
        st.ResponseState = false;
    SizeState(st);
    RotationKeyCheck(st, data);
    StartRotatedLand(st);
    for (int s = 1; s <= st.NrOfSeasons; ++s)
        for (int p = 1; p <= st.NrOfIntPoly; ++p)
            IrrigationWithReuse(st, p, s);

    for (int s = 1; s <= st.NrOfSeasons; ++s) {
        const int days = StepsInSeason(st, s);
        for (int p = st.NrOfIntPoly + 1; p <= st.TotNrOfPoly; ++p)
            st.Hw[p] = st.ExtHw[s][p];
        for (int p = 1; p <= st.NrOfIntPoly; ++p) {
            // The flows of the initial heads held over the season, and the
            // season's water balance of the initial state.
            InitialSeasonSetup(st, p, s, days);
            InitialInflowSalinities(st, p, days);
            IrrigationIndicators(st, p, s);
            st.AvC[p] = AverageRootZoneSalinity(st, p);
            WriteSeasonRecords(files, st, p, s, 0);
        }
    }
    // The external polygons keep the level of the last season until the time
    // loop gives them the level of its first.
    files.CheckWritten();
}

} // namespace varnelux
