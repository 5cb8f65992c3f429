#include "network/NetworkCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace varnelux {
namespace {

using std::numbers::pi;

// A rectangular grid of nodes 10 cm apart: the inner nodes are internal
// polygons with neighbours west, south, east, north (anticlockwise, so the
// check has to reorder them), the border nodes external. Node numbers run
// row by row from the south-west corner; Kaq of a side is the neighbour's
// node number so that one can see it travel with its neighbour.
TDataMod MakeGrid(int columns, int rows)
{
    TDataMod data;
    auto node = [&](int c, int r) { return r * columns + c + 1; };
    auto inner = [&](int c, int r) { return c > 0 && r > 0 && c < columns - 1 && r < rows - 1; };
    std::vector<std::pair<int, int>> order;
    for (bool internal : {true, false})
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (inner(c, r) == internal)
                    order.emplace_back(c, r);
    for (auto [c, r] : order) {
        data.Node.push_back(node(c, r));
        data.X.push_back(10.0 * c);
        data.Y.push_back(10.0 * r);
        data.Kie.push_back(inner(c, r) ? 1 : 2);
    }
    data.TotNrOfPoly = columns * rows;
    data.NrOfIntPoly = (columns - 2) * (rows - 2);
    data.NrOfExtPoly = data.TotNrOfPoly - data.NrOfIntPoly;
    data.SizeRelations(data.NrOfIntPoly);
    for (size_t p = 0; p < static_cast<size_t>(data.NrOfIntPoly); ++p) {
        auto [c, r] = order[p];
        const int sides[] = {node(c - 1, r), node(c, r - 1), node(c + 1, r), node(c, r + 1)};
        data.NrOfSides[p] = 4;
        for (size_t s = 0; s < 4; ++s) {
            data.Neighbour[p][s] = sides[s];
            data.Kaq[p][s] = sides[s];
        }
    }
    return data;
}

size_t IndexOfNode(const TDataMod& data, int node)
{
    return static_cast<size_t>(std::find(data.Node.begin(), data.Node.end(), node) - data.Node.begin());
}

const std::string Occurrences =
    "The occurrences of a node number as a neighbor do not correspond to the number of sides of "
    "that node,  or a neighbor node number is not existing in the in the Overall data group,  or "
    "there are duplicate neighbors of one polygon. The errors concern node:  ";

TEST(NetworkBearing, IsClockwiseFromNorthInEveryQuadrant)
{
    struct Case { double dx, dy, bearing; };
    const Case cases[] = {
        {0, 5, 0},
        {1, 1, pi / 4},
        {3, 0, pi / 2},
        {1, -1, 3 * pi / 4},
        {0, -2, pi},
        {-1, -1, 5 * pi / 4},
        {-4, 0, 3 * pi / 2},
        {-1, 1, 7 * pi / 4},
        {-1, 10, 2 * pi - std::atan(0.1)}, // a little west of north: 6.184, not 4.812
        {1, 10, std::atan(0.1)},
        {-1e-300, 1, 0},                   // rounds to north, never to 2π
    };
    for (const Case& c : cases) {
        const double bearing = Bearing(c.dx, c.dy);
        EXPECT_NEAR(bearing, c.bearing, 1e-12) << c.dx << ", " << c.dy;
        EXPECT_GE(bearing, 0.0);
        EXPECT_LT(bearing, 2 * pi);
    }
    EXPECT_NEAR(Bearing(-1, 10), 6.184, 5e-4);
}

TEST(NetworkNodeIndex, GivesPositionsAndMinusOneForUnknownNumbers)
{
    TDataMod data = MakeGrid(4, 4);
    const TNetworkNodeIndex index(data);
    EXPECT_EQ(index.At(6), 0); // the first internal polygon
    EXPECT_EQ(index.At(1), 4); // the first external one
    for (int unknown : {0, -3, 17, 1000000})
        EXPECT_EQ(index.At(unknown), -1) << unknown;
}

TEST(NetworkRelationsCheck, SquareGridPassesWithNeighboursNorthEastSouthWest)
{
    TDataMod data = MakeGrid(5, 4);
    ASSERT_EQ(NetworkRelationsProblem(data), "");
    const size_t p = IndexOfNode(data, 7); // column 1, row 1
    const std::array<int, 4> clockwise = {12, 8, 2, 6};
    for (size_t s = 0; s < 4; ++s) {
        EXPECT_EQ(data.Neighbour[p][s], clockwise[s]) << "side " << s + 1;
        EXPECT_EQ(data.Kaq[p][s], clockwise[s]) << "Kaq stays with its neighbour";
    }
    // A second run on sorted data changes nothing.
    const auto sorted = data.Neighbour;
    const auto kaq = data.Kaq;
    ASSERT_EQ(NetworkRelationsProblem(data), "");
    EXPECT_EQ(data.Neighbour, sorted);
    EXPECT_EQ(data.Kaq, kaq);
}

TEST(NetworkRelationsCheck, OrdersNeighboursInEveryQuadrant)
{
    // One internal hexagon-like polygon at the origin with six external
    // neighbours spread over all quadrants, listed in a scrambled order.
    TDataMod data;
    data.Node = {1, 2, 3, 4, 5, 6, 7};
    data.X = {0, -1, 10, -10, 3, 1, -8};
    data.Y = {0, 10, -1, -1, -9, 10, 7};
    data.Kie = {1, 2, 2, 2, 2, 2, 2};
    data.TotNrOfPoly = 7;
    data.NrOfIntPoly = 1;
    data.SizeRelations(1);
    data.NrOfSides[0] = 6;
    data.Neighbour[0] = {2, 3, 4, 5, 6, 7, 0, 0};
    ASSERT_EQ(NetworkRelationsProblem(data), "");
    // north-east (6), east-south-east (3), south (5), west-south-west (4),
    // north-west (7), a little west of north (2)
    const std::array<int, NeighbourSlots> expected = {6, 3, 5, 4, 7, 2, 0, 0};
    EXPECT_EQ(data.Neighbour[0], expected);
}

TEST(NetworkRelationsCheck, FirstFailingStepGivesItsMessage)
{
    struct Case {
        const char* name;
        void (*change)(TDataMod&);
        std::string message;
    };
    // In the 5 × 4 grid the internal polygons are, in this order, nodes 7, 8, 9, 12, 13, 14.
    const Case cases[] = {
        {"negative neighbour beyond the number of sides",
         [](TDataMod& d) { d.Neighbour[1][5] = -2; d.NrOfSides[0] = 2; },
         "The neighbor node numbers must be positive"},
        {"two sides, refused before any geometry",
         [](TDataMod& d) { d.NrOfSides[1] = 2; d.X[1] = d.X[0]; d.Y[1] = d.Y[0]; },
         "The number of sides must be at least 3"},
        {"a one-sided relation between internal polygons",
         // node 7 lists 13 instead of its external neighbour 2: 13 is listed too often
         [](TDataMod& d) { d.Neighbour[0][1] = 13; },
         Occurrences + "1, 5"},
        {"a neighbour that names no polygon",
         [](TDataMod& d) { d.Neighbour[2][1] = 99; },
         Occurrences + "3"},
        {"an external neighbour listed twice",
         // node 9 lists external 4 twice instead of 4 and 10: counts still balance
         [](TDataMod& d) { d.Neighbour[2][2] = 4; },
         Occurrences + "3"},
        {"a gap inside the sides",
         [](TDataMod& d) { d.Neighbour[3] = {11, 7, 0, 17, 0, 0, 0, 0}; d.NrOfSides[3] = 3; },
         Occurrences + "4, 5"},
        {"a node and its neighbour at the same place",
         [](TDataMod& d) { d.X[4] = d.X[5]; d.Y[4] = d.Y[5]; },
         "Node 13 and its neigbor 14 have the same coordinates.  Please adjust"},
    };
    for (const Case& c : cases) {
        TDataMod data = MakeGrid(5, 4);
        c.change(data);
        const auto before = data.Neighbour;
        EXPECT_EQ(NetworkRelationsProblem(data), c.message) << c.name;
        if (c.message.rfind("Node ", 0) != 0) {
            EXPECT_EQ(data.Neighbour, before) << c.name << ": nothing changes before the geometry";
        }
    }
}

TEST(NetworkRelationsCheck, NeighbourExactlyEastOrWestNextToAnObliqueOneHasNoCorner)
{
    // Internal node 1 at the origin; clockwise: 2 north-east (oblique), 3
    // exactly east, 4 south, 5 exactly west, 6 north-west (oblique). The pairs
    // (2, 3) and (5, 6) each pair a neighbour exactly east or west with an
    // oblique one; each is named by the node and the first neighbour of the pair.
    TDataMod data;
    data.Node = {1, 2, 3, 4, 5, 6};
    data.X = {0, 5, 10, 0, -10, -5};
    data.Y = {0, 8, 0, -10, 0, 8};
    data.Kie = {1, 2, 2, 2, 2, 2};
    data.TotNrOfPoly = 6;
    data.NrOfIntPoly = 1;
    data.SizeRelations(1);
    data.NrOfSides[0] = 5;
    data.Neighbour[0] = {4, 2, 6, 3, 5, 0, 0, 0};
    EXPECT_EQ(NetworkRelationsProblem(data),
              "There is a coordinate problem related to the following (Node,Neighbor) "
              "combination:  (1,2)   (1,5)  ");
    const std::array<int, NeighbourSlots> sorted = {2, 3, 4, 5, 6, 0, 0, 0};
    EXPECT_EQ(data.Neighbour[0], sorted);
}

TEST(NetworkCheck, ConductivitySignsOnlyForTheConductivityGroup)
{
    TDataMod data = MakeGrid(4, 4);
    std::vector<std::string> shown;
    data.FrontEnd.ShowMessage = [&](const std::string& text) { shown.push_back(text); };
    data.AquiferType = {1, 0, 0, 0};
    for (size_t p = 0; p < 4; ++p) {
        data.Ktop[p].fill(-5);   // phreatic polygons: not examined, set to −1
        data.Kvert[p] = -5;
        data.Dtop[p] = -5;
    }
    data.Ktop[0].fill(0.5);
    data.Kvert[0] = 0.01;
    data.Dtop[0] = 2;
    EXPECT_TRUE(CheckNetwork(data, true));
    EXPECT_EQ(data.Ktop[1][0], NotApplicable);
    EXPECT_EQ(data.Kvert[2], NotApplicable);
    EXPECT_EQ(data.Dtop[3], NotApplicable);
    EXPECT_EQ(data.Ktop[0][0], 0.5);
    EXPECT_TRUE(shown.empty());

    data.Dtop[0] = -0.5; // the semi-confined polygon's layer is examined
    EXPECT_TRUE(CheckNetwork(data, false));
    EXPECT_FALSE(CheckNetwork(data, true));
    data.Dtop[0] = 2;
    data.Kaq[3][2] = -1;
    EXPECT_FALSE(CheckNetwork(data, true));
    EXPECT_EQ(shown, std::vector<std::string>(2, "Negative data are present. Please correct."));
}

TEST(NetworkCheck, ShowsTheRelationsMessageOnce)
{
    TDataMod data = MakeGrid(4, 4);
    std::vector<std::string> shown;
    data.FrontEnd.ShowMessage = [&](const std::string& text) { shown.push_back(text); };
    data.NrOfSides[2] = 2;
    EXPECT_FALSE(CheckNetwork(data, true));
    EXPECT_EQ(shown, std::vector<std::string>{"The number of sides must be at least 3"});
}

} // namespace
} // namespace varnelux
