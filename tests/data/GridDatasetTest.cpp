/*
 * Tests the grid data set generator. Each size is written to one file in a temporary folder of its
 * own, read back through ReadInputLayout, and checked three ways: for layout problems, for network
 * problems, and for the counts it declares. Sizes outside the limits must throw
 * std::invalid_argument and leave no file behind.
 */
#include "data/GridDataset.h"
#include "tests/support/InputFileLayout.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <unistd.h>

using namespace varnelux;
using namespace varnelux::testing;

namespace {

class GridDataset : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and a steady-clock reading go into the name, so concurrent runs and
        // successive tests each get a folder of their own.
        folder_ = std::filesystem::temp_directory_path() /
                  ("varnelux-grid-" + std::to_string(::getpid()) + "-" +
                   std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(folder_);
    }
    // remove_all also deletes every file the test wrote into the folder.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

} // namespace

TEST_F(GridDataset, WritesAWellFormedFileOfEverySize)
{
    const TGridDatasetSize sizes[] = {
        {1, 1, 1, 1},    // the smallest: one internal polygon and its four sides
        {3, 3, 2, 10},
        {5, 4, 3, 20},
        {15, 15, 4, 99}, // the largest square, 285 polygons
        {14, 17, 4, 99}, // exactly 300 polygons
    };
    for (const TGridDatasetSize& size : sizes) {
        SCOPED_TRACE(std::to_string(size.Nx) + " x " + std::to_string(size.Ny));
        // Every size writes the same path, so the checks below read only the file of the current
        // size.
        const auto file = folder_ / "grid.inp";
        WriteGridDataset(file, size);
        const TInputLayout layout = ReadInputLayout(file);
        EXPECT_TRUE(layout.Problems.empty()) << ProblemList(layout.Problems);
        const std::vector<std::string> network = GridNetworkProblems(layout);
        EXPECT_TRUE(network.empty()) << ProblemList(network);
        // Internal polygons are Nx × Ny, for example 14 × 17 = 238 of the 300 in the last case.
        EXPECT_EQ(layout.NrOfIntPoly, size.Nx * size.Ny);
        EXPECT_EQ(layout.TotNrOfPoly, GridPolygonCount(size.Nx, size.Ny));
        EXPECT_EQ(layout.NrOfSeasons, size.Seasons);
        EXPECT_EQ(layout.NrOfYears, size.Years);
        // The season durations must add up to exactly 12 months; EXPECT_EQ on doubles allows no
        // rounding.
        double months = 0;
        for (double d : layout.Durations)
            months += d;
        EXPECT_EQ(months, 12.0);
    }
}

TEST_F(GridDataset, RefusesSizesOutsideTheLimits)
{
    // Together with the valid sizes these cases bound the limits: at most 300 polygons, Nx at
    // least 1, 1 to 4 seasons and 1 to 99 years.
    const TGridDatasetSize bad[] = {
        {15, 16, 2, 10}, // 302 polygons
        {0, 3, 2, 10},
        {3, 3, 0, 10},
        {3, 3, 5, 10},
        {3, 3, 2, 0},
        {3, 3, 2, 100},
    };
    for (const TGridDatasetSize& size : bad) {
        EXPECT_THROW(WriteGridDataset(folder_ / "bad.inp", size), std::invalid_argument);
        // A refused size must not leave even a partial file.
        EXPECT_FALSE(std::filesystem::exists(folder_ / "bad.inp"));
    }
}
