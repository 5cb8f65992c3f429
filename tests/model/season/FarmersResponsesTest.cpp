/*
 * Checks how farmers respond to salinity and to shallow water tables on small hand-built states.
 * ResponsesState fills the inputs and runs PrepareFarmersResponses. Each test then changes
 * salinity, indicators, water table or keys, calls FarmersResponses for one polygon and year, and
 * reads back the areas A and B, the field irrigation IaA and IaB, the bypass Io and ResponseState.
 * Result files open on run.inp in a temporary folder and are then either discarded or committed.
 */
#include "model/season/FarmersResponses.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace varnelux {
namespace {

using testing::ReadText;
using testing::TTempFolder;

// n internal polygons (node numbers 11, 12, …) in one season, all with Kf = 1,
// key 0, A = 0.5 and B = 0.3 of the input, moderately saline, with a deep
// water table and the season's irrigation indicators of a well-served crop.
TModelState ResponsesState(int n)
{
    TModelState m;
    m.NrOfIntPoly = m.TotNrOfPoly = n;
    m.NrOfSeasons = 1;
    m.NrOfYears = 2;
    // Arrays are 1-based, so index 0 is unused and each holds n + 1 values.
    const size_t size = static_cast<size_t>(n) + 1;
    m.Kf.assign(size, 1);
    m.Kr.assign(size, 0);
    m.Node.assign(size, 0);
    for (int p = 1; p <= n; ++p)
        m.Node[p] = 10 + p;
    m.CrA.assign(size, 4.0);
    m.CrB.assign(size, 4.0);
    m.CrU.assign(size, 4.0);
    const auto season = [&](TSeasonArray& v, double x) { v[1].assign(size, x); };
    season(m.A, 0.5);
    // A0 and B0 keep the input area, the ceiling to which shrunk land recovers.
    season(m.A0, 0.5);
    season(m.B, 0.3);
    season(m.B0, 0.3);
    season(m.IaA, 0.8);
    season(m.IaB, 0.6);
    season(m.Io, 0.0);
    season(m.FsA, 0.8);
    season(m.FsB, 0.8);
    season(m.RiceA, 0.0);
    season(m.RiceB, 0.0);
    TWaterBalanceState& w = m.Water;
    w.JsA.assign(size, 0.95);
    w.JsB.assign(size, 0.95);
    w.FfA.assign(size, 0.7);
    w.FfB.assign(size, 0.7);
    // Deep enough for no irrigation cut; the shallow-table test lowers it to 0.35 m.
    w.Dw.assign(size, 2.0);
    PrepareFarmersResponses(m);
    return m;
}

TEST(FarmersResponses, SalinityShrinksTheLandByTheRulesFactor)
{
    struct Case { double CrA, JsA, r; };
    // Each case gives CrA, JsA and the expected factor r. CrA 10 with JsA 0.8 gives 0.95, so A
    // falls from 0.5 to 0.475 and IaA rises from 0.8 to about 0.842; CrA 7.9 gives 1, no response.
    const Case cases[] = {{10.0, 0.8, 0.95}, {13.0, 0.8, 0.9}, {10.0, 0.6, 0.9}, {7.9, 0.8, 1.0}};
    TTempFolder folder;
    for (const Case& c : cases) {
        TModelState m = ResponsesState(1);
        TResultFiles files;
        files.Open(folder / "run.inp", false, '.');
        m.CrA[1] = c.CrA;
        m.Water.JsA[1] = c.JsA;
        FarmersResponses(m, files, 1, 1, 1);
        EXPECT_NEAR(m.A[1][1], 0.5 * c.r, 1e-12) << c.CrA << " " << c.JsA;
        EXPECT_NEAR(m.IaA[1][1], 0.8 / c.r, 1e-12) << "the same water goes to less land";
        EXPECT_EQ(m.Io[1][1], 0.0);
        // ResponseState is set only when the land actually shrank.
        EXPECT_EQ(m.ResponseState, c.r < 1.0);
        files.Discard();
    }
}

TEST(FarmersResponses, BypassOfBothGroupsAddsUp)
{
    // Ample, inefficient irrigation: the water of the dropped land leaves
    // through the canals, for group A and group B alike.
    TTempFolder folder;
    TModelState m = ResponsesState(1);
    TResultFiles files;
    files.Open(folder / "run.inp", false, '.');
    m.CrA[1] = m.CrB[1] = 10.0;
    m.Water.JsA[1] = m.Water.JsB[1] = 1.0;
    m.Water.FfA[1] = m.Water.FfB[1] = 0.5;
    FarmersResponses(m, files, 1, 1, 1);
    // (1/0.95 − 1) × 0.95 is 0.05, so the bypass is 0.05 × 0.5 × 0.8 = 0.02 for A and 0.05 × 0.3 ×
    // 0.6 = 0.009 for B, 0.029 together, while IaA stays 0.8.
    const double bypassA = (1 / 0.95 - 1) * 0.5 * 0.95 * 0.8;
    const double bypassB = (1 / 0.95 - 1) * 0.3 * 0.95 * 0.6;
    EXPECT_NEAR(m.Io[1][1], bypassA + bypassB, 1e-12);
    EXPECT_DOUBLE_EQ(m.IaA[1][1], 0.8);
    files.Discard();
}

TEST(FarmersResponses, RotationKeyDecidesWhichGroupResponds)
{
    TTempFolder folder;
    // Key 2 shrinks only A and key 3 only B, although both groups are equally saline.
    for (int kr : {2, 3}) {
        TModelState m = ResponsesState(1);
        TResultFiles files;
        files.Open(folder / "run.inp", false, '.');
        m.Kr[1] = kr;
        m.CrA[1] = m.CrB[1] = 10.0;
        FarmersResponses(m, files, 1, 1, 1);
        EXPECT_EQ(m.A[1][1] < 0.5, kr != 3) << kr;
        EXPECT_EQ(m.B[1][1] < 0.3, kr != 2) << kr;
        files.Discard();
    }
}

TEST(FarmersResponses, LandShrinksToNothingAndRecoversNoFurtherThanItsInput)
{
    TTempFolder folder;
    TModelState m = ResponsesState(1);
    TResultFiles files;
    files.Open(folder / "run.inp", false, '.');
    m.A[1][1] = 0.0105;
    m.CrA[1] = 13.0;
    FarmersResponses(m, files, 1, 1, 1);
    // At CrA 13 the small area is set to zero rather than kept as a remnant.
    EXPECT_EQ(m.A[1][1], 0.0);

    m.A[1][1] = 0.48;
    m.CrA[1] = 5.0;
    m.Io[1][1] = 0.2;
    m.IaA[1][1] = 0.8;
    // Low salinity lets A grow back only to its input 0.5, and the bypass shrinks by 0.1 × 0.5 ×
    // 0.8 = 0.04, from 0.2 to 0.16.
    FarmersResponses(m, files, 1, 1, 1);
    EXPECT_DOUBLE_EQ(m.A[1][1], 0.5);
    EXPECT_FALSE(m.ResponseState);
    EXPECT_NEAR(m.Io[1][1], 0.2 - 0.1 * 0.5 * 0.8, 1e-12);
    files.Discard();
}

TEST(FarmersResponses, ShallowWaterTableCutsTheIrrigation)
{
    // Each case gives the depth, rice, the strict flag and the fraction cut: a crop at 0.35 m
    // loses 0.15, and at 0.1001 m 0.30, or 0.25 when strict; rice loses 0.05 at −0.15 m.
    struct Case { double dw; bool rice, strict; double cut; };
    const Case cases[] = {
        {0.7, false, false, 0.0},    {0.35, false, false, 0.15}, {0.1001, false, false, 0.30},
        {0.1001, false, true, 0.25}, {-0.05, true, false, 0.0},  {-0.15, true, false, 0.05},
        {-0.45, true, false, 0.30},  {0.35, true, false, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(IrrigationCut(c.dw, c.rice, c.strict), c.cut) << c.dw << " " << c.rice;

    TTempFolder folder;
    TModelState m = ResponsesState(1);
    TResultFiles files;
    files.Open(folder / "run.inp", false, '.');
    m.Water.Dw[1] = 0.35;
    FarmersResponses(m, files, 1, 1, 1);
    // A cut of 0.15 leaves 0.85 of both field irrigations, and the water cut joins Io by area:
    // 0.06 + 0.027 = 0.087.
    EXPECT_NEAR(m.IaA[1][1], 0.85 * 0.8, 1e-12);
    EXPECT_NEAR(m.IaB[1][1], 0.85 * 0.6, 1e-12);
    EXPECT_NEAR(m.Io[1][1], 0.15 * 0.8 * 0.5 + 0.15 * 0.6 * 0.3, 1e-12);
    files.Discard();
}

TEST(FarmersResponses, FileListsTheRespondingNodesFromYearTwo)
{
    TTempFolder folder;
    TModelState m = ResponsesState(3);
    // Polygon 2 gets Kf = 0 and is prepared again, and only polygons 1 and 3 are run.
    m.Kf[2] = 0;
    PrepareFarmersResponses(m);
    TResultFiles files;
    files.Open(folder / "run.inp", false, '.');
    m.CrA[3] = 10.0;      // node 13 keeps shrinking
    m.Water.Dw[1] = 0.35; // node 11 cuts its irrigation
    for (int y = 1; y <= 2; ++y)
        for (int p : {1, 3})
            FarmersResponses(m, files, 1, p, y);
    files.Commit();
    // Year 1 is absent and only year 2 is listed, with node 13 under salinity and node 11 under
    // the shallow water table.
    EXPECT_EQ(ReadText(folder / "run.frs"),
              " OVERVIEW OF FARMERS RESPONSES\n\n"
              " YEAR: 2 SEASON: 1\n\n"
              " Irrigated area is reduced as a response of farmers to salinization in polygon:\n"
              " 13\n\n"
              " Irrigation is reduced a response of farmers to shallow watertable in polygon:\n"
              " 11\n\n"
              " ***\n +++\n");
}

TEST(FarmersResponses, NoFileRemainsWhenTheLastSeasonListsNobody)
{
    TTempFolder folder;
    // An earlier run's file, which a run listing nobody removes.
    testing::WriteText(folder / "run.frs", "an earlier run\n");
    TModelState m = ResponsesState(1);
    m.NrOfYears = 1;
    m.CrA[1] = 10.0;   // responds, but year 1 lists nobody
    TResultFiles files;
    files.Open(folder / "run.inp", false, '.');
    FarmersResponses(m, files, 1, 1, 1);
    files.Commit();
    EXPECT_FALSE(std::filesystem::exists(folder / "run.frs"));
    EXPECT_TRUE(std::filesystem::exists(folder / "run.out"));
}

} // namespace
} // namespace varnelux
