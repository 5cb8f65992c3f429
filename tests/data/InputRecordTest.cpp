// The input record listing written at every save.
#include "tests/data/DataSetTestSupport.h"

#include "data/GridDataset.h"
#include "data/GroupFiles.h"
#include "data/UInputData.h"

#include <algorithm>

namespace varnelux::test {
namespace {

// Read once, before any test runs. Each test edits a copy of its lines by zero-based index, so
// index 43 is the 44th line of the fixture.
const std::string Fixture = ReadText(FixturePath("four-polygons.inp"));

// Saves the set under `name`, writes its input record and returns that record's text. The record's
// name comes from the save file name: "run.inp" gives "runInput.txt". EXPECT_TRUE rather than
// ASSERT lets the text still be read, and compared, when writing fails.
std::string WriteListing(TTestDataSet& set, const std::string& name = "run.inp")
{
    SaveInput(set, name);
    EXPECT_TRUE(WriteInputRecord(set.Data)) << set.LastMessage();
    return ReadText(InputRecordFileName(set.Data.SaveFileName));
}

TEST(InputRecord, ListingOfTheFixtureIsTheReviewedOne)
{
    TTempFolder folder;
    TTestDataSet set(folder.Path());
    ASSERT_TRUE(OpenInputText(set, Fixture)) << set.LastMessage();
    // Opening fills no index arrays of drainage or aquifer type: the listing
    // must take Kd and the aquifer type from the groups it lists.
    ASSERT_TRUE(set.Data.KdIndex.empty());
    // After the check that opening left KdIndex empty, clearing AquiferType leaves both index
    // arrays empty, so the listing at the next line can only be built from the groups.
    ASSERT_TRUE(set.Data.AquiferType.size() == 4u);
    set.Data.AquiferType.clear();
    // Compared byte for byte, so any change of spacing, order or digits in the listing fails here.
    EXPECT_EQ(WriteListing(set), ReadText(FixturePath("four-polygons-Input.txt")));
    // The record sits beside the saved input, named after it.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "runInput.txt"));
}

// A section title is any non-empty line that directly follows an empty one. The loop starts at 1,
// so the first line of the listing is never taken. For example, lines "", "A:", "x" give {"A:"}.
std::vector<std::string> SectionTitles(const std::string& listing)
{
    std::vector<std::string> titles;
    auto lines = SplitLines(listing);
    for (size_t l = 1; l < lines.size(); ++l)
        if (lines[l - 1].empty() && !lines[l].empty())
            titles.push_back(lines[l]);
    return titles;
}

TEST(InputRecord, WithoutDrainsOrWellsTheDrainageAndReuseSectionsAreLeftOut)
{
    auto lines = SplitLines(Fixture);
    // The three replaced rows keep the fixture's four columns, one per polygon, so the text still
    // opens.
    lines[43] = "0  0  0  0  ";           // Kd
    lines[86] = "0.000  0.000  0.0009  0.000  "; // Gw season 1
    lines[87] = "0.000  0.000  0.000  0.000  ";  // Gw season 2
    TTempFolder folder;
    TTestDataSet set(folder.Path());
    ASSERT_TRUE(OpenInputText(set, JoinLines(lines))) << set.LastMessage();
    const auto titles = SectionTitles(WriteListing(set));
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Subsurface_drainage_system:"), 0);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Re-use_of_drain_and_well_water:"), 0);
    // Guards the index titles.size() - 2 used next.
    ASSERT_GE(titles.size(), 2u);
    // With both sections gone, irrigation water and storage/efficiency must be the last two
    // titles.
    EXPECT_EQ(titles[titles.size() - 2], "Data_on_irrigation_water:");
    EXPECT_EQ(titles.back(), "Storage/irrigation_efficiency:");
}

TEST(InputRecord, RotationKeyBelowZeroListsThreeNotApplicableSalinities)
{
    auto lines = SplitLines(Fixture);
    // Only the first polygon's value turns negative. The other polygons keep their fixture values.
    lines[45] = "-1  1  5  4  "; // Kr
    TTempFolder folder;
    TTestDataSet set(folder.Path());
    ASSERT_TRUE(OpenInputText(set, JoinLines(lines))) << set.LastMessage();
    const std::string listing = WriteListing(set);
    // The searched text is one contiguous piece, so these rows must follow each other in this
    // order with exactly this spacing.
    EXPECT_NE(listing.find("    Node      CAo      CBo      CUo\n"
                           "      1     n.a.      n.a.    n.a. \n"
                           "      2     2.400     n.a.    4.100\n"
                           "      4     2.200     n.a.    n.a. \n"),
              std::string::npos);
}

TEST(InputRecord, FourSeasonsGiveFourBoundaryLevelColumns)
{
    TTempFolder folder;
    TTestDataSet set(folder.Path());
    // A 3 x 3 grid with four seasons, as the test name and loop below read it.
    ASSERT_TRUE(OpenInputText(set, GridDatasetText({3, 3, 4, 10}))) << set.LastMessage();
    const auto lines = SplitLines(WriteListing(set));
    auto title = std::find(lines.begin(), lines.end(), "Boundary_conditions:");
    ASSERT_NE(title, lines.end());
    const std::string header = *(title + 1);
    EXPECT_EQ(header, "    Node      Cq0    H(s=1)    H(s=2)    H(s=3)    H(s=4)");
    // Header and rows are 57 characters wide: an 8-character node column, a 9-character Cq0 column
    // and 4 level columns of 10. A row counts as 7 + 10 + 4 × 10.
    EXPECT_EQ(header.size(), 57u);
    for (int e = 0; e < 12; ++e) { // the 12 external polygons of a 3 x 3 grid
        const std::string& row = *(title + 2 + e);
        EXPECT_EQ(row.size(), 7u + 10u + 4u * 10u) << row;
        // Six fields: node, Cq0 and one level per season.
        EXPECT_EQ(SplitTokens(row).size(), 6u) << row;
    }
    // The title, the header and 12 rows fill title..title+13, so the line after the last row must
    // be the empty line that ends the section.
    EXPECT_TRUE((title + 14)->empty());
}

TEST(InputRecord, FailedListingIsReportedAndKeepsThePreviousOne)
{
    TTempFolder folder;
    TTestDataSet set(folder.Path());
    ASSERT_TRUE(OpenInputText(set, Fixture));
    const std::string previous = WriteListing(set);
    // The second write is made to fail by removing Name16 from the folder.
    std::filesystem::remove(folder.Path() / "Name16");
    // Cleared so that the message checked below can only come from the failing call.
    set.Messages.clear();
    EXPECT_FALSE(WriteInputRecord(set.Data));
    EXPECT_NE(set.LastMessage().find("runInput.txt was not written"), std::string::npos) << set.LastMessage();
    // A failed write must leave the earlier record exactly as it was.
    EXPECT_EQ(ReadText(folder.Path() / "runInput.txt"), previous);
}

} // namespace
} // namespace varnelux::test
