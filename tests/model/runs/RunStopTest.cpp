// Runs that stop on a run-time error, and the independence of the state from
// what is written.
#include "model/runs/RunCalculation.h"
#include "model/runs/RunErrors.h"
#include "model/datatest/UDataTest.h"
#include "tests/model/ModelRun.h"
#include "tests/model/OutputParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

using namespace varnelux;
using namespace varnelux::testing;

TEST(RunStop, AWaterTableBelowTheAquiferBottomEndsTheRunAfterThatYear)
{
    // The centre polygon loses 0.53 m a year through its base and hardly
    // exchanges water with its neighbours: its water table reaches the
    // bottom of the aquifer in year 4.
    TModelRun run(Grid3x3Text(), [](TModelState& st) {
        st.Qout[5] = 0.53;
        for (int p = 1; p <= st.NrOfIntPoly; ++p)
            for (int k = 1; k <= st.NrOfSides[p]; ++k)
                st.Kaq[p][k] = 0.01;
    });
    run.Initial();
    EXPECT_FALSE(run.Main());
    std::set<int> years;
    std::set<int> seasonsOfYear4;
    for (const TOutputBlock& b : ParseOutput(run.OutputText())) {
        years.insert(b.Year);
        if (b.Year == 4)
            seasonsOfYear4.insert(b.Season);
    }
    EXPECT_EQ(years, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(seasonsOfYear4, (std::set<int>{1, 2}));
    const std::vector<std::string> errors = run.ErrorList();
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0], ErrorListHeader + run.Data.SaveFileName);
    EXPECT_EQ(errors[2], " Watertable in season   2 in node   5 reached bottom of aquifer.");
    EXPECT_EQ(errors[3], "     Abstraction is excessive.");
    EXPECT_EQ(errors[4], "");
}

TEST(RunStop, AnUnstableExplicitSchemeStopsBeforeWritingAnyNumberOfIt)
{
    // Conductances a thousand times too large for polygons of one hectare.
    TModelRun run(Grid3x3Text(), [](TModelState& st) {
        for (int p = 1; p <= st.NrOfIntPoly; ++p)
            for (int k = 1; k <= st.NrOfSides[p]; ++k)
                st.Kaq[p][k] = 2000;
        st.Hw[5] = 9;
    });
    run.Initial();
    EXPECT_FALSE(run.Main());
    for (const TOutputBlock& b : ParseOutput(run.OutputText())) {
        EXPECT_EQ(b.Year, 0);
        for (const auto& [symbol, value] : b.Values)
            EXPECT_TRUE(!value || std::isfinite(*value)) << symbol;
    }
    const std::vector<std::string> errors = run.ErrorList();
    ASSERT_GE(errors.size(), 6u);
    EXPECT_EQ(errors[2].rfind(" The calculation became unstable in year 1, season 1, node ", 0), 0u)
        << errors[2];
    EXPECT_NE(errors[3].find("too large for its"), std::string::npos);
}

TEST(RunStop, AFailedRunLeavesTheResultsOfAnEarlierRunAsTheyWere)
{
    TTempFolder folder;
    TDataMod data;
    data.StartFolder = folder.Path();
    data.DataFolder = folder.Path();
    data.SaveFileName = (folder / "grid.inp").string();
    std::string text = Grid3x3Text();
    WriteText(data.SaveFileName, text);
    TModelState first;
    TRunOutcome outcome = RunCalculation(data, first);
    ASSERT_EQ(outcome.Result, TRunResult::Completed);
    EXPECT_EQ(outcome.OutputFileName, (folder / "grid.out").string());
    const std::string earlier = ReadText(folder / "grid.out");
    EXPECT_FALSE(earlier.empty());

    // The same data set with a second season of 5 months fails the data test;
    // one whose wells empty the aquifer fails in the time loop.
    WriteText(data.SaveFileName, text.substr(0, text.find("6.0    6.0")) + "6.0    5.0"
                                     + text.substr(text.find("6.0    6.0") + 10));
    TModelState second;
    EXPECT_EQ(RunCalculation(data, second).Result, TRunResult::InputErrors);
    EXPECT_EQ(ReadText(folder / "grid.out"), earlier);
    EXPECT_EQ(RunLeftovers(folder.Path()), std::vector<std::string>{});
}

TEST(RunStop, TheStateDoesNotDependOnWhichYearsAreWritten)
{
    // Small fractions that the writer prints as absent, a Kr = 0 polygon whose
    // A land disappears in season 2: the printed values change, the state
    // must not.
    auto configure = [](int timeStep) {
        return [timeStep](TModelState& st) {
            st.NrOfYears = 4;
            st.TimeStep = timeStep;
            st.A[2][1] = 0.0005;
            st.A[1][2] = 0.995;
            st.A[2][2] = 0.995;
            st.A[2][3] = 0;
            st.B[2][3] = 0.5;
            st.IaB[2][3] = 0.4;
            st.FsB[2][3] = 0.8;
            st.EpB[2][3] = 0.5;
            st.IaA[1][4] = 0.0001;
        };
    };
    TModelRun everyYear(Grid3x3Text(), configure(1));
    TModelRun fewYears(Grid3x3Text(), configure(4));
    for (TModelRun* run : {&everyYear, &fewYears}) {
        run->Initial();
        ASSERT_TRUE(run->Main());
    }
    const TModelState& a = everyYear.State;
    const TModelState& b = fewYears.State;
    EXPECT_EQ(a.Hw, b.Hw);
    EXPECT_EQ(a.CrA, b.CrA);
    EXPECT_EQ(a.CrB, b.CrB);
    EXPECT_EQ(a.CrU, b.CrU);
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(a.A[s], b.A[s]);
        EXPECT_EQ(a.B[s], b.B[s]);
        EXPECT_EQ(a.U[s], b.U[s]);
        EXPECT_EQ(a.It[s], b.It[s]);
        EXPECT_EQ(a.Is[s], b.Is[s]);
    }
    EXPECT_EQ(a.A[2][1], 0.0005);
}

TEST(RunStop, EveryRecordNamesTheNodeNumberOfItsPolygon)
{
    // The example's internal nodes are 7, 8, 9, 10, 11, 14, 15, 16, 19.
    TModelRun run(ReadText(std::filesystem::path(VARNELUX_SOURCE_DIR) / "examples/example.inp"));
    run.Initial();
    ASSERT_TRUE(run.Main());
    std::vector<TOutputBlock> blocks = ParseOutput(run.OutputText());
    const int ni = run.State.NrOfIntPoly;
    ASSERT_EQ(blocks.size() % static_cast<size_t>(ni), 0u);
    for (size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(blocks[i].Node, run.State.Node[static_cast<int>(i % static_cast<size_t>(ni)) + 1])
            << "year " << blocks[i].Year << " season " << blocks[i].Season;
    EXPECT_EQ(run.State.Node[6], 14);
}

TEST(RunStop, TheSeasonCheckNamesTheFirstPrintedValueThatIsNoNumber)
{
    // The check sums the values first and looks at them one by one only when
    // the sum is no number: a single infinity or NaN anywhere must be found
    // and named, and the first of several in the order of the check.
    struct Case { const char* Name; std::function<void(TModelState&)> Spoil; const char* Named; };
    const Case cases[] = {
        {"sound", [](TModelState&) {}, nullptr},
        {"large but finite", [](TModelState& st) { st.Water.Cw[5] = 1.7e308; st.Hw[5] = -1.7e308; }, nullptr},
        {"a NaN among the season inputs", [](TModelState& st) { st.Io[1][5] = std::nan(""); }, "Io"},
        {"an infinity in the last value", [](TModelState& st) { st.U[1][5] = INFINITY; }, "U"},
        {"the first of two", [](TModelState& st) { st.U[1][5] = -INFINITY; st.Cqf[5] = std::nan(""); }, "Cqf"},
        {"another polygon's value", [](TModelState& st) { st.Hw[4] = std::nan(""); }, nullptr},
    };
    TModelRun run(Grid3x3Text());
    run.Initial();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TModelState st = run.State;
        c.Spoil(st);
        TRunErrors errors(run.Data, st);
        EXPECT_EQ(errors.CheckFinite(3, 1, 5), c.Named == nullptr);
        if (c.Named == nullptr) {
            EXPECT_TRUE(errors.Empty());
            continue;
        }
        ASSERT_FALSE(errors.Empty());
        EXPECT_EQ(errors.Lines()[0], " The calculation became unstable in year 3, season 1, node " +
                                         std::to_string(st.Node[5]) + ": " + c.Named + " is no number.");
    }
}
