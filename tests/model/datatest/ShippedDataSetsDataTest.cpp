// The shipped example, the test fixture and generated grids pass the data
// test without a single problem, have the polygon areas their descriptions
// give, and are stable with daily explicit steps.
#include "data/GridDataset.h"
#include "tests/support/DataTestRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace varnelux::testing {
namespace {

std::string SourceText(const std::string& relative)
{
    return ReadText(std::filesystem::path(VARNELUX_SOURCE_DIR) / relative);
}

std::string ProblemLines(const TDataTestRun& run)
{
    std::string text;
    for (const std::string& line : run.Problems)
        text += line + "\n";
    return text;
}

// The largest share of its storage that a polygon exchanges in one daily step
// for a unit change of head, over every internal polygon: lateral flow
// through aquifer and transition zone (Σ K·L/d · T / (Area · μ)), drains at
// their steepest (QH1 + 2·QH2·Dd)/μ with the water table at the surface, and
// for a semi-confined aquifer its lateral flow and the leakage through the
// clay over its storativity. Explicit daily steps are free of oscillation
// below 1.
double LargestDailyExchange(const TModelState& m)
{
    double largest = 0;
    for (int p = 1; p <= m.NrOfIntPoly; ++p) {
        double conductance = 0;
        for (int j = 1; j <= m.NrOfSides[p]; ++j)
            conductance += m.Kaq[p][j];
        const double mu = std::min({m.Per[p], m.Pex[p], m.Peq[p]});
        largest = std::max(largest, conductance * (m.Dq[p] + m.Dx[p]) / (m.Area[p] * mu));
        if (m.Kd[p] == 1)
            largest = std::max(largest, (m.QH1[p] + 2 * m.QH2[p] * m.Dd[p]) / m.Per[p]);
        if (m.AquiferType[p] == 1) {
            const double leakage = m.Kvert[p] / (m.Dr[p] + m.Dx[p] - m.Dtop[p]);
            largest = std::max(largest,
                               (conductance * m.Dq[p] / m.Area[p] + 2 * leakage) / m.Psq[p]);
        }
    }
    return largest;
}

} // namespace

TEST(ShippedDataSetsDataTest, ExamplePassesWithItsAreas)
{
    const TDataTestRun run = RunDataTestOn(SourceText("examples/example.inp"));
    ASSERT_EQ(run.End, TDataTestEnd::Read);
    EXPECT_TRUE(run.Problems.empty()) << ProblemLines(run);
    // Positions 1 … 9 are nodes 7, 8, 9, 10, 11, 14, 15, 16, 19 (ha at 1:40 000).
    const double hectares[] = {48, 36, 24, 24, 24, 24, 16, 16, 24};
    for (int p = 1; p <= 9; ++p)
        EXPECT_NEAR(run.State.Area[p], hectares[p - 1] * 1e4, 1e-6) << "position " << p;
    EXPECT_LT(LargestDailyExchange(run.State), 0.75);
}

TEST(ShippedDataSetsDataTest, FixturePassesWithSquaresOfOneHectare)
{
    const TDataTestRun run = RunDataTestOn(SourceText("tests/fixtures/grid3x3.inp"));
    ASSERT_EQ(run.End, TDataTestEnd::Read);
    EXPECT_TRUE(run.Problems.empty()) << ProblemLines(run);
    for (int p = 1; p <= 9; ++p) {
        EXPECT_NEAR(run.State.Area[p], 10000, 1e-6);
        for (int j = 1; j <= 4; ++j)
            EXPECT_NEAR(run.State.Kaq[p][j], 2.0, 1e-12); // L/d = 1 on a square grid
    }
    EXPECT_LT(LargestDailyExchange(run.State), 0.2);
}

TEST(ShippedDataSetsDataTest, GeneratedGridsPass)
{
    const TGridDatasetSize sizes[] = {{1, 1, 1, 1}, {6, 5, 3, 20}, {15, 15, 2, 10}, {14, 17, 4, 99}};
    for (const TGridDatasetSize& size : sizes) {
        SCOPED_TRACE(std::to_string(size.Nx) + " x " + std::to_string(size.Ny));
        const TDataTestRun run = RunDataTestOn(GridDatasetText(size));
        ASSERT_EQ(run.End, TDataTestEnd::Read);
        EXPECT_TRUE(run.Problems.empty()) << ProblemLines(run);
        EXPECT_EQ(run.State.TotNrOfPoly, GridPolygonCount(size.Nx, size.Ny));
        for (int p = 1; p <= run.State.NrOfIntPoly; ++p)
            EXPECT_NEAR(run.State.Area[p], 250000, 1e-6);
        EXPECT_LT(LargestDailyExchange(run.State), 0.75);
    }
}

} // namespace varnelux::testing
