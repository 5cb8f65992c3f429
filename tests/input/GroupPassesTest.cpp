/*
 * Tests the group passes on the four-polygon fixture, opened afresh into a temporary folder for
 * each test. It checks three behaviours: drain properties of undrained polygons are rewritten as
 * -1; seasonal groups are refreshed from the area file only while no season change is pending; and
 * opening the Overall group during a season change keeps the season count the files hold. The
 * fixture's helpers read and edit working files by number through TDataMod::GroupFileName. A test
 * therefore changes the files on disk first and then calls the pass it checks.
 */
#include "data/GroupFiles.h"
#include "input/GroupEditing.h"
#include "input/GroupPasses.h"

#include "tests/data/DataSetTestSupport.h"

#include <gtest/gtest.h>

namespace varnelux {
namespace {

using test::FixturePath;
using test::OpenInputText;
using test::ReadText;
using test::SplitLines;
using test::TTempFolder;
using test::TTestDataSet;
using test::WriteText;
using test::JoinLines;

// The fixture's working files, changed by hand as an older data set might
// hold them; polygons 2 and 4 have no drains.
class GroupPasses : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test starts from the fixture's text opened into its own empty folder; if opening
        // fails, the data set's last message becomes the failure text.
        ASSERT_TRUE(OpenInputText(set, ReadText(FixturePath("four-polygons.inp")))) << set.LastMessage();
    }
    // Replaces line `line` (0-based) of working file `number`.
    void SetLine(int number, size_t line, const std::string& text)
    {
        // The whole file is read, one line is replaced and the file is written back joined;
        // lines.at throws for a line past the end instead of growing the file.
        const auto file = folder / TDataMod::GroupFileName(number);
        auto lines = SplitLines(ReadText(file));
        lines.at(line) = text;
        WriteText(file, JoinLines(lines));
    }
    std::vector<std::string> Lines(int number) { return SplitLines(ReadText(folder / TDataMod::GroupFileName(number))); }

    TTempFolder folder;
    // Declared after folder, so folder is constructed first and its path exists when the data set
    // is built on it.
    TTestDataSet set{folder.Path()};
};

TEST_F(GroupPasses, DrainPropertiesOfUndrainedPolygonsBecomeNotApplicable)
{
    SetLine(9, 0, "1.2 1.5 1.4 1.7"); // Dd given for the undrained polygons 2 and 4
    // The pass rewrites file 9 on disk, and the test reads the result back from there.
    ASSERT_TRUE(NormaliseDrainage(set.Data)) << set.LastMessage();
    const std::string drainDepths = Lines(9)[0];
    const auto tokens = SplitTokens(drainDepths);
    ASSERT_EQ(tokens.size(), 4u);
    // Undrained polygons 2 and 4 get -1 written with three decimals, while drained polygon 1 keeps
    // its 1.2, reformatted as 1.200.
    EXPECT_EQ(tokens[1], "-1.000");
    EXPECT_EQ(tokens[3], "-1.000");
    EXPECT_EQ(tokens[0], "1.200");
}

TEST_F(GroupPasses, SeasonalGroupsFollowTheAreasUnlessTheSeasonsChange)
{
    set.Data.SeasonChange = 1;
    const std::string before = ReadText(folder / "Name18");
    ASSERT_TRUE(RefreshSeasonalGroups(set.Data));
    EXPECT_EQ(ReadText(folder / "Name18"), before) << "nothing is rewritten while the seasons change";

    // With the season change cleared, a zero area must spread -1 to the dependent seasonal values.
    set.Data.SeasonChange = 0;
    auto areas = Lines(18);
    areas[0] = "0.5 0 0.5 0.5"; // A of polygon 2 in season 1 becomes 0
    WriteText(folder / "Name18", JoinLines(areas));
    ASSERT_TRUE(RefreshSeasonalGroups(set.Data)) << set.LastMessage();
    const std::string epALine = Lines(15)[2]; // EpA, season 1
    const auto epA = SplitTokens(epALine);
    // Polygon 2's zero area in season 1 turns its EpA in file 15 and its rice area in file 18
    // itself into -1.
    EXPECT_EQ(epA[1], "-1.000");
    const std::string riceALine = Lines(18)[4]; // Rice A, season 1
    const auto riceA = SplitTokens(riceALine);
    EXPECT_EQ(riceA[1], "-1.000");
}

TEST(GroupOpening, OverallKeepsTheSeasonsTheFilesHoldDuringASeasonChange)
{
    TTempFolder folder;
    TTestDataSet set{folder.Path()};
    ASSERT_TRUE(OpenInputText(set, ReadText(FixturePath("four-polygons.inp"))));
    // The general file is rewritten with three seasons and a season change pending, while the
    // group files still hold the fixture's seasons.
    set.Data.NrOfSeasons = 3;
    set.Data.Duration = {4, 4, 4, 0};
    set.Data.SeasonChange = 1;
    ASSERT_TRUE(set.Data.WriteGeneralFile());
    TGroupMarks marks;
    // Opening Overall keeps NrOfSeasons at 3 and records 2, the count the group files hold, in
    // PrevNrOfSeasons.
    ASSERT_FALSE(OpenGroup(set.Data, "Overall", marks).Failed);
    EXPECT_EQ(set.Data.NrOfSeasons, 3);
    EXPECT_EQ(set.Data.PrevNrOfSeasons, 2);
}

} // namespace
} // namespace varnelux
