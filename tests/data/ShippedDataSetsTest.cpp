// The shipped example and the test fixture are read by their block layout
// until the full reader and the data test judge them.
#include "tests/support/InputFileLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

using namespace varnelux::testing;

namespace {

// Joins VARNELUX_SOURCE_DIR with a relative path, so each test reads the data file shipped in the
// source tree.
std::filesystem::path SourceFile(const std::string& relative)
{
    return std::filesystem::path(VARNELUX_SOURCE_DIR) / relative;
}

} // namespace

TEST(ShippedDataSets, EveryBlockHasItsLinesAndValues)
{
    // Both files must show the same layout: 21 polygons, of which 9 are internal and 12 external,
    // 2 seasons of 6 months, 10 years, and four sides for each internal polygon. SCOPED_TRACE
    // names the file in every failure.
    for (const char* file : {"examples/example.inp", "tests/fixtures/grid3x3.inp"}) {
        SCOPED_TRACE(file);
        TInputLayout layout = ReadInputLayout(SourceFile(file));
        EXPECT_TRUE(layout.Problems.empty()) << ProblemList(layout.Problems);
        EXPECT_EQ(layout.TotNrOfPoly, 21);
        EXPECT_EQ(layout.NrOfIntPoly, 9);
        EXPECT_EQ(layout.NrOfExtPoly, 12);
        EXPECT_EQ(layout.NrOfSeasons, 2);
        EXPECT_EQ(layout.NrOfYears, 10);
        EXPECT_EQ(layout.Durations, (std::vector<double>{6.0, 6.0}));
        EXPECT_EQ(layout.NrOfSides, std::vector<int>(9, 4));
        // The node network is checked apart from the block counts, and any problem found fails the
        // test with its text.
        const std::vector<std::string> network = GridNetworkProblems(layout);
        EXPECT_TRUE(network.empty()) << ProblemList(network);
    }
}

// The network of the help picture: rows at Y 2, 4, 5, 6, 8 with 5, 7, 5, 3, 1
// nodes starting at X 3, 1, 3, 5, 6, numbered row by row from the bottom left.
TEST(ShippedDataSets, ExampleIsTheNetworkOfTheHelpPicture)
{
    TInputLayout layout = ReadInputLayout(SourceFile("examples/example.inp"));
    const double rowY[] = {2, 4, 5, 6, 8};
    const double firstX[] = {3, 1, 3, 5, 6};
    const int perRow[] = {5, 7, 5, 3, 1};
    const double columns[] = {1, 3, 5, 6, 7, 8, 9};
    std::map<int, std::pair<double, double>> expected;
    int node = 0;
    // Each row finds the index of its first X among the column positions and takes the next perRow
    // positions. Row Y 4 starts at X 1, index 0, so nodes 6 to 12 get X 1, 3, 5, 6, 7, 8, 9.
    for (int r = 0; r < 5; ++r) {
        int c = 0;
        while (columns[c] != firstX[r])
            ++c;
        for (int k = 0; k < perRow[r]; ++k)
            expected[++node] = {columns[c + k], rowY[r]};
    }
    ASSERT_EQ(layout.Node.size(), expected.size());
    // The file may list nodes in any order, so each one is looked up by its number. at() throws
    // for a number outside 1 to 21, and that fails the test.
    for (size_t i = 0; i < layout.Node.size(); ++i)
        EXPECT_EQ(expected.at(layout.Node[i]), std::make_pair(layout.X[i], layout.Y[i]))
            << "node " << layout.Node[i];
    // The first nine nodes listed are the internal polygons: the inner nodes of the rows at Y 4, 5
    // and 6.
    EXPECT_EQ(std::vector<int>(layout.Node.begin(), layout.Node.begin() + 9),
              (std::vector<int>{7, 8, 9, 10, 11, 14, 15, 16, 19}));
}

TEST(ShippedDataSets, FixtureIsAUnitSquareGrid)
{
    TInputLayout layout = ReadInputLayout(SourceFile("tests/fixtures/grid3x3.inp"));
    EXPECT_EQ(layout.Scale, 10000);
    // Polygon p + 1 lies at X 2 + p % 3, Y 2 + p / 3. Polygon 5 (p 4) is the centre of the grid,
    // at (3, 3).
    for (int p = 0; p < 9; ++p) {
        EXPECT_EQ(layout.Node[p], p + 1);
        EXPECT_EQ(layout.X[p], 2 + p % 3);
        EXPECT_EQ(layout.Y[p], 2 + p / 3);
    }
}
