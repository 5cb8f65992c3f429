// Whole runs of the 3 × 3 fixture with the salt side on: what the salt
// balances must do for any configuration of keys, drains and aquifers.
#include "model/runs/RunCalculation.h"
#include "tests/model/ModelRun.h"
#include "tests/model/OutputParse.h"
#include "tests/support/InputFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

using namespace varnelux;
using namespace varnelux::testing;

namespace {

using TConfigure = std::function<void(TModelState&)>;

void ForSeasons(TModelState& st, const std::function<void(int s, int p)>& f)
{
    for (int s = 1; s <= st.NrOfSeasons; ++s)
        for (int p = 1; p <= st.NrOfIntPoly; ++p)
            f(s, p);
}

// Group B crops beside group A, with areas changing between the seasons so
// that the rotation key check settles keys 0, 4, 10, 5, 6, 7, 1, 2 and 3.
void EveryRotationKey(TModelState& st)
{
    struct TLand { int kr; double a1, a2, b1, b2; };
    const TLand land[] = {{0, .4, .4, .3, .3}, {4, .5, .3, .2, .4}, {0, .5, .2, .2, .5},
                          {0, .4, .5, .5, .4}, {0, .5, .4, .3, .1}, {7, .2, .1, .3, .5},
                          {0, .6, 0, 0, 0},    {0, .6, .7, .3, 0},  {0, .3, 0, .5, .6}};
    for (int p = 1; p <= 9; ++p) {
        const TLand& l = land[p - 1];
        st.Kr[p] = l.kr;
        st.A[1][p] = l.a1;
        st.A[2][p] = l.a2;
        st.B[1][p] = l.b1;
        st.B[2][p] = l.b2;
    }
    st.A[1][4] = .4;   // Ac .4, Bc .4 … with Uc .1 smallest: key 5
    st.B[1][4] = .5;
    ForSeasons(st, [&](int s, int p) {
        st.IaB[s][p] = 0.7;
        st.EpB[s][p] = 0.5;
        st.FsB[s][p] = 0.8;
        st.RiceB[s][p] = 0;
    });
}

void Drained(TModelState& st)
{
    for (int p = 1; p <= st.NrOfIntPoly; ++p) {
        st.Kd[p] = 1;
        st.Dd[p] = 1.8;
        st.QH1[p] = 0.004;
        st.QH2[p] = 0.01;
        st.Cxa0[p] = 1.5;
        st.Cxb0[p] = 2.5;
    }
    ForSeasons(st, [&](int s, int p) { st.Frd[s][p] = 0; });
}

void SemiConfinedCentre(TModelState& st)
{
    st.AquiferType[5] = 1;
    st.Kvert[5] = 0.01;
    st.Dtop[5] = 0.5;
    st.Psq[5] = 0.05;
    st.Hp[5] = st.Hw[5] + 0.3;
    for (int k = 1; k <= st.NrOfSides[5]; ++k)
        st.Ktop[5][k] = st.Kaq[5][k] / 2;
}

void WellsReuseAndSeepage(TModelState& st)
{
    Drained(st);
    ForSeasons(st, [&](int s, int p) {
        st.Gw[s][p] = 0.1;
        st.Fw[s][p] = 0.5;
        st.Gu[s][p] = 0.02;
    });
    st.Qinf[5] = 0.05;
    st.Cinf[5] = 3.0;
    st.Qout[6] = 0.02;
}

struct TConfiguration {
    const char* name;
    TConfigure configure;
};

const TConfiguration Configurations[] = {
    {"phreatic, undrained", [](TModelState&) {}},
    {"every rotation key", EveryRotationKey},
    {"drained", Drained},
    {"semi-confined centre", SemiConfinedCentre},
    {"wells, re-use, seepage", WellsReuseAndSeepage},
};

// Every salinity the input gives, times k (k = 0: salt-free); the
// not-applicable −1 stays.
void ScaleSalinityInput(TModelState& st, double k)
{
    const auto scale = [k](double& c) {
        if (c >= 0)
            c *= k;
    };
    for (auto* v : {&st.CAo, &st.CBo, &st.CUo, &st.Cxa0, &st.Cxb0, &st.Cx0, &st.Cinf})
        for (int p = 1; p <= st.NrOfIntPoly; ++p)
            scale((*v)[p]);
    for (int p = 1; p <= st.TotNrOfPoly; ++p)
        scale(st.Cq0[p]);
    ForSeasons(st, [&](int s, int p) { scale(st.Cic[s][p]); });
}

// The salinities the run ends with and reports.
std::vector<double> Salinities(const TModelState& st)
{
    std::vector<double> all;
    const TWaterBalanceState& w = st.Water;
    for (int p = 1; p <= st.NrOfIntPoly; ++p)
        for (double c : {st.CrA[p], st.CrB[p], st.CrU[p], st.Cstar[p], st.Cxa[p], st.Cxb[p],
                         st.Cxf[p], st.Cqf[p], st.Zs[p], st.AvC[p], w.Ci[p], w.Cd[p], w.Cw[p],
                         w.Cti[p], w.Cqi[p]})
            all.push_back(c);
    return all;
}

const char* const SalinitySymbols[] = {"AvC", "CrA", "CrB", "CrU", "Cr4", "C0*", "C1*", "C2*", "C3*",
                                       "Cxf", "Cxa", "Cxb", "Cqf", "Cti", "Cqi", "Ci", "Cd", "Cw", "Zs"};

TModelRun& RunToEnd(TModelRun& run)
{
    run.Initial();
    EXPECT_TRUE(run.Main());
    return run;
}

} // namespace

TEST(SaltRun, ZeroSalinityInGivesZeroSalinityOut)
{
    for (const TConfiguration& c : Configurations) {
        TModelRun run(Grid3x3Text(), [&](TModelState& st) {
            c.configure(st);
            ScaleSalinityInput(st, 0.0);
        });
        RunToEnd(run);
        for (double v : Salinities(run.State))
            EXPECT_TRUE(v == 0.0 || v == NotApplicable) << c.name << " " << v;
        for (const TOutputBlock& b : ParseOutput(run.OutputText()))
            for (const char* symbol : SalinitySymbols)
                EXPECT_EQ(b[symbol], 0.0) << c.name << " " << symbol << " year " << b.Year;
    }
}

TEST(SaltRun, ScalingEverySalinityScalesEverySalinityAndNoWater)
{
    const double k = 1.5;
    for (const TConfiguration& c : Configurations) {
        TModelRun base(Grid3x3Text(), [&](TModelState& st) {
            c.configure(st);
            st.NrOfYears = 4;
        });
        TModelRun scaled(Grid3x3Text(), [&](TModelState& st) {
            c.configure(st);
            st.NrOfYears = 4;
            ScaleSalinityInput(st, k);
        });
        RunToEnd(base);
        RunToEnd(scaled);
        const auto b = Salinities(base.State), s = Salinities(scaled.State);
        for (size_t i = 0; i < b.size(); ++i) {
            ASSERT_LT(s[i], 16.0) << c.name << ": the salinity thresholds must not act";
            EXPECT_NEAR(s[i], b[i] < 0 ? b[i] : k * b[i], 1e-9 * (1 + std::fabs(s[i]))) << c.name << " value " << i;
        }
        EXPECT_EQ(base.State.Hw, scaled.State.Hw) << c.name;
        EXPECT_EQ(base.State.Hq, scaled.State.Hq) << c.name;
        EXPECT_EQ(base.State.Water.Gd, scaled.State.Water.Gd) << c.name;
    }
}

TEST(SaltRun, IsolatedColumnReachesTheRootZoneSalinityOfItsSaltBalance)
{
    // No lateral flow, drains holding the water table below the reach of
    // capillary rise, the same season twice a year: the root zone of the A
    // land settles where the salt of the irrigation water equals the salt
    // leached, IaA·Ci = Flr·CrA·LrA.
    TModelRun run(Grid3x3Text(), [](TModelState& st) {
        Drained(st);
        st.NrOfYears = 10;
        for (int p = 1; p <= st.NrOfIntPoly; ++p) {
            for (int k = 1; k <= st.NrOfSides[p]; ++k)
                st.Kaq[p][k] = 0;
            st.Dc[p] = 0.4;
        }
        ForSeasons(st, [&](int s, int p) {
            st.Pp[s][p] = 0.2;
            st.EpA[s][p] = 0.6;
            st.IaA[s][p] = 1.0;
            st.Cic[s][p] = 1.2;
        });
    });
    RunToEnd(run);
    const TModelState& st = run.State;
    for (int p = 1; p <= st.NrOfIntPoly; ++p) {
        const double leached = st.Pp[1][p] + st.IaA[1][p] - st.EpA[1][p];
        EXPECT_EQ(st.Water.RrA[p], 0.0);
        EXPECT_NEAR(st.Water.LrA[p], leached, 1e-9);
        EXPECT_NEAR(st.CrA[p], st.IaA[1][p] * 1.2 / (st.Flr[p] * leached), 1e-6) << p;
    }
}

namespace {

// The 3 × 3 grid, drained, with farmers who respond to salinity in polygon 5,
// drain water re-used in polygon 4, wells in polygon 2 and rotation keys 4,
// 10 and 1 in polygons 1, 3 and 7, over 3 years;
// canal water of salinity `canal`.
std::string SeriesFixtureText(int ky, double canal = 1.0)
{
    TInputFixture f(3);
    f.Set("Ci", canal);
    f.Ny = 3;
    f.Ky = ky;
    f.Set("Frd", 0);
    f.Set("Kf", 4, 1);
    f.Set("CrA", 4, 10);
    f.Set("Ci", 4, 3 * canal);
    f.Set("Gu", 3, 0.05);
    f.Set("Gw", 1, 0.1);
    f.Set("Fw", 1, 0.5);
    f.Set("Kr", 0, 4);                 // full rotation
    f.Set("A", 2, 1, 0.5);             // A, B and U partly permanent: key 10
    f.Set("A", 2, 2, 0.2);
    f.Set("B", 2, 1, 0.2);
    f.Set("B", 2, 2, 0.5);
    f.Set("A", 6, 2, 0.0);             // U land only in season 2: key 1
    f.Set("B", 6, 1, 0.0);
    f.Set("B", 6, 2, 0.0);
    return f.Text();
}

// The result files of a run of `text` in `folder`, with the folder's name
// taken out so that runs in two folders compare.
std::map<std::string, std::string> RunResults(const TTempFolder& folder, const std::string& text,
                                              std::deque<bool> answers)
{
    TDataMod data;
    data.StartFolder = data.DataFolder = folder.Path();
    data.SaveFileName = data.InputFileName = data.RunInputFile = (folder / "grid.inp").string();
    data.FrontEnd.AskYesNo = [&answers](const std::string&) {
        const bool a = answers.front();
        answers.pop_front();
        return a;
    };
    WriteText(data.SaveFileName, text);
    TModelState st;
    TRunOutcome outcome = RunCalculation(data, st);
    while (outcome.Result == TRunResult::Completed && outcome.SeriesGoesOn)
        outcome = RunCalculation(data, st);
    EXPECT_EQ(outcome.Result, TRunResult::Completed);
    EXPECT_TRUE(answers.empty());
    std::map<std::string, std::string> results;
    for (const char* extension : {".out", ".frq", ".gwt", ".frs"}) {
        std::string content = ReadText(folder / (std::string("grid") + extension));
        for (size_t at; (at = content.find(folder.Path().string())) != std::string::npos;)
            content.erase(at, folder.Path().string().size());
        results[extension] = content;
    }
    return results;
}

} // namespace

TEST(SaltRun, SeriesWithoutInputChangesGivesThePlainRun)
{
    TTempFolder plainFolder, seriesFolder;
    const auto plain = RunResults(plainFolder, SeriesFixtureText(0), {});
    // Go on after years 1 and 2, without input changes.
    const auto series = RunResults(seriesFolder, SeriesFixtureText(1), {true, false, true, false});
    double areaOfYear3 = 1;
    std::map<int, double> keyOfNode;
    for (const TOutputBlock& b : ParseOutput(plain.at(".out"))) {
        if (b.Node == 5 && b.Year == 3)
            areaOfYear3 = b["A"];
        keyOfNode[b.Node] = b["Kr"];
    }
    EXPECT_EQ(keyOfNode[1], 4);
    EXPECT_EQ(keyOfNode[3], 10);
    EXPECT_EQ(keyOfNode[7], 1);
    EXPECT_LT(areaOfYear3, 0.39) << "the farmers must have responded";
    for (const auto& [extension, text] : plain)
        EXPECT_EQ(series.at(extension), text) << extension;
}

TEST(SaltRun, SeriesTakesTheChangedYearFileAndKeepsIt)
{
    // Year 2 comes with a changed file (more canal water salinity); year 3
    // has no file of its own and keeps the changes of year 2.
    TTempFolder folder;
    WriteText(folder / "grid2.inp", SeriesFixtureText(1, 3.0));
    const auto results = RunResults(folder, SeriesFixtureText(1), {true, true, true, true});
    std::map<int, double> ciOfYear;
    for (const TOutputBlock& b : ParseOutput(results.at(".out")))
        if (b.Node == 1 && b.Season == 1)
            ciOfYear[b.Year] = b["Ci"];
    EXPECT_NEAR(ciOfYear[1], 1.0, 0.005);
    EXPECT_NEAR(ciOfYear[2], 3.0, 0.005);
    EXPECT_NEAR(ciOfYear[3], 3.0, 0.005);
}

TEST(SaltRun, FailedRunRemovesOnlyTheFilesItCreated)
{
    // Farmers respond (a responses file is opened) and the centre loses its
    // ground water through its base: the run fails in the time loop.
    TTempFolder folder;
    TInputFixture f(3);
    f.Ny = 6;
    f.Set("Kf", 1);
    f.Set("CrA", 10);
    f.Set("Qout", 4, 3.0);
    for (auto& side : f.Kaq)
        for (double& k : side)
            k = 0.01;
    WriteText(folder / "grid.out", "an earlier run\n");
    WriteText(folder / "grid.inp", f.Text());
    TDataMod data;
    data.StartFolder = data.DataFolder = folder.Path();
    data.SaveFileName = data.InputFileName = data.RunInputFile = (folder / "grid.inp").string();
    TModelState st;
    EXPECT_EQ(RunCalculation(data, st).Result, TRunResult::RuntimeErrors);
    EXPECT_EQ(ReadText(folder / "grid.out"), "an earlier run\n");
    for (const char* name : {"grid.frq", "grid.gwt", "grid.frs"})
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    EXPECT_EQ(RunLeftovers(folder.Path()), std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::exists(folder / "grid.inp"));
}
