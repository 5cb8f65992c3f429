// Polygon areas and side conductances against polygons built directly: the
// cell of a node cut out of a large square by the perpendicular bisectors
// towards each of its neighbours.
#include "model/datatest/UDataTest.h"
#include "tests/support/DataTestRun.h"
#include "tests/support/InputFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace varnelux::testing {
namespace {

struct TPoint {
    double X, Y;
};

// One internal polygon at `centre` (node 1) and its neighbours (nodes 2 …) as
// external polygons, in the order given; Kaq = 10 and Ktop = 2 on every side.
TModelState OnePolygon(TPoint centre, const std::vector<TPoint>& neighbours, int scale)
{
    TModelState s;
    const int n = static_cast<int>(neighbours.size());
    s.TotNrOfPoly = n + 1;
    s.NrOfIntPoly = 1;
    s.NrOfExtPoly = n;
    s.Scale = scale;
    s.Node = {0};
    s.X = {0, centre.X};
    s.Y = {0, centre.Y};
    for (int k = 1; k <= n + 1; ++k)
        s.Node.push_back(k);
    for (const TPoint& q : neighbours) {
        s.X.push_back(q.X);
        s.Y.push_back(q.Y);
    }
    s.NrOfSides.assign(static_cast<size_t>(n) + 2, 0);
    s.NrOfSides[1] = n;
    s.Neighbour.resize(2);
    s.KaqInput.resize(2);
    s.KtopInput.resize(2);
    for (int j = 1; j <= n; ++j) {
        s.Neighbour[1][j] = j + 1;
        s.KaqInput[1][j] = 10;
        s.KtopInput[1][j] = 2;
    }
    return s;
}

// The cell of p: a large square cut by the half-planes nearer to p than to
// each neighbour (Sutherland–Hodgman).
std::vector<TPoint> BisectorCell(TPoint p, const std::vector<TPoint>& neighbours)
{
    std::vector<TPoint> cell = {{-1e3, -1e3}, {1e3, -1e3}, {1e3, 1e3}, {-1e3, 1e3}};
    for (const TPoint& q : neighbours) {
        auto beyond = [&](TPoint a) {
            return (a.X - (p.X + q.X) / 2) * (q.X - p.X) + (a.Y - (p.Y + q.Y) / 2) * (q.Y - p.Y);
        };
        std::vector<TPoint> kept;
        for (size_t i = 0; i < cell.size(); ++i) {
            TPoint a = cell[i], b = cell[(i + 1) % cell.size()];
            double fa = beyond(a), fb = beyond(b);
            if (fa <= 0)
                kept.push_back(a);
            if ((fa < 0 && fb > 0) || (fa > 0 && fb < 0)) {
                double t = fa / (fa - fb);
                kept.push_back({a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)});
            }
        }
        cell = kept;
    }
    return cell;
}

double ShoelaceArea(const std::vector<TPoint>& cell)
{
    double twice = 0;
    for (size_t i = 0; i < cell.size(); ++i) {
        TPoint a = cell[i], b = cell[(i + 1) % cell.size()];
        twice += a.X * b.Y - b.X * a.Y;
    }
    return std::fabs(twice) / 2;
}

// Length of the cell's edge on the bisector between p and q (0 when none).
double EdgeOnBisector(const std::vector<TPoint>& cell, TPoint p, TPoint q)
{
    auto onBisector = [&](TPoint a) {
        return std::fabs(std::hypot(a.X - p.X, a.Y - p.Y) - std::hypot(a.X - q.X, a.Y - q.Y)) < 1e-9;
    };
    for (size_t i = 0; i < cell.size(); ++i) {
        TPoint a = cell[i], b = cell[(i + 1) % cell.size()];
        if (onBisector(a) && onBisector(b))
            return std::hypot(b.X - a.X, b.Y - a.Y);
    }
    return 0;
}

// Checks the geometry of polygon 1 of `s` against its directly built cell.
void ExpectBisectorCell(TModelState& s, TPoint centre, const std::vector<TPoint>& neighbours)
{
    EXPECT_TRUE(ComputePolygonGeometry(s).empty());
    std::vector<TPoint> cell = BisectorCell(centre, neighbours);
    ASSERT_EQ(cell.size(), neighbours.size()) << "every neighbour must give the cell a side";
    double metresPerCm = s.Scale / 100.0;
    EXPECT_NEAR(s.Area[1], metresPerCm * metresPerCm * ShoelaceArea(cell), 1e-6 * s.Area[1]);
    for (size_t j = 1; j <= neighbours.size(); ++j) {
        TPoint q = neighbours[j - 1];
        double ratio = EdgeOnBisector(cell, centre, q) / std::hypot(q.X - centre.X, q.Y - centre.Y);
        EXPECT_NEAR(s.Kaq[1][j], 10 * ratio, 1e-9) << "side " << j;
        EXPECT_NEAR(s.Ktop[1][j], 2 * ratio, 1e-9) << "side " << j;
    }
}

TEST(PolygonGeometry, SquareGridKeepsConductivitiesAndHasAreaDSquared)
{
    TInputFixture fixture(3, 2, 2.0);   // 3 × 3 internal nodes, 2 cm apart
    fixture.Scale = 5000;               // 2 cm on the map = 100 m
    TDataTestRun run = RunDataTestOn(fixture.Text());
    ASSERT_EQ(run.Problems, std::vector<std::string>{});
    for (int p = 1; p <= 9; ++p) {
        EXPECT_NEAR(run.State.Area[p], 100.0 * 100.0, 1e-6) << "polygon " << p;
        for (int j = 1; j <= 4; ++j)
            EXPECT_NEAR(run.State.Kaq[p][j], 10.0, 1e-12);
    }
}

TEST(PolygonGeometry, RegularHexagonHasAreaRootThreeHalvesDSquared)
{
    const double d = 1.5;
    std::vector<TPoint> ring;
    for (int k = 0; k < 6; ++k)   // clockwise from the east
        ring.push_back({3 + d * std::cos(-k * std::numbers::pi / 3), 4 + d * std::sin(-k * std::numbers::pi / 3)});
    TModelState s = OnePolygon({3, 4}, ring, 2000);
    ExpectBisectorCell(s, {3, 4}, ring);
    EXPECT_NEAR(s.Area[1], 20.0 * 20.0 * std::sqrt(3.0) / 2 * d * d, 1e-9);
    EXPECT_NEAR(s.Kaq[1][1], 10 / std::sqrt(3.0), 1e-12);   // L/d = 1/√3
}

// The neighbour at (2, −1) sees P–Q1 under an obtuse angle: the centre of the
// circle through P, Q1 and it lies beyond P–Q1, so the side towards Q1 is
// only 0.6 cm long, not the 3.6 cm that unsigned distances would give. With
// a right angle at (1, −1) that centre is the midpoint of P–Q1 and the side
// is the other half only, 0.8125 cm, not nothing.
TEST(PolygonGeometry, ObtuseAndRightAnglesGiveTheBisectorCell)
{
    const std::vector<std::pair<std::vector<TPoint>, double>> cells = {
        {{{4, 0}, {2, 5}, {-3, 2}, {-2, -3}, {2, -1}}, 0.6 / 4},
        {{{2, 0}, {0.5, 2}, {-2, 0.5}, {-0.5, -2}, {1, -1}}, 0.8125 / 2},
    };
    for (const auto& [neighbours, firstRatio] : cells) {
        SCOPED_TRACE(firstRatio);
        TModelState s = OnePolygon({0, 0}, neighbours, 10000);
        ExpectBisectorCell(s, {0, 0}, neighbours);
        EXPECT_NEAR(s.Kaq[1][1], 10 * firstRatio, 1e-9);
    }
}

TEST(PolygonGeometry, SecondCallScalesNothingTwice)
{
    const std::vector<TPoint> neighbours = {{4, 0}, {2, 5}, {-3, 2}, {-2, -3}, {2, -1}};
    TModelState s = OnePolygon({0, 0}, neighbours, 10000);
    EXPECT_TRUE(ComputePolygonGeometry(s).empty());
    TSideArray once = s.Kaq;
    TPolyArray area = s.Area;
    EXPECT_TRUE(ComputePolygonGeometry(s).empty());
    EXPECT_EQ(s.Kaq, once);
    EXPECT_EQ(s.Area, area);
}

TEST(PolygonGeometry, ImpossibleCoordinatesAreListedAndLeaveConductivities)
{
    // The west neighbour moved onto the line through P and the north and south
    // neighbours: the triangles of the sides north, south and west have no area.
    const std::vector<TPoint> onLine = {{0, 1}, {1, 0}, {0, -1}, {0, 3}};
    TModelState s = OnePolygon({0, 0}, onLine, 10000);
    // Sides 1, 3 and 4 face nodes 2, 4 and 5.
    EXPECT_EQ(ComputePolygonGeometry(s), (std::vector<TGeometryFault>{{1, 1}, {1, 3}, {1, 4}}));
    for (int j : {1, 3, 4})
        EXPECT_EQ(s.Kaq[1][j], 10.0) << "side " << j;

    // Neighbours not in order around the node (the second and third of a
    // hexagon swapped): at the swapped sides the neighbours before and after
    // lie on the same side of the node's line to the neighbour.
    std::vector<TPoint> ring;
    for (int k : {0, 2, 1, 3, 4, 5})
        ring.push_back({std::cos(-k * std::numbers::pi / 3), std::sin(-k * std::numbers::pi / 3)});
    TModelState swapped = OnePolygon({0, 0}, ring, 10000);
    EXPECT_EQ(ComputePolygonGeometry(swapped), (std::vector<TGeometryFault>{{1, 2}, {1, 3}}));
}

} // namespace
} // namespace varnelux::testing
