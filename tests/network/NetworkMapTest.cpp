// Map geometry: polygon corners, axis ranges, reduction of large coordinates
// and the outlines of a whole network.
#include "network/NetworkMap.h"
#include "network/NetworkPicture.h"
#include "tests/data/DataSetTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace varnelux {
namespace {

double Distance(TMapPoint a, TMapPoint b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// Every corner k is as far from the node as from neighbours k and k+1.
void ExpectCornersEquidistant(TMapPoint node, const std::vector<TMapPoint>& neighbours)
{
    const TMapExtents wide{-1000, 1000, -1000, 1000};
    const std::vector<TMapPoint> corners = PolygonCorners(node, neighbours, wide);
    ASSERT_EQ(corners.size(), neighbours.size());
    for (size_t k = 0; k < corners.size(); ++k) {
        const double r = Distance(corners[k], node);
        EXPECT_NEAR(Distance(corners[k], neighbours[k]), r, 1e-9) << "corner " << k + 1;
        EXPECT_NEAR(Distance(corners[k], neighbours[(k + 1) % neighbours.size()]), r, 1e-9)
            << "corner " << k + 1;
    }
}

TEST(PolygonCorners, SquareHexagonalAndIrregularCornersAreEquidistant)
{
    // Square: north, east, south, west; corners midway between the nodes.
    const TMapPoint origin{10, 20};
    const std::vector<TMapPoint> square{{10, 30}, {20, 20}, {10, 10}, {0, 20}};
    ExpectCornersEquidistant(origin, square);
    const std::vector<TMapPoint> corners = PolygonCorners(origin, square, {0, 20, 10, 30});
    const std::vector<std::pair<double, double>> expected{{15, 25}, {15, 15}, {5, 15}, {5, 25}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(corners[k].X, expected[k].first);
        EXPECT_DOUBLE_EQ(corners[k].Y, expected[k].second);
    }

    // Hexagonal: two neighbours straight east and west, four oblique.
    const double h = 10 * std::sqrt(3.0) / 2;
    ExpectCornersEquidistant({0, 0}, {{5, h}, {10, 0}, {5, -h}, {-5, -h}, {-10, 0}, {-5, h}});
    // Hexagonal turned: neighbours straight north and south.
    ExpectCornersEquidistant({0, 0}, {{0, 10}, {h, 5}, {h, -5}, {0, -10}, {-h, -5}, {-h, 5}});
    // Irregular, every neighbour oblique.
    ExpectCornersEquidistant({3, 4}, {{4, 13}, {11, 7}, {9, -3}, {-2, -2}, {-6, 6}});
    // Irregular with one neighbour straight north and one straight west.
    ExpectCornersEquidistant({0, 0}, {{0, 8}, {7, 2}, {3, -6}, {-9, 0}});
}

TEST(PolygonCorners, ClampedIntoTheExtentsAndNoneForFewerThanThreeSides)
{
    // A node at the edge of the network: the corners beyond the outer nodes
    // are brought back to the network's extents.
    const std::vector<TMapPoint> corners =
        PolygonCorners({0, 0}, {{0, 10}, {10, 0}, {0, -10}, {-10, 0}}, {-2, 10, -10, 10});
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_DOUBLE_EQ(corners[2].X, -2);
    EXPECT_DOUBLE_EQ(corners[2].Y, -5);
    EXPECT_DOUBLE_EQ(corners[3].X, -2);
    EXPECT_DOUBLE_EQ(corners[3].Y, 5);
    EXPECT_TRUE(PolygonCorners({0, 0}, {{0, 10}, {10, 0}}, {-10, 10, -10, 10}).empty());
}

TEST(MapAxes, RangesIntervalsAndDecimals)
{
    struct Case {
        double Smallest, Largest;
        int Low, High, Intervals, Decimals;
    };
    const Case cases[] = {
        {1, 5, 0, 6, 6, 1},              // halves go to the even neighbour
        {20, 80, 12, 88, 7, 0},
        {50, 260, 20, 290, 4, 0},        // 2 intervals become 4
        {1000, 5000, 500, 5500, 5, 0},
        {2000, 10000, 1000, 11000, 4, 0},
        {-30, -10, -30, 0, 30, 1},       // all negative: the largest counts as 0
        {5, 5, 4, 6, 4, 1},              // one row of nodes
        {0, 0, -1, 1, 4, 1},             // one row at 0: the span is widened
        {0.3, 0.3, -1, 1, 4, 1},
    };
    for (const Case& c : cases) {
        const double largest = std::max(c.Largest, 0.0);
        const TMapAxis axis = LayOutAxis(c.Smallest, largest);
        EXPECT_EQ(axis.Low, c.Low) << c.Smallest << " … " << c.Largest;
        EXPECT_EQ(axis.High, c.High) << c.Smallest << " … " << c.Largest;
        EXPECT_EQ(axis.Intervals, c.Intervals) << c.Smallest << " … " << c.Largest;
        EXPECT_EQ(axis.Decimals, c.Decimals) << c.Smallest << " … " << c.Largest;
    }
}

TEST(MapAxes, LargeCoordinatesAreReducedByThousands)
{
    const TDisplayCoordinates small = ReduceCoordinates({100, 10000}, {50, 9000});
    EXPECT_FALSE(small.Reduced());
    EXPECT_DOUBLE_EQ(small.Extents.MaxX, 10000);

    const TDisplayCoordinates large = ReduceCoordinates({100, 20000}, {50, 9000});
    EXPECT_EQ(large.Reductions, 1);
    EXPECT_DOUBLE_EQ(large.X[1], 20);
    EXPECT_DOUBLE_EQ(large.Extents.MinY, 0.05);
    EXPECT_DOUBLE_EQ(large.Factor(), 1000);

    const TDisplayCoordinates huge = ReduceCoordinates({1e8}, {1});
    EXPECT_EQ(huge.Reductions, 2);
    EXPECT_DOUBLE_EQ(huge.X[0], 100);
}

class NetworkOfFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::OpenInputText(Set, test::ReadText(std::filesystem::path(VARNELUX_SOURCE_DIR) /
                                                             "tests" / "fixtures" / "grid3x3.inp")));
    }
    testing::TTempFolder Folder;
    test::TTestDataSet Set{Folder.Path()};
};

TEST_F(NetworkOfFixture, OutlinesAreTheSquaresAroundTheInternalNodes)
{
    const std::vector<TPolygonOutline> outlines = NetworkOutlines(Set.Data);
    ASSERT_EQ(outlines.size(), 9u);
    const TPolygonOutline& centre = outlines[4];
    EXPECT_EQ(centre.Node, 5);
    ASSERT_EQ(centre.Corners.size(), 4u);
    const std::vector<std::pair<double, double>> expected{{3.5, 3.5}, {3.5, 2.5}, {2.5, 2.5}, {2.5, 3.5}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(centre.Corners[k].X, expected[k].first);
        EXPECT_DOUBLE_EQ(centre.Corners[k].Y, expected[k].second);
    }
}

TEST_F(NetworkOfFixture, PictureTextsAxesAndPixels)
{
    Set.Data.InputFileName = (Folder.Path() / "run.inp").string();
    const TNetworkPicture picture = NetworkPicture(Set.Data, true);
    EXPECT_EQ(picture.Title, "NODAL NETWORK, Scale=1:10000");
    EXPECT_EQ(picture.XTitle, "X-coord. (cm)");
    EXPECT_EQ(picture.Caption, "Varnelux: run.inp");
    EXPECT_EQ(picture.Nodes.size(), 21u);
    EXPECT_EQ(picture.Polygons.size(), 9u);
    EXPECT_EQ(picture.InternalCount, 9);
    // Nodes from 1 to 5 cm: both axes run from 0 to 6 with one decimal.
    EXPECT_EQ(picture.XAxis.Low, 0);
    EXPECT_EQ(picture.XAxis.High, 6);
    EXPECT_EQ(picture.LabelDecimals, 1);
    EXPECT_EQ(MapPixel(picture, {3, 3}), (TPixel{370, 220}));
    EXPECT_EQ(MapPixel(picture, {0, 0}), (TPixel{70, 370}));
    EXPECT_EQ(MapPixel(picture, {6, 6}), (TPixel{670, 70}));

    Set.Data.InputFileName.clear();
    EXPECT_EQ(NetworkPicture(Set.Data, true).Caption, "Varnelux: new network");
    for (double& x : Set.Data.X)
        x *= 10000;
    const TNetworkPicture reduced = NetworkPicture(Set.Data, false);
    EXPECT_EQ(reduced.XTitle, "X-coord.*1000");
    EXPECT_EQ(reduced.YTitle, "Y-coord.*1000");
}

} // namespace
} // namespace varnelux
