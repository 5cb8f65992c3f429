// Whole runs of the 3 × 3 grid in which water or salt could be made or lost
// at the edges of the model's rules: an aquifer pumped until its water table
// falls into it, drain water re-used beyond what the drains give, and the
// rotated land's salinity in the year-0 records.
#include "model/results/BalanceReport.h"
#include "model/season/UMainCalc.h"
#include "tests/model/ModelRun.h"
#include "tests/model/OutputParse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace varnelux;
using namespace varnelux::testing;

namespace {

void Years(TModelState& st, int years)
{
    st.NrOfYears = years;
    st.TimeStep = 1;
}

const TOutputBlock& Block(const std::vector<TOutputBlock>& blocks, int year, int season, int node)
{
    auto found = std::find_if(blocks.begin(), blocks.end(), [&](const TOutputBlock& b) {
        return b.Year == year && b.Season == season && b.Node == node;
    });
    static const TOutputBlock missing;
    if (found == blocks.end()) {
        ADD_FAILURE() << "no block of year " << year << ", season " << season << ", node " << node;
        return missing;
    }
    return *found;
}

} // namespace

TEST(Conservation, APumpedSemiConfinedAquiferFollowsItsWaterTableAndSettles)
{
    // The centre polygon semi-confined (aquifer top 7 m, the table at 8 m),
    // pumped 1.5 m a season: its table falls into the aquifer in the first
    // season. From then on the aquifer is phreatic: its head is the water
    // table, the neighbours' water flows in on that head, and the level
    // settles where the inflow balances the pumping.
    TModelRun run(Grid3x3Text(), [](TModelState& st) {
        Years(st, 12);
        st.AquiferType[5] = 1;
        st.Dtop[5] = 1.5;
        st.Kvert[5] = 0.02;
        st.Psq[5] = 0.05;
        st.Hp[5] = 8.3;
        for (int k = 1; k <= st.NrOfSides[5]; ++k)
            st.Ktop[5][k] = 0.5;
        for (int s = 1; s <= st.NrOfSeasons; ++s) {
            st.Gw[s][5] = 1.5;
            st.Fw[s][5] = 0;
        }
    });
    run.Initial();
    ASSERT_TRUE(run.Main());
    const TModelState& st = run.State;
    const double ztop = st.SL[5] - st.Dr[5] - st.Dx[5];
    EXPECT_LT(st.Hw[5], ztop);
    EXPECT_EQ(st.Hq[5], st.Hw[5]);

    std::vector<TOutputBlock> blocks = ParseOutput(run.OutputText());
    const TOutputBlock& first = Block(blocks, 1, 1, 5);
    const TOutputBlock& last = Block(blocks, 12, 2, 5);
    EXPECT_LT(first["Hw"], ztop);
    EXPECT_EQ(first["Hq"], first["Hw"]);
    // Settled: the lateral inflow carries most of the pumping, and every
    // season ends where it ended a year before.
    const TSeasonSums& sum = st.Sums[5];
    EXPECT_GT(sum.Gqi + sum.Gti - sum.Gqo - sum.Gto, 0.8 * sum.Gw);
    for (int s = 1; s <= 2; ++s)
        EXPECT_NEAR(Block(blocks, 12, s, 5)["Hw"], Block(blocks, 11, s, 5)["Hw"], 0.01);
    EXPECT_GT(last["Hw"], st.BL[5] + 1.0);
}

TEST(Conservation, DrainWaterReusedBeyondTheDrainDischargeIsNotApplied)
{
    // The centre polygon drained (drains 1.8 m deep, the table 2 m deep) and
    // asked to re-use 0.4 m in a season of a whole year: the drains give
    // nothing. The re-use comes down to what they give, and so does the water
    // applied.
    TModelRun run(Grid3x3Text(), [](TModelState& st) {
        Years(st, 1);
        st.NrOfSeasons = 1;
        st.Ts[1] = 12;
        st.Kd[5] = 1;
        st.Dd[5] = 1.8;
        st.QH1[5] = 0.0004;
        st.QH2[5] = 0.0002;
        st.Cxa0[5] = 2.5;
        st.Cxb0[5] = 3.5;
        st.Frd[1][5] = 0;
        st.Gu[1][5] = 0.4;
    });
    // The balance report's sums keep the water each step applied.
    TBalanceReport report;
    report.Open(run.Data.SaveFileName, false);
    run.Files.Balance = &report;
    run.Initial();
    const TModelState& st = run.State;
    const double canal = st.It[1][5] - st.Gu[1][5];
    ASSERT_TRUE(run.Main());
    EXPECT_NE(std::find(run.Comments.begin(), run.Comments.end(), "   The drainage re-use (DRR) is adjusted."),
              run.Comments.end());
    const double a = st.A[1][5], b = st.B[1][5], gu = st.Gu[1][5];
    const double wells = st.Fw[1][5] * st.Gw[1][5];
    EXPECT_LT(gu, 0.4);
    // The season's irrigation holds only the re-use that is left, the canal
    // water as it was.
    EXPECT_NEAR(a * st.IaA[1][5] + b * st.IaB[1][5], st.Is[1][5] + gu + wells, 1e-12);
    EXPECT_NEAR(st.It[1][5], st.Is[1][5] + st.Lc[1][5] + gu + wells, 1e-12);
    EXPECT_NEAR(st.It[1][5] - gu, canal, 1e-12);
    // Every step applied at most the drain water of that step.
    const TSeasonSums& sum = st.Sums[5];
    const double applied = st.BalanceSums[5].Irrigation;
    EXPECT_GT(applied, 0.0);
    EXPECT_LE(applied, st.Is[1][5] + sum.Ga + sum.Gb + wells + 1e-12);
}

TEST(Conservation, YearZeroShowsTheRotatedLandAsTheRunStartsIt)
{
    // Key 5: permanent A 0.2 and B 0.3, the rest rotates. The rotated land
    // starts the run with the U land's salinity, 7 dS/m; the year-0 record
    // shows that value, and the average root-zone salinity counts it.
    TModelRun run(Grid3x3Text(), [](TModelState& st) {
        Years(st, 1);
        st.Kr[6] = 5;
        const double a[] = {0, 0.5, 0.2}, b[] = {0, 0.3, 0.5};
        for (int s = 1; s <= 2; ++s) {
            st.A[s][6] = a[s];
            st.B[s][6] = b[s];
            st.IaB[s][6] = 0.5;
            st.EpB[s][6] = 0.5;
            st.FsB[s][6] = 0.8;
        }
        st.CBo[6] = 5;
        st.CUo[6] = 7;
    });
    run.Initial();
    ASSERT_EQ(run.State.Kr[6], 5);
    const std::vector<TOutputBlock> blocks = ParseOutput(run.OutputText());
    for (int s = 1; s <= 2; ++s) {
        SCOPED_TRACE("season " + std::to_string(s));
        const TOutputBlock& zero = Block(blocks, 0, s, 6);
        ASSERT_TRUE(zero.Shown("C1*"));
        EXPECT_DOUBLE_EQ(zero["C1*"], 7);
        EXPECT_NEAR(zero["AvC"], 0.2 * zero["CrA"] + 0.3 * zero["CrB"] + 0.5 * 7, 0.005 * zero["AvC"]);
    }
}
