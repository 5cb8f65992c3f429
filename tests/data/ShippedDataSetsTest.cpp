// The shipped example and the test fixture are read by their block layout
// until the full reader and the data test judge them.
#include "tests/support/InputFileLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

using namespace varnelux::testing;

namespace {

std::filesystem::path SourceFile(const std::string& relative)
{
    return std::filesystem::path(VARNELUX_SOURCE_DIR) / relative;
}

std::string ProblemList(const TInputLayout& layout)
{
    std::string list;
    for (const std::string& problem : layout.Problems)
        list += problem + "\n";
    return list;
}

// The node nearest to polygon p in the direction (dx, dy) along a grid line,
// or 0 when there is none.
int NearestInDirection(const TInputLayout& layout, size_t p, int dx, int dy)
{
    int best = 0;
    double bestDistance = 0;
    for (size_t q = 0; q < layout.Node.size(); ++q) {
        const double ex = layout.X[q] - layout.X[p], ey = layout.Y[q] - layout.Y[p];
        const bool onLine = dx != 0 ? (ey == 0 && ex * dx > 0) : (ex == 0 && ey * dy > 0);
        const double distance = std::abs(ex) + std::abs(ey);
        if (onLine && (best == 0 || distance < bestDistance)) {
            best = layout.Node[q];
            bestDistance = distance;
        }
    }
    return best;
}

// Every internal polygon of a grid network has its four grid neighbours, in
// clockwise order from the north, and a side shared by two internal polygons
// carries the same conductivity on both, so that what one loses the other
// gains.
void ExpectGridNetwork(const TInputLayout& layout)
{
    std::map<std::pair<int, int>, double> sideKaq;
    for (int p = 0; p < layout.NrOfIntPoly; ++p) {
        const std::vector<int> expected = {NearestInDirection(layout, p, 0, 1),
                                           NearestInDirection(layout, p, 1, 0),
                                           NearestInDirection(layout, p, 0, -1),
                                           NearestInDirection(layout, p, -1, 0)};
        EXPECT_EQ(layout.Neighbours[p], expected) << "node " << layout.Node[p];
        for (size_t s = 0; s < layout.Neighbours[p].size(); ++s)
            sideKaq[{layout.Node[p], layout.Neighbours[p][s]}] = layout.Kaq[p][s];
    }
    for (const auto& [side, kaq] : sideKaq) {
        auto back = sideKaq.find({side.second, side.first});
        if (back != sideKaq.end()) {
            EXPECT_EQ(kaq, back->second) << "side " << side.first << "-" << side.second;
        }
    }
}

} // namespace

TEST(ShippedDataSets, EveryBlockHasItsLinesAndValues)
{
    for (const char* file : {"examples/example.inp", "tests/fixtures/grid3x3.inp"}) {
        SCOPED_TRACE(file);
        TInputLayout layout = ReadInputLayout(SourceFile(file));
        EXPECT_TRUE(layout.Problems.empty()) << ProblemList(layout);
        EXPECT_EQ(layout.TotNrOfPoly, 21);
        EXPECT_EQ(layout.NrOfIntPoly, 9);
        EXPECT_EQ(layout.NrOfExtPoly, 12);
        EXPECT_EQ(layout.NrOfSeasons, 2);
        EXPECT_EQ(layout.NrOfYears, 10);
        EXPECT_EQ(layout.Durations, (std::vector<double>{6.0, 6.0}));
        EXPECT_EQ(layout.NrOfSides, std::vector<int>(9, 4));
        ExpectGridNetwork(layout);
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
    for (int r = 0; r < 5; ++r) {
        int c = 0;
        while (columns[c] != firstX[r])
            ++c;
        for (int k = 0; k < perRow[r]; ++k)
            expected[++node] = {columns[c + k], rowY[r]};
    }
    ASSERT_EQ(layout.Node.size(), expected.size());
    for (size_t i = 0; i < layout.Node.size(); ++i)
        EXPECT_EQ(expected.at(layout.Node[i]), std::make_pair(layout.X[i], layout.Y[i]))
            << "node " << layout.Node[i];
    EXPECT_EQ(std::vector<int>(layout.Node.begin(), layout.Node.begin() + 9),
              (std::vector<int>{7, 8, 9, 10, 11, 14, 15, 16, 19}));
}

TEST(ShippedDataSets, FixtureIsAUnitSquareGrid)
{
    TInputLayout layout = ReadInputLayout(SourceFile("tests/fixtures/grid3x3.inp"));
    EXPECT_EQ(layout.Scale, 10000);
    for (int p = 0; p < 9; ++p) {
        EXPECT_EQ(layout.Node[p], p + 1);
        EXPECT_EQ(layout.X[p], 2 + p % 3);
        EXPECT_EQ(layout.Y[p], 2 + p / 3);
    }
}
