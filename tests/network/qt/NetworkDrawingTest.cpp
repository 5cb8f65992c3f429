// The network map drawn on an image: pixel probes at the places where the
// picture puts a polygon boundary, a node number and the legend of a colour map.
#include "network/NetworkPicture.h"
#include "network/qt/NetworkDrawing.h"
#include "data/UInputData.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace varnelux {
namespace {

// Whether any pixel of the rectangle has colour `rgb`.
bool AnyPixel(const QImage& image, QRect area, QRgb rgb)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF))
                return true;
    return false;
}

const QRgb Blue = qRgb(0, 0, 255);
const QRgb Maroon = qRgb(128, 0, 0);
const QRgb Magenta = qRgb(255, 0, 255);

class DrawnFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        const std::filesystem::path file = std::filesystem::path(Folder.path().toStdString()) / "grid3x3.inp";
        std::filesystem::copy_file(std::filesystem::path(VARNELUX_SOURCE_DIR) / "tests" / "fixtures" / "grid3x3.inp",
                                   file);
        Data.InputFileName = file.string();
        Data.DataFolder = file.parent_path();
        Data.StartFolder = file.parent_path();
        ASSERT_TRUE(ReadInputFile(Data, false));
    }
    QTemporaryDir Folder;
    TDataMod Data;
};

TEST_F(DrawnFixture, BoundaryBetweenNodesAndNumbersWhereTheyBelong)
{
    const TNetworkPicture picture = NetworkPicture(Data, true);
    const QImage image = NetworkImage(picture);
    ASSERT_EQ(image.size(), QSize(MapImageWidth, MapImageHeight));
    // Nodes 5 (3, 3) and 6 (4, 3) lie at pixels (370, 220) and (470, 220):
    // the boundary runs vertically midway, at x 420, from y 195 to 245.
    EXPECT_EQ(image.pixel(420, 220) & 0xFFFFFF, Blue & 0xFFFFFF);
    EXPECT_EQ(image.pixel(420, 200) & 0xFFFFFF, Blue & 0xFFFFFF);
    EXPECT_FALSE(AnyPixel(image, QRect(395, 215, 20, 10), Blue));
    // The boundary between nodes 5 and 8 (3, 4) runs horizontally at y 195.
    EXPECT_EQ(image.pixel(390, 195) & 0xFFFFFF, Blue & 0xFFFFFF);
    // Internal node 5 in maroon just above its position, nothing maroon
    // between it and node 6; external node 16 (5, 3) in magenta at (570, 220).
    EXPECT_TRUE(AnyPixel(image, QRect(365, 211, 12, 14), Maroon));
    EXPECT_FALSE(AnyPixel(image, QRect(385, 205, 25, 25), Maroon));
    EXPECT_TRUE(AnyPixel(image, QRect(565, 211, 20, 14), Magenta));
    EXPECT_FALSE(AnyPixel(image, QRect(365, 211, 12, 14), Magenta));

    // Without node numbers no label is drawn at the nodes.
    const QImage bare = NetworkImage(NetworkPicture(Data, false));
    EXPECT_FALSE(AnyPixel(bare, QRect(365, 211, 12, 14), Maroon));
    EXPECT_EQ(bare.pixel(420, 220) & 0xFFFFFF, Blue & 0xFFFFFF);
}

TEST_F(DrawnFixture, ColourMapFillsPolygonsAndDrawsTheLegend)
{
    TNetworkPicture picture = NetworkPicture(Data, false);
    picture.ColourMap = true;
    picture.Polygons[4].Fill = TMapColour{255, 255, 0};
    picture.Legend = TMapLegend{"Classes", {{" <= 1.00  ", {0, 255, 255}}, {" > 1.00  ", {255, 255, 0}}},
                                "White color: no data of this kind present"};
    const QImage image = NetworkImage(picture);
    // Polygon 5 is yellow inside, outlined in maroon; its neighbour is white.
    EXPECT_EQ(image.pixel(400, 230) & 0xFFFFFF, qRgb(255, 255, 0) & 0xFFFFFF);
    EXPECT_EQ(image.pixel(420, 220) & 0xFFFFFF, Maroon & 0xFFFFFF);
    EXPECT_EQ(image.pixel(450, 230) & 0xFFFFFF, qRgb(255, 255, 255) & 0xFFFFFF);
    // The legend's class boxes at (90, 465) and (180, 465) on their colours.
    EXPECT_TRUE(AnyPixel(image, QRect(90, 465, 40, 12), qRgb(0, 255, 255)));
    EXPECT_TRUE(AnyPixel(image, QRect(180, 465, 40, 12), qRgb(255, 255, 0)));
}

} // namespace
} // namespace varnelux
