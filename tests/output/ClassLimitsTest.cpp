// Class limits and colours of the colour maps, and the map of the example.
#include "output/ColourMap.h"

#include "data/TextFile.h"
#include "tests/data/OutputRunSupport.h"

#include <gtest/gtest.h>

using namespace varnelux;
using namespace varnelux::testing;
using C = TOutputCategory;

TEST(ClassLimits, AutomaticLimitsSplitTheRangeInSeven)
{
    // The range 0.2 to 3.7 is 3.5 wide, so its seventh is 0.5. The six limits are 0.2 plus 0.5,
    // 1.0, and so on up to 3.0, which gives 0.7 to 3.2.
    const auto limits = AutomaticLimits(0.2, 3.7);
    const double expected[] = {0.7, 1.2, 1.7, 2.2, 2.7, 3.2};
    for (size_t k = 0; k < 6; ++k)
        EXPECT_NEAR(limits[k], expected[k], 1e-12);

    // Small quantities keep limits that differ, with as many decimals as that takes.
    const auto small = AutomaticLimits(0.0001, 0.0008);
    const std::vector<std::string> texts = LimitTexts({small.begin(), small.end()}, 2);
    EXPECT_EQ(texts.front(), "0.0002");
    EXPECT_EQ(texts.back(), "0.0007");
    // Two decimals already separate 0.7 and 1.2, so they stay at two.
    EXPECT_EQ(LimitTexts({0.7, 1.2}, 2), (std::vector<std::string>{"0.70", "1.20"}));
}

TEST(ClassLimits, ClassesAndColours)
{
    TClassLimits automatic;
    const auto limits = AutomaticLimits(0.2, 3.7);
    std::copy(limits.begin(), limits.end(), automatic.Limits.begin());
    EXPECT_EQ(ClassOf(automatic.Limits[2], automatic), 3); // a value equal to L3 is in class 3
    EXPECT_EQ(ClassOf(0.1, automatic), 1);
    // A value below L1 falls in class 1 and one above L6 in class 7. The seven classes come from
    // six limits.
    EXPECT_EQ(ClassOf(9, automatic), 7);
    EXPECT_EQ(ClassColour(9, automatic, false), (TMapColour{255, 255, 0}));
    EXPECT_EQ(ClassColour(0.5, automatic, false), (TMapColour{90, 146, 228}));
    EXPECT_FALSE(ClassColour(0, automatic, false));   // automatic: 0 is no data
    EXPECT_FALSE(ClassColour(-1, automatic, false));  // not applicable
    EXPECT_EQ(ClassColour(-0.3, automatic, true), (TMapColour{90, 146, 228})); // a flow below L1

    TClassLimits user;
    user.Mode = TLimitMode::UserPreferred;
    user.NrOfLimits = 4;
    user.Limits = {1, 2, 3, 4};
    // Four user limits give five classes, and class k takes ColourCodes[k-1]. For 2.5, class 3
    // takes code 7; for 4.5, above the last limit, class 5 is expected to be Olive.
    user.ColourCodes = {5, 6, 7, 8, 9, 10, 11, 12, 13};
    EXPECT_EQ(ClassColour(0, user, false), ColourOfCode(5)); // user limits: 0 is class 1
    EXPECT_EQ(ClassColour(2.5, user, false), ColourOfCode(7));
    EXPECT_EQ(ClassColour(4.5, user, false), Olive);
    // Code 15 for class 2 has no swatch, so 1.5 falls back to the automatic colour of class 2.
    user.ColourCodes[1] = 15; // no such swatch: the class keeps its own colour
    EXPECT_EQ(ClassColour(1.5, user, false), AutomaticClassColour(2));

    const std::vector<TMapLegendEntry> legend = LegendEntries(user, false, 4.4, 2.5);
    // Four limits give five legend entries, from "<= 1" to "> 4.0". The last one carries the top
    // class's colour.
    ASSERT_EQ(legend.size(), 5u);
    EXPECT_EQ(legend.front().Label, " <=    1  ");
    EXPECT_EQ(legend[1].Label, " 1.0 - 2.0  ");
    EXPECT_EQ(legend.back().Label, " >  4.0  ");
    EXPECT_EQ(legend.back().Colour, Olive);
    EXPECT_EQ(LegendEntries(automatic, false, 3.7, 0.5).back().Colour, Yellow);
    EXPECT_EQ(LegendEntries(automatic, true, 3.7, 0.5)[1].Label, " 0.7 to  1.2  "); // whole numbers would read "1 to 1"
}

TEST(ClassLimits, RangesAndTitlesOfTheMappedQuantity)
{
    TOutputValues depth;
    depth.Category = C::WaterTableDepth;
    depth.OutputValueCount = 5;
    depth.OutputRowCount = 3;
    depth.OutputValues[0] = {-1.0, -2.0, -3.0};
    depth.DepthsNegated = true;
    // With depths negated, the stored -1, -2 and -3 are read as depths 1 to 3. High is 3 × 1.1 =
    // 3.3 and Low is 1 × 0.95 = 0.95, and row 1 is coloured by depth 2.
    const TMapRange range = ColourMapRange(depth, 0);
    ASSERT_TRUE(range.Valid);
    EXPECT_DOUBLE_EQ(range.High, 3.3);
    EXPECT_DOUBLE_EQ(range.Low, 0.95);
    EXPECT_EQ(ColouredValue(depth, 0, 1), 2.0);

    TOutputValues empty = depth;
    empty.Category = C::Discharge;
    empty.OutputValues[0] = {-1, -1, -1};
    // A column of only -1 has no data, so the range is not valid.
    EXPECT_FALSE(ColourMapRange(empty, 0).Valid);
    EXPECT_EQ(ColourMapRange(empty, 0).High, 7);
    // Titles are padded with blanks to a fixed length, as the trailing spaces in both expected
    // strings show.
    EXPECT_EQ(ColourMapTitle(C::Discharge, 0, 3, 1, false),
              " In group Gd (total) no data are present. Hence no map colors shown.              ");
    EXPECT_EQ(ColourMapTitle(C::SoilSalinity, 1, 3, 2, true),
              "Classification of soil salinity CrB (land under B-type crops) in dS/m for year 3 season 2" +
                  std::string(20, ' '));
    EXPECT_EQ(MappedQuantity(C::AverageSalinity, 0), 2);
    EXPECT_TRUE(NeedsColumnChoice(C::CropArea));
    EXPECT_FALSE(NeedsColumnChoice(C::SaltStorage));
}

TEST(ClassLimits, ColourMapOfTheExample)
{
    TTempFolder folder;
    // Runs the example input to an output file, then rebuilds the network from that output. It
    // checks that every polygon's fill equals ClassColour of its node's value in column 2.
    const std::filesystem::path output = RunToOutput(folder, ExampleText(), "example.inp");
    const TDataMod network = MapNetwork(output);
    const TOutputFile file = TOutputFile::Open(output);
    const TOutputValues values = ReadSeasonData(file, C::AverageSalinity, 10, 1);
    TClassLimits limits;
    const TMapRange range = ColourMapRange(values, 2);
    const auto automatic = AutomaticLimits(range.Low, range.High);
    std::copy(automatic.begin(), automatic.end(), limits.Limits.begin());
    const TNetworkPicture picture = OutputColourMap(network, values, 2, limits, true);
    EXPECT_TRUE(picture.ColourMap);
    EXPECT_EQ(picture.Caption, "Varnelux: example.out");
    ASSERT_EQ(picture.Polygons.size(), 9u);
    for (const TMapPolygon& polygon : picture.Polygons) {
        const auto at = std::find(values.Node.begin(), values.Node.end(), polygon.Node);
        ASSERT_NE(at, values.Node.end());
        EXPECT_EQ(polygon.Fill, ClassColour(values.Value(2, static_cast<int>(at - values.Node.begin())), limits, false));
    }
    ASSERT_TRUE(picture.Legend);
    // Six automatic limits give seven classes, hence seven legend entries.
    EXPECT_EQ(picture.Legend->Entries.size(), 7u);

    std::filesystem::remove(folder / "example.inp");
    // With the input file removed, MapNetwork must throw TFileError naming the missing input.
    // ADD_FAILURE marks the case where no exception is thrown.
    try {
        MapNetwork(output);
        ADD_FAILURE();
    } catch (const TFileError& error) {
        EXPECT_EQ(std::string(error.what()), "The input file " + (folder / "example.inp").string() +
                                                 " could not be found. Output data cannot be retrieved.");
    }
}
