#include "model/season/UMainCalc.h"

#include "model/results/BalanceReport.h"
#include "model/season/GroundwaterFlow.h"
#include "model/results/OutputBlock.h"
#include "model/results/ResultRecords.h"
#include "model/season/RotationKeys.h"
#include "model/runs/RunErrors.h"
#include "model/season/SaltBalance.h"
#include "model/season/FarmersResponses.h"
#include "model/season/WaterBalance.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace varnelux {

int StepsInSeason(const TModelState& st, int s)
{
    return static_cast<int>(std::lround(StepsPerMonth * st.Ts[s]));
}

int StepsInYear(const TModelState& st)
{
    int steps = 0;
    for (int s = 1; s <= st.NrOfSeasons; ++s)
        steps += StepsInSeason(st, s);
    return steps;
}

bool ShowsProgressBar(const TModelState& st)
{
    return !st.AnnualMode && static_cast<long long>(st.NrOfYears) * st.NrOfIntPoly > 200;
}

bool IsOutputYear(const TModelState& st, int year)
{
    return st.AnnualMode || year == 1 || st.TimeStep <= 1 || year % st.TimeStep == 0;
}

namespace {

// The season quantities that are amounts per season outside the time loop
// and rates per day inside it.
constexpr TSeasonArray TModelState::* SeasonQuantities[] = {
    &TModelState::Is, &TModelState::It, &TModelState::EpA0, &TModelState::EpB0,
    &TModelState::EpU0, &TModelState::EpAe, &TModelState::EpBe, &TModelState::EpUe,
    &TModelState::IaA, &TModelState::IaB, &TModelState::IaA0, &TModelState::IaB0,
    &TModelState::Lc, &TModelState::Pp, &TModelState::Gu, &TModelState::SoA,
    &TModelState::SoB, &TModelState::SiU, &TModelState::SoU, &TModelState::Gw,
    &TModelState::Io,
};

void ScaleSeason(TModelState& st, int s, double seasonFactor, double yearFactor)
{
    for (auto quantity : SeasonQuantities) {
        std::vector<double>& values = (st.*quantity)[s];
        for (int p = 1; p <= st.NrOfIntPoly; ++p)
            values[p] *= seasonFactor;
    }
    for (int p = 1; p <= st.NrOfIntPoly; ++p) {
        st.Qinf[p] *= yearFactor;
        st.Qout[p] *= yearFactor;
        st.EpA[s][p] = st.EpAe[s][p];
        st.EpB[s][p] = st.EpBe[s][p];
        st.EpU[s][p] = st.EpUe[s][p];
    }
}

} // namespace

void ToDailyRates(TModelState& st, int s)
{
    ScaleSeason(st, s, 1.0 / StepsInSeason(st, s), 1.0 / StepsInYear(st));
}

void ToSeasonalRates(TModelState& st, int s)
{
    ScaleSeason(st, s, StepsInSeason(st, s), StepsInYear(st));
}

void ClearSeasonSums(TModelState& st)
{
    st.Sums.assign(st.Sums.size(), TSeasonSums{});
}

namespace {

// Every term the step adds to a season sum lies at the same place in the run
// of summed terms of the step record as its sum in the run of the sums.
#define SUMMED_INTO(term, sum)                                                                  \
    static_assert(offsetof(TPolygonStep, term) - offsetof(TPolygonStep, RrA)                     \
                      == offsetof(TSeasonSums, sum) - offsetof(TSeasonSums, RrA),               \
                  #term " of the step record and the sum " #sum " are out of line")
SUMMED_INTO(RrA, RrA);
SUMMED_INTO(RrB, RrB);
SUMMED_INTO(RrU, RrU);
SUMMED_INTO(LrA, LrA);
SUMMED_INTO(LrB, LrB);
SUMMED_INTO(LrU, LrU);
SUMMED_INTO(EpA, EaA);
SUMMED_INTO(EpB, EaB);
SUMMED_INTO(EpU, EaU);
SUMMED_INTO(EpAe, EpAe);
SUMMED_INTO(EpBe, EpBe);
SUMMED_INTO(EpUe, EpUe);
SUMMED_INTO(It, It);
SUMMED_INTO(LcEff, Lc);
SUMMED_INTO(Qv, Qv);
SUMMED_INTO(Ga, Ga);
SUMMED_INTO(Gb, Gb);
SUMMED_INTO(Gw, Gw);
SUMMED_INTO(Gqi, Gqi);
SUMMED_INTO(Gqo, Gqo);
SUMMED_INTO(Gti, Gti);
SUMMED_INTO(Gto, Gto);
SUMMED_INTO(Gnet, Gnet);
SUMMED_INTO(Nq, Nq);
SUMMED_INTO(Dw, Dw);
#undef SUMMED_INTO
// RrA … Dw: twelve pairs and Dw on its own.
constexpr std::size_t SummedTerms = 25;
static_assert(offsetof(TPolygonStep, Dw) - offsetof(TPolygonStep, RrA) == (SummedTerms - 1) * sizeof(double)
                  && SummedTerms % 2 == 1,
              "the summed terms end with Dw, added after the pairs");

} // namespace

void AddStepToSums(TModelState& st, const TPolygonStep& r, int p)
{
    TSeasonSums& sum = st.Sums[p];
    // Two sums at a time in one register (SSE2, which every x86-64 has): each
    // is still the one addition sum + term it always was. Both runs start on
    // a 16-byte boundary, so that the addition reads the terms itself.
    using TPair = double __attribute__((vector_size(16)));
    static_assert(offsetof(TPolygonStep, RrA) % alignof(TPair) == 0
                  && offsetof(TSeasonSums, RrA) % alignof(TPair) == 0);
    const char* terms = static_cast<const char*>(
        __builtin_assume_aligned(reinterpret_cast<const char*>(&r) + offsetof(TPolygonStep, RrA), alignof(TPair)));
    char* sums = static_cast<char*>(
        __builtin_assume_aligned(reinterpret_cast<char*>(&sum) + offsetof(TSeasonSums, RrA), alignof(TPair)));
#pragma GCC unroll 16
    for (std::size_t at = 0; at + 2 <= SummedTerms; at += 2) {
        TPair total, term;
        std::memcpy(&total, sums + at * sizeof(double), sizeof total);
        std::memcpy(&term, terms + at * sizeof(double), sizeof term);
        total += term;
        std::memcpy(sums + at * sizeof(double), &total, sizeof total);
    }
    sum.Dw += r.Dw;
    AddSaltToSums(r, sum);
}

namespace {

// Percolation and capillary rise of one land type over the season, netted:
// only the net exchange with the ground water remains.
void Net(double& lr, double& rr)
{
    if (lr > rr) {
        lr -= rr;
        rr = 0;
    } else {
        rr -= lr;
        lr = 0;
    }
}

} // namespace

void SeasonTotals(TModelState& st, int s, int p)
{
    TWaterBalanceState& w = st.Water;
    const TSeasonSums& sum = st.Sums[p];
    w.RrA[p] = sum.RrA;
    w.RrB[p] = sum.RrB;
    w.RrU[p] = sum.RrU;
    w.LrA[p] = sum.LrA;
    w.LrB[p] = sum.LrB;
    w.LrU[p] = sum.LrU;
    Net(w.LrA[p], w.RrA[p]);
    Net(w.LrB[p], w.RrB[p]);
    Net(w.LrU[p], w.RrU[p]);
    const double a = st.A[s][p], b = st.B[s][p], u = st.U[s][p];
    w.LrT[p] = a * w.LrA[p] + b * w.LrB[p] + u * w.LrU[p];
    w.RrT[p] = a * w.RrA[p] + b * w.RrB[p] + u * w.RrU[p];
    st.EpA[s][p] = sum.EaA;
    st.EpB[s][p] = sum.EaB;
    st.EpU[s][p] = sum.EaU;
    st.EpAe[s][p] = sum.EpAe;
    st.EpBe[s][p] = sum.EpBe;
    st.EpUe[s][p] = sum.EpUe;
    w.Ga[p] = sum.Ga;
    w.Gb[p] = sum.Gb;
    w.Gd[p] = sum.Ga + sum.Gb;
    w.LcEff[p] = sum.Lc;
    w.Qv[p] = sum.Qv;
    w.Gqi[p] = sum.Gqi;
    w.Gqo[p] = sum.Gqo;
    w.Gti[p] = sum.Gti;
    w.Gto[p] = sum.Gto;
    w.SaltInAq[p] = sum.SaltInAquifer;
    w.SaltInTop[p] = sum.SaltInTop;
    w.Dw[p] = sum.Dw / StepsInSeason(st, s);
    SeasonSalinities(st, p);
}

void LowerReuse(TModelState& st, int s, int p, double reuse)
{
    const double cut = st.Gu[s][p] - reuse;
    const double a = st.A[s][p], b = st.B[s][p];
    st.Gu[s][p] = reuse;
    st.It[s][p] -= cut;
    if (a + b > 0) {
        st.IaA[s][p] -= cut * a / (a + b);
        st.IaB[s][p] -= cut * b / (a + b);
    }
}

namespace {

// The state of one call of the time loop.
class TTimeLoop {
public:
    TTimeLoop(TDataMod& data, TModelState& st, TResultFiles& files)
        : data_(data), st_(st), files_(files), errors_(data, st) {}

    TErrorListCheck Run();

private:
    void ReportProgress(int y);
    bool RunSeason(int y, int s);
    bool Day(int y, int s);
    bool Step(int y, int s, int p);
    [[gnu::noinline]] void AdjustReuse(int y, int s, int p);
    bool MoveWaterTable(int y, int s, int p, TPolygonStep& r);
    bool SeasonEnd(int y, int s);
    void WellWarning(int s, int p);

    // The levels a sound step stays within, fixed by the profile of each
    // internal polygon (SL, BL) for the whole run.
    struct TLevelBounds {
        double Low, High, LargestStep;
    };
    void SetLevelBounds();
    static bool LevelSound(double level, double moved, const TLevelBounds& bounds);

    TDataMod& data_;
    TModelState& st_;
    TResultFiles& files_;
    TRunErrors errors_;
    std::vector<TLevelBounds> bounds_;
    // The levels each polygon's step moved its heads to, which its
    // neighbours' flow records get when the day is over.
    std::vector<TWaterBalanceState::TFlowHead> moved_;
    bool stop_ = false;
    bool firstProgressShown_ = false;
    bool secondProgressShown_ = false;
    bool wellWarningGiven_ = false;
    bool reuseAdjusted_ = false;
};

void TTimeLoop::ReportProgress(int y)
{
    const double ny = st_.NrOfYears;
    if (!firstProgressShown_ && y >= ny / 3) {
        firstProgressShown_ = true;
        data_.FrontEnd.Wait(" Still busy ....");
        data_.FrontEnd.PauseBriefly();
    }
    if (!secondProgressShown_ && y >= 2 * ny / 3) {
        secondProgressShown_ = true;
        data_.FrontEnd.Wait(" Almost done ...");
        data_.FrontEnd.PauseBriefly();
    }
    int position = 0;
    if (y > ny / 4) position = 40;
    if (y > ny / 2) position = 50;
    if (y > 3 * ny / 4) position = 60;
    if (y > 9 * ny / 10) position = 70;
    if (position > 0 && ShowsProgressBar(st_))
        data_.FrontEnd.SetProgress(position);
}

// The drain water re-used for irrigation cannot exceed what the drains give:
// in the first year the re-use of a polygon is lowered to the drain discharge
// of the step, and the root zone of this step gets the water that is there.
void TTimeLoop::AdjustReuse(int y, int s, int p)
{
    TPolygonStep& r = st_.Steps[p];
    StorePolygonStep(st_, s, p);
    LowerReuse(st_, s, p, r.Gd);
    LoadPolygonStep(st_, s, p);
    SeasonSetup(st_, r, p);
    st_.WarningsPresent = true;
    reuseAdjusted_ = true;
    data_.FrontEnd.Comment("");
    data_.FrontEnd.Comment(" The total drainage in year " + std::to_string(y) + " and node "
                           + std::to_string(st_.Node[p])
                           + " is less than the drainage water re-used for irrigation. in season "
                           + std::to_string(s));
    data_.FrontEnd.Comment("   The drainage re-use (DRR) is adjusted.");
}

// One daily step of every internal polygon, with the heads of the previous
// day. Each polygon's heads move as soon as its own step is done, but its
// neighbours see the move only when the day is over, when the flow records
// get the moved levels. Every stage is inlined here, so that the step record
// stays in registers from one stage to the next instead of being stored and
// loaded again around calls.
[[gnu::flatten]] bool TTimeLoop::Day(int y, int s)
{
    bool stable = true;
    const int polygons = st_.NrOfIntPoly;
    for (int p = 1; p <= polygons; ++p)
        stable &= Step(y, s, p);
    TWaterBalanceState::TFlowHead* heads = st_.Water.Heads.data();
    for (int p = 1; p <= polygons; ++p)
        CopyFlowLevels(heads[p], moved_[p]);
    return stable;
}

// One polygon in one daily step; whether its moved levels are sound.
bool TTimeLoop::Step(int y, int s, int p)
{
    TPolygonStep& r = st_.Steps[p];
    SeasonSetup(st_, r, p);
    if (y == 1 && !st_.ReuseAdjustmentsClosed && r.Kd == 1 && r.Gd < r.Gu)
        AdjustReuse(y, s, p);
    NetFlow(st_, r, p);
    SaltBalance(st_, r, p);
    UpdateFlowSalinities(st_, p, r);
    AddStepToSums(st_, r, p);
    return MoveWaterTable(y, s, p, r);
}

// Every water table moves by its polygon's net inflow over the storage of the
// layers it passes (MoveHeads). The explicit scheme is stable only while
// a day's flow out of a polygon stays well below its storage; beyond that the
// levels oscillate with growing amplitude. A level that is no number, that
// moves by more than half the soil profile in one day, or that leaves the
// profile by ten times its thickness can only come from that: the run stops
// at once, before such numbers reach a result file.
void TTimeLoop::SetLevelBounds()
{
    bounds_.assign(static_cast<size_t>(st_.NrOfIntPoly) + 1, {});
    for (int p = 1; p <= st_.NrOfIntPoly; ++p) {
        const double profile = st_.SL[p] - st_.BL[p];
        bounds_[p] = {st_.BL[p] - 10 * profile - 100, st_.SL[p] + 10 * profile + 100, 0.5 * profile + 1};
    }
}

bool TTimeLoop::LevelSound(double level, double moved, const TLevelBounds& bounds)
{
    // Written so that a NaN fails every test.
    return std::fabs(moved) <= bounds.LargestStep && level >= bounds.Low && level <= bounds.High;
}

bool TTimeLoop::MoveWaterTable(int y, int s, int p, TPolygonStep& r)
{
    const double hw = st_.Hw[p], hq = st_.Hq[p];
    MoveHeads(st_, p, r.Gnet, r.Nq, r.TableLayer);
    SetFlowLevels(moved_[p], st_, p);
    const double newHw = st_.Hw[p];
    if (!LevelSound(newHw, newHw - hw, bounds_[p])) {
        errors_.Unstable(y, s, p, newHw, newHw - hw, "water table");
        return false;
    }
    if (st_.Water.Layers[p].SemiConfined && !LevelSound(st_.Hq[p], st_.Hq[p] - hq, bounds_[p])) {
        errors_.Unstable(y, s, p, st_.Hq[p], st_.Hq[p] - hq, "head");
        return false;
    }
    return true;
}

bool TTimeLoop::RunSeason(int y, int s)
{
    ToDailyRates(st_, s);
    for (int p = 1; p <= st_.NrOfIntPoly; ++p)
        LoadPolygonStep(st_, s, p).TableLayer = TableLayer(st_, p);
    ClearSeasonSums(st_);
    if (files_.Balance)
        files_.Balance->SeasonStart(st_, s);
    for (int p = st_.NrOfIntPoly + 1; p <= st_.TotNrOfPoly; ++p)
        st_.Hw[p] = st_.ExtHw[s][p];
    for (int p = 1; p <= st_.NrOfIntPoly; ++p)
        st_.SideFlow[p].fill(0.0);
    UpdateFlowHeads(st_);
    const int steps = StepsInSeason(st_, s);
    bool stable = true;
    for (int t = 1; t <= steps && stable; ++t)
        stable = Day(y, s);
    // The arrays get what the last step left, for the season's results or
    // for whatever looks at a run that stopped.
    for (int p = 1; p <= st_.NrOfIntPoly; ++p)
        StorePolygonStep(st_, s, p);
    return stable && SeasonEnd(y, s);
}

void TTimeLoop::WellWarning(int s, int p)
{
    // The aquifer is drawn down below its initial head while the wells pump.
    const double head = st_.AquiferType[p] == 1 ? st_.Hq[p] : st_.Hw[p];
    if (st_.WellWarningsClosed || st_.Gw[s][p] <= 0.1 || head >= st_.H0[p])
        return;
    data_.FrontEnd.Comment("");
    data_.FrontEnd.Comment(" As the water table drops in polygon: " + std::to_string(st_.Node[p])
                           + ", the well discharge needs to be reduced here.");
    data_.FrontEnd.Comment("");
    st_.WarningsPresent = true;
    wellWarningGiven_ = true;
}

bool TTimeLoop::SeasonEnd(int y, int s)
{
    for (int p = 1; p <= st_.NrOfIntPoly; ++p) {
        if (st_.Hw[p] < st_.BL[p]) {
            stop_ = true;
            errors_.BelowAquiferBottom(s, p);
        }
    }
    ToSeasonalRates(st_, s);
    const bool written = IsOutputYear(st_, y);
    const int label = st_.AnnualMode ? data_.CurrentYear : y;
    bool keyCheck = false;
    for (int p = 1; p <= st_.NrOfIntPoly; ++p) {
        SeasonTotals(st_, s, p);
        if (files_.Balance)
            files_.Balance->SeasonEnd(st_, label, s, p);
        if (written || st_.Kf[p] == 1)
            IrrigationIndicators(st_, p, s);
        st_.AvC[p] = AverageRootZoneSalinity(st_, p);
        if (!errors_.CheckFinite(y, s, p))
            return false;
        if (written)
            WriteSeasonRecords(files_, st_, p, s, label);
        WellWarning(s, p);
        if (st_.Kf[p] == 1) {
            FarmersResponses(st_, files_, s, p, y);
            if (s == st_.NrOfSeasons && st_.Krf[p] == 1)
                keyCheck = true;
        }
    }
    // Changed areas lead to new rotation keys, once for the whole network.
    if (keyCheck) {
        RotationKeyCheck(st_, data_);
        for (int p = 1; p <= st_.NrOfIntPoly; ++p)
            st_.U[s][p] = 1 - st_.A[s][p] - st_.B[s][p];
    }
    if (st_.KrChanged)
        st_.KrMessagesClosed = true;
    if (wellWarningGiven_)
        st_.WellWarningsClosed = true;
    if (reuseAdjusted_)
        st_.ReuseAdjustmentsClosed = true;
    files_.CheckWritten();
    return true;
}

TErrorListCheck TTimeLoop::Run()
{
    // In the later years of a series the input areas A0, B0 come with the
    // year's input (SeriesCarry.h), while A and B are what the farmers made.
    const bool laterYear = st_.AnnualMode && data_.CurrentYear > 1;
    for (int s = 1; s <= st_.NrOfSeasons; ++s) {
        for (int p = 1; p <= st_.NrOfIntPoly; ++p) {
            if (!laterYear) {
                st_.A0[s][p] = st_.A[s][p];
                st_.B0[s][p] = st_.B[s][p];
            }
            st_.U[s][p] = 1 - st_.A[s][p] - st_.B[s][p];
        }
    }
    StartRootZoneMix(st_);
    PrepareSaltBalance(st_);
    SetLevelBounds();
    moved_.assign(static_cast<size_t>(st_.NrOfIntPoly) + 1, {});
    PrepareFarmersResponses(st_);

    const int first = st_.AnnualMode ? data_.CurrentYear : 1;
    const int last = st_.AnnualMode ? data_.CurrentYear : st_.NrOfYears;
    bool stable = true;
    for (int y = first; y <= last && stable && !stop_; ++y) {
        if (!st_.AnnualMode)
            data_.CurrentYear = y;
        ReportProgress(y);
        for (int s = 1; s <= st_.NrOfSeasons && stable; ++s)
            stable = RunSeason(y, s);
    }
    TErrorListCheck verdict = errors_.Write();
    if (!st_.AnnualMode && data_.CurrentYear == st_.NrOfYears)
        data_.CurrentYear = 0;
    return verdict;
}

} // namespace

bool MainCalculation(TDataMod& data, TModelState& st, TResultFiles& files, TErrorListCheck* verdict)
{
    TTimeLoop loop(data, st, files);
    TErrorListCheck result = loop.Run();
    const bool sound = !result.Errors;
    if (verdict)
        *verdict = std::move(result);
    return sound;
}

} // namespace varnelux
