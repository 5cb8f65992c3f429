// The colour maps of the input data: the values of a 3 × 3 grid's working
// files, the classes they fall in, and what stops a map.
#include "output/ColourMap.h"
#include "output/InputColourMaps.h"

#include "tests/data/DataSetTestSupport.h"

namespace varnelux::test {
namespace {

// A 3 × 3 grid whose surface levels run from 1.2 to 8.8 m (whole metres 1 …
// 9) and whose conductivities differ per polygon (a mean of p over the
// sides of polygon p, and of 3 around the middle one, number 5).
class InputColourMaps : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::filesystem::path fixture =
            std::filesystem::path(VARNELUX_SOURCE_DIR) / "tests" / "fixtures" / "grid3x3-maps.inp";
        ASSERT_TRUE(OpenInputText(Set, ReadText(fixture))) << Set.LastMessage();
    }

    // The fill of every polygon of `map` with its automatic limits.
    static std::vector<std::optional<TMapColour>> Fills(const TInputMap& map)
    {
        TClassLimits limits;
        const auto automatic = AutomaticLimits(map.Range.Low, map.Range.High);
        std::copy(automatic.begin(), automatic.end(), limits.Limits.begin());
        const TNetworkPicture picture = InputColourMap(map.Network, map.Values, map.Title, limits, true);
        EXPECT_TRUE(picture.ColourMap);
        EXPECT_EQ(picture.Legend->Title, map.Title);
        std::vector<std::optional<TMapColour>> fills;
        for (const TMapPolygon& polygon : picture.Polygons)
            fills.push_back(polygon.Fill);
        return fills;
    }

    TTempFolder Folder;
    TTestDataSet Set{Folder.Path()};
};

TEST_F(InputColourMaps, TopographyInWholeMetresAndItsSevenClasses)
{
    Set.Data.PolyWork[0] = {42}; // the work area of the group being edited
    const std::optional<TInputMap> map = ReadInputMap(Set.Data, TInputMapKind::Topographic);
    ASSERT_TRUE(map) << Set.LastMessage();
    EXPECT_EQ(Set.Data.PolyWork[0], std::vector<double>{42});
    EXPECT_EQ(map->Title, " Topographic surface level classes in m.");
    EXPECT_EQ(map->Values, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // From 0.95 (1 × 0.95) to 9.9 (9 × 1.1) in sevenths: 2.23, 3.51, 4.79, 6.06, 7.34, 8.62.
    EXPECT_DOUBLE_EQ(map->Range.Low, 0.95);
    EXPECT_DOUBLE_EQ(map->Range.High, 9.9);
    const int expected[] = {1, 1, 2, 3, 4, 4, 5, 6, 7};
    const auto fills = Fills(*map);
    ASSERT_EQ(fills.size(), 9u);
    for (size_t p = 0; p < 9; ++p)
        EXPECT_EQ(fills[p], AutomaticClassColour(expected[p])) << "polygon " << p + 1;
}

TEST_F(InputColourMaps, ConductivityIsTheMeanOverTheSides)
{
    const std::optional<TInputMap> map = ReadInputMap(Set.Data, TInputMapKind::Conductivity);
    ASSERT_TRUE(map) << Set.LastMessage();
    EXPECT_EQ(map->Title, " Aquifer hydraulic conductivity classes in m/day.");
    EXPECT_EQ(map->Values, (std::vector<double>{1, 2, 3, 4, 3, 6, 7, 8, 9}));
    const int expected[] = {1, 1, 2, 3, 2, 4, 5, 6, 7};
    const auto fills = Fills(*map);
    for (size_t p = 0; p < 9; ++p)
        EXPECT_EQ(fills[p], AutomaticClassColour(expected[p])) << "polygon " << p + 1;

    // A side without a conductivity leaves its polygon without data, not with a mean that is too low.
    TDataMod sides;
    sides.NrOfIntPoly = 2;
    sides.NrOfSides = {3, 4};
    sides.Kaq = {{2, 4, 6}, {1, 1, -1, 1}};
    EXPECT_EQ(ConductivityValues(sides), (std::vector<double>{4, NotApplicable}));
}

TEST_F(InputColourMaps, NoDataOrAnUnreadableFileGivesNoMap)
{
    auto lines = SplitLines(ReadText(Folder.Path() / "Name02"));
    lines[0] = "-1 -1 -1 -1 -1 -1 -1 -1 -1";
    WriteText(Folder.Path() / "Name02", JoinLines(lines));
    EXPECT_FALSE(ReadInputMap(Set.Data, TInputMapKind::Topographic));
    EXPECT_EQ(Set.LastMessage(), "This column contains no data. Please select another one.");

    lines[0] = "1 2 x";
    WriteText(Folder.Path() / "Name02", JoinLines(lines));
    EXPECT_FALSE(ReadInputMap(Set.Data, TInputMapKind::Topographic));
    EXPECT_NE(Set.LastMessage().find("Name02"), std::string::npos) << Set.LastMessage();
}

} // namespace
} // namespace varnelux::test
