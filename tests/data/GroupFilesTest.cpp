// The working group files: loading and storing groups with their
// not-applicable rules, the blank set, and the rewrites after polygons were
// added or removed.
#include "tests/data/DataSetTestSupport.h"

#include "data/GridDataset.h"
#include "data/GroupFiles.h"
#include "data/NumText.h"
#include "data/UInputData.h"

namespace varnelux::test {
namespace {

// Read once when the test program starts and shared by every test, which edits copies of its text
// or its working files.
const std::string Fixture = ReadText(FixturePath("four-polygons.inp"));

// The values of every line of a working file.
std::vector<std::vector<double>> FileRows(const std::filesystem::path& file)
{
    std::vector<std::vector<double>> rows;
    for (const std::string& line : SplitLines(ReadText(file))) {
        rows.emplace_back();
        for (std::string_view token : SplitTokens(line))
            rows.back().push_back(ParseReal(token).value_or(-999));
    }
    return rows;
}

// A snapshot of every row-wise group file, keyed by its number, taken before and after an edit so
// the two can be compared value by value.
std::map<int, std::vector<std::vector<double>>> AllRowFiles(const std::filesystem::path& folder)
{
    std::map<int, std::vector<std::vector<double>>> files;
    for (int number : RowGroupFileNumbers)
        files[number] = FileRows(folder / TDataMod::GroupFileName(number));
    return files;
}

// Data is a reference into Set, so it must be declared after Set; members are initialised in
// declaration order.
class GroupFiles : public ::testing::Test {
protected:
    void Open(const std::string& text)
    {
        // An ASSERT failure here returns only from Open, not from the test that calls it.
        ASSERT_TRUE(OpenInputText(Set, text)) << Set.LastMessage();
    }
    TTempFolder Folder;
    TTestDataSet Set{Folder.Path()};
    TDataMod& Data = Set.Data;
};

TEST_F(GroupFiles, AddingTwoInternalPolygonsToTenExtendsEveryInternalRow)
{
    Open(GridDatasetText({5, 2, 2, 10})); // 10 internal, 14 external polygons
    const auto before = AllRowFiles(Folder.Path());
    // The counts are set by hand as an edit would leave them: three polygons added, two of them
    // internal (10 → 12) and one external (14 → 15).
    Data.NrAdded = 3;
    Data.NrOfIntPoly = 12;
    Data.NrOfExtPoly = 15;
    ASSERT_TRUE(Data.ExtendGroupFiles()) << Set.LastMessage();

    const auto after = AllRowFiles(Folder.Path());
    for (int number : RowGroupFileNumbers) {
        // Name14 holds one value per external polygon; every other row file holds one value per
        // internal polygon.
        const bool external = number == 14;
        const size_t oldCount = external ? 14 : 10, newCount = external ? 15 : 12;
        ASSERT_EQ(after.at(number).size(), before.at(number).size()) << number;
        for (size_t l = 0; l < after.at(number).size(); ++l) {
            const auto& row = after.at(number)[l];
            const auto& old = before.at(number)[l];
            ASSERT_EQ(row.size(), newCount) << "Name" << number << " line " << l + 1;
            // Old values keep their positions and every appended position holds NotApplicable.
            for (size_t k = 0; k < newCount; ++k)
                EXPECT_EQ(row[k], k < oldCount ? old[k] : NotApplicable)
                    << "Name" << number << " line " << l + 1 << " value " << k + 1;
        }
    }
    EXPECT_EQ(Data.FileNrOfIntPoly, 12);
    EXPECT_EQ(Data.FileNrOfExtPoly, 15);
    // The derived index arrays grow to the new count, with -1 for the added polygons; the existing
    // entries keep the first row of Name08.
    EXPECT_EQ(Data.AquiferType.size(), 12u);
    EXPECT_EQ(Data.AquiferType[11], -1);
    EXPECT_EQ(Data.KdIndex[10], -1);
    EXPECT_EQ(Data.KdIndex[0], before.at(8)[0][0]);
}

TEST_F(GroupFiles, RemovingTheThirdOfTenInternalPolygonsKeepsTheOthersInOrder)
{
    Open(GridDatasetText({5, 2, 2, 10}));
    const auto before = AllRowFiles(Folder.Path());
    // The text of the relations file is kept so that a moved line can be compared verbatim.
    const auto relationsBefore = SplitLines(ReadText(Folder.Path() / "Name03"));
    // Removal is staged by hand: polygon 3 (index 2) gets Kie -1, the total drops by one, and
    // CountPolygons recounts the kinds.
    Data.RemovalMode = true;
    Data.NrBeforeRemoval = Data.TotNrOfPoly;
    Data.NrRemoved = 1;
    Data.TotNrOfPoly -= 1;
    Data.Kie[2] = -1;
    Data.CountPolygons();
    ASSERT_TRUE(Data.WriteOverallFile());
    ASSERT_TRUE(Data.CompactGroupFiles()) << Set.LastMessage();

    const auto after = AllRowFiles(Folder.Path());
    for (int number : RowGroupFileNumbers)
        for (size_t l = 0; l < after.at(number).size(); ++l) {
            auto expected = before.at(number)[l];
            // The removed polygon was internal, so Name14 stays as it was; in every other file the
            // third value goes.
            if (number != 14)
                expected.erase(expected.begin() + 2);
            EXPECT_EQ(after.at(number)[l], expected) << "Name" << number << " line " << l + 1;
        }
    auto relations = FileRows(Folder.Path() / "Name03");
    // There are nine relation lines for the remaining internal polygons, then two more lines.
    ASSERT_EQ(relations.size(), 9u + 2u);
    std::vector<double> nodes;
    for (size_t i = 0; i < 9; ++i)
        nodes.push_back(relations[i][0]);
    // The nodes keep their old numbers; there is no renumbering.
    EXPECT_EQ(nodes, (std::vector<double>{1, 2, 4, 5, 6, 7, 8, 9, 10}));
    // The old line of polygon 4 is now third and is copied unchanged.
    EXPECT_EQ(SplitLines(ReadText(Folder.Path() / "Name03"))[2], relationsBefore[3]);
    EXPECT_EQ(relations[9].size(), 9u);
    std::vector<int> kd;
    for (size_t i = 0; i < 10; ++i)
        if (i != 2)
            kd.push_back(static_cast<int>(before.at(8)[0][i]));
    EXPECT_EQ(Data.KdIndex, kd);
    EXPECT_EQ(Data.FileNrOfIntPoly, 9);
}

TEST_F(GroupFiles, RemovalThatChangesKindsGivesEveryRowTheNewCount)
{
    Open(GridDatasetText({5, 2, 2, 10}));
    const auto before = AllRowFiles(Folder.Path());
    Data.RemovalMode = true;
    Data.NrBeforeRemoval = Data.TotNrOfPoly;
    Data.NrRemoved = 1;
    Data.TotNrOfPoly -= 1;
    // Traced counts: internal 10 − 1 removed − 1 turned external + 1 turned internal = 9, external
    // 14 − 1 + 1 = 14.
    Data.Kie[1] = -1; // removed
    Data.Kie[2] = 2;  // internal becomes external
    Data.Kie[10] = 1; // the first external becomes internal
    Data.CountPolygons();
    ASSERT_EQ(Data.NrOfIntPoly, 9);
    ASSERT_EQ(Data.NrOfExtPoly, 14);
    ASSERT_TRUE(Data.CompactGroupFiles()) << Set.LastMessage();

    const auto after = AllRowFiles(Folder.Path());
    for (int number : RowGroupFileNumbers)
        for (size_t l = 0; l < after.at(number).size(); ++l) {
            const auto& old = before.at(number)[l];
            std::vector<double> expected;
            if (number == 14) {
                // The new external polygon comes first in Name14, followed by the old externals
                // except the first one, which is now internal: 1 + 13 = 14 values.
                expected.push_back(NotApplicable); // the old internal polygon 3
                expected.insert(expected.end(), old.begin() + 1, old.end());
            } else {
                // For internal rows: old polygon 1, old polygons 4 to 10 (skipping 2 and 3), then
                // the former external 11 at the end, 1 + 7 + 1 = 9 values.
                expected.push_back(old[0]);
                expected.insert(expected.end(), old.begin() + 3, old.end());
                expected.push_back(NotApplicable); // the old external polygon 11
            }
            EXPECT_EQ(after.at(number)[l], expected) << "Name" << number << " line " << l + 1;
        }
    auto relations = FileRows(Folder.Path() / "Name03");
    ASSERT_EQ(relations.size(), 11u);
    EXPECT_EQ(relations[8][0], 11); // the new internal polygon, 6 sides, nothing known
    EXPECT_EQ(relations[8].size(), 1u + 6u * 3u);
    EXPECT_EQ(relations[9].size(), 9u);
}

TEST_F(GroupFiles, BlankSetHoldsMinusOneEverywhere)
{
    // The blank set is built without opening any file: three seasons, polygons 1–3 internal and
    // 4–7 external.
    Data.NrOfSeasons = Data.PrevNrOfSeasons = 3;
    Data.Node = {1, 2, 3, 4, 5, 6, 7};
    Data.Kie = {1, 1, 1, 2, 2, 2, 2};
    Data.CountPolygons();
    Data.FileNrOfIntPoly = 3;
    Data.FileNrOfExtPoly = 4;
    Data.NrOfSides = {3, 4, 3};
    Data.Neighbour.assign(3, {});
    Data.Neighbour[1] = {1, 5, 3, 6};
    ASSERT_TRUE(Data.CreateBlankGroupFiles()) << Set.LastMessage();
    for (int number : RowGroupFileNumbers) {
        const TGroupLayout& layout = GroupLayout(number);
        auto rows = FileRows(Folder.Path() / TDataMod::GroupFileName(number));
        // Name14-type files have four lines, seasonal groups have Rows lines for each of the three
        // seasons, and the rest have Rows lines.
        size_t lines = layout.Kind == TGroupKind::External ? 4
                       : layout.Kind == TGroupKind::Seasonal ? static_cast<size_t>(layout.Rows) * 3
                                                             : static_cast<size_t>(layout.Rows);
        ASSERT_EQ(rows.size(), lines) << number;
        for (const auto& row : rows)
            EXPECT_EQ(row, std::vector<double>(number == 14 ? 4 : 3, NotApplicable)) << number;
    }
    auto relations = SplitLines(ReadText(Folder.Path() / "Name03"));
    ASSERT_EQ(relations.size(), 5u);
    // Only polygon 2 has neighbours set; each neighbour number is followed by two -1 values.
    EXPECT_EQ(relations[1], "    2    1 -1  -1     5 -1  -1     3 -1  -1     6 -1  -1 ");
    ASSERT_TRUE(Data.LoadPolyGroup(2, 4));
    // Loading group 2 from the blank files gives -1 for the aquifer type of each of the three
    // internal polygons.
    EXPECT_EQ(Data.AquiferType, (std::vector<int>{-1, -1, -1}));
}

TEST_F(GroupFiles, MissingGroupFileIsReportedNotReplacedByTheLastGroup)
{
    Open(Fixture);
    // The successful load first fills the work arrays, so a failed later load could otherwise
    // appear to succeed with these values.
    ASSERT_TRUE(Data.LoadPolyGroup(4, 3));
    for (int number : {5, 15, 14})
        std::filesystem::remove(Folder.Path() / TDataMod::GroupFileName(number));
    // Clearing the messages first means exactly the three reports below are counted, one per
    // missing file, in call order.
    Set.Messages.clear();
    EXPECT_FALSE(Data.LoadPolyGroup(5, 5));
    EXPECT_FALSE(Data.LoadSeasonGroup(15, 4));
    EXPECT_FALSE(Data.LoadExtGroup());
    ASSERT_EQ(Set.Messages.size(), 3u);
    EXPECT_NE(Set.Messages[0].find("Name05 is missing"), std::string::npos) << Set.Messages[0];
    EXPECT_NE(Set.Messages[1].find("Name15 is missing"), std::string::npos) << Set.Messages[1];
    EXPECT_NE(Set.Messages[2].find("Name14 is missing"), std::string::npos) << Set.Messages[2];
}

TEST_F(GroupFiles, UnirrigatedLandIsAbsentWhenTheAreasAddUpToOneWithinRounding)
{
    Open(Fixture);
    // Groups 8 and 18 are loaded first, because the expected outcome rests on Kf and on the saved
    // A and B areas they hold.
    ASSERT_TRUE(Data.LoadPolyGroup(8, 4));    // Kf = 1, 0, 0, 1
    ASSERT_TRUE(Data.LoadSeasonGroup(18, 4)); // saved A and B
    ASSERT_TRUE(Data.LoadSeasonGroup(15, 4));
    auto& epA = Data.SeasonWork[1];
    auto& epU = Data.SeasonWork[3];
    for (int s = 0; s < 2; ++s)
        for (int p = 0; p < 4; ++p) {
            epU[s][p] = 0.33;
            epA[s][p] = 0.5;
        }
    ASSERT_TRUE(Data.StoreSeasonGroup(15, 4));
    // Reloading shows what the store wrote: NotApplicable where a season's other areas add up to 1
    // (0.059 + 0.941 within rounding) and Kf is 0.
    ASSERT_TRUE(Data.LoadSeasonGroup(15, 4));
    // Season 1: polygon 2 has 0.6 + 0.4, polygon 3 has 0.059 + 0.941, both Kf = 0.
    EXPECT_EQ(epU[0], (std::vector<double>{0.33, NotApplicable, NotApplicable, 0.33}));
    // Season 2: polygon 4 has 0.7 + 0.3 but Kf = 1: its unirrigated land stays.
    EXPECT_EQ(epU[1], (std::vector<double>{0.33, 0.33, 0.33, 0.33}));
    // Polygon 2 has no group A crops in season 2.
    EXPECT_EQ(epA[1], (std::vector<double>{0.5, NotApplicable, 0.5, 0.5}));
}

TEST_F(GroupFiles, WellPumpingChangesDrawTheReuseWarningAndSetFwNotApplicable)
{
    Open(Fixture);
    ASSERT_TRUE(Data.LoadPolyGroup(8, 4));
    ASSERT_TRUE(Data.LoadSeasonGroup(17, 2)); // Gw of polygon 3: 0.1, 0.12; of polygon 4: 0.05, 0
    const std::string warning = "The pumping from wells was changed.  Please check the re-use data.";
    // The messages are cleared so that an empty list proves the first store drew no warning.
    Set.Messages.clear();
    Data.SeasonWork[0][0][2] = 0.0; // 0.1 → 0 draws no warning
    ASSERT_TRUE(Data.StoreSeasonGroup(17, 2));
    EXPECT_TRUE(Set.Messages.empty());
    Data.SeasonWork[0][0][3] = 0.2; // 0.05 → 0.2 does
    ASSERT_TRUE(Data.StoreSeasonGroup(17, 2));
    EXPECT_EQ(Set.LastMessage(), warning);
    // Frd is " -1 " where there are no drains (polygons 2 and 4).
    EXPECT_EQ(FileRows(Folder.Path() / "Name17")[2], (std::vector<double>{1, -1, 0.8, -1}));

    // The next part of the test works on group 20.
    ASSERT_TRUE(Data.LoadSeasonGroup(20, 2));
    Data.SeasonWork[1][1][0] = 0.4; // Fw of polygon 1, season 2: it pumps nothing
    ASSERT_TRUE(Data.StoreSeasonGroup(20, 2));
    // Name20 rows are written with -1 wherever the condition in the comments below is not met,
    // regardless of the value held in memory.
    auto reuse = FileRows(Folder.Path() / "Name20");
    EXPECT_EQ(reuse[0], (std::vector<double>{0.05, -1, 0.02, -1})); // Gu needs drains
    EXPECT_EQ(reuse[3], (std::vector<double>{-1, -1, 0.5, -1}));     // Fw needs pumping
}

TEST_F(GroupFiles, SeasonalEntryThatIsMissingOrUnreadableReadsAsZero)
{
    Open(Fixture);
    auto lines = SplitLines(ReadText(Folder.Path() / "Name16"));
    // The third line keeps 0.020; "x" and the two values the line lacks read as 0.
    lines[2] = "0.020  x";
    WriteText(Folder.Path() / "Name16", JoinLines(lines));
    ASSERT_TRUE(Data.LoadSeasonGroup(16, 4));
    EXPECT_EQ(Data.SeasonWork[1][0], (std::vector<double>{0.02, 0, 0, 0}));
}

TEST_F(GroupFiles, LoadingDerivesIndexArraysAndNotApplicableValues)
{
    Open(Fixture);
    ASSERT_TRUE(Data.LoadPolyGroup(2, 4));
    // AquiferType and MapLevel come from group 2, and KrIndex and KrfIndex from group 8.
    EXPECT_EQ(Data.AquiferType, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(Data.MapLevel, (std::vector<int>{11, 10, 10, 10}));
    ASSERT_TRUE(Data.LoadPolyGroup(8, 4));
    EXPECT_EQ(Data.KrIndex, (std::vector<int>{0, 1, 5, 4}));
    EXPECT_EQ(Data.KrfIndex, (std::vector<int>{1, -1, -1, 0}));

    auto salt = SplitLines(ReadText(Folder.Path() / "Name11"));
    // The 0 for polygon 1 on the first line of Name11 loads as NotApplicable, while the other
    // values are kept.
    salt[0] = "0  -1  2.2  -1";
    WriteText(Folder.Path() / "Name11", JoinLines(salt));
    ASSERT_TRUE(Data.LoadPolyGroup(11, 4));
    EXPECT_EQ(Data.PolyWork[0], (std::vector<double>{NotApplicable, -1, 2.2, -1}));

    auto inflow = SplitLines(ReadText(Folder.Path() / "Name13"));
    // On the second line of Name13, polygon 2 keeps 1.5 and the other polygons read 0; SavedQinf
    // gets 0.05 for polygon 2 only.
    inflow[1] = "5  1.5  5  5";
    WriteText(Folder.Path() / "Name13", JoinLines(inflow));
    ASSERT_TRUE(Data.LoadPolyGroup(13, 3));
    EXPECT_EQ(Data.PolyWork[1], (std::vector<double>{0, 1.5, 0, 0}));
    EXPECT_EQ(Data.SavedQinf, (std::vector<double>{0, 0.05, 0, 0}));
}

TEST_F(GroupFiles, DataSetWithoutKrfReadsOnesAndStoresFourRows)
{
    Open(Fixture);
    auto agricult = SplitLines(ReadText(Folder.Path() / "Name08"));
    // Dropping the last line of Name08 removes the Krf row.
    agricult.pop_back();
    WriteText(Folder.Path() / "Name08", JoinLines(agricult));
    Data.KrfPresent = false;
    ASSERT_TRUE(Data.LoadPolyGroup(8, 4));
    EXPECT_EQ(Data.KrfIndex, (std::vector<int>{1, 1, 1, 1}));
    // Although the store is asked for three rows, it still writes four, and the Krf row holds all
    // ones.
    ASSERT_TRUE(Data.StorePolyGroup(8, 3));
    auto rows = FileRows(Folder.Path() / "Name08");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3], (std::vector<double>{1, 1, 1, 1}));
}

TEST_F(GroupFiles, StorageEfficienciesWithoutTheSeasonMarkerAreSpreadOverTheSeasons)
{
    Open(Fixture);
    auto general = SplitLines(ReadText(Folder.Path() / "Name0"));
    // Without the marker 99 on the third line, the general file reads as a non-seasonal one.
    general[2] = "5 2 0";
    WriteText(Folder.Path() / "Name0", JoinLines(general));
    auto storEff = SplitLines(ReadText(Folder.Path() / "Name07"));
    WriteText(Folder.Path() / "Name07", JoinLines({storEff[0], storEff[2], storEff[4]}));
    ASSERT_TRUE(Data.ReadGeneralFile());
    EXPECT_FALSE(Data.SeasonalStorEff);
    ASSERT_TRUE(Data.LoadSeasonGroup(7, 3));
    // Loading spreads each value over both seasons and switches the set to seasonal, so the store
    // writes three quantities × two seasons = 6 lines.
    EXPECT_TRUE(Data.SeasonalStorEff);
    EXPECT_EQ(Data.SeasonWork[1][1], (std::vector<double>{0.8, 0.8, 0.8, 0.8}));
    ASSERT_TRUE(Data.LoadSeasonGroup(18, 4));
    ASSERT_TRUE(Data.StoreSeasonGroup(7, 3));
    EXPECT_EQ(FileRows(Folder.Path() / "Name07").size(), 6u);
}

TEST_F(GroupFiles, PolygonMarkedForRemovalLeavesTheNetworkFile)
{
    Open(Fixture);
    Data.RemovalMode = true;
    Data.NrBeforeRemoval = 8;
    Data.NrRemoved = 1;
    Data.TotNrOfPoly = 7;
    // Kie -1 marks polygon 6; because the counts given agree with it, RemovalMismatch stays false.
    Data.Kie[5] = -1;
    ASSERT_TRUE(Data.WriteOverallFile());
    EXPECT_FALSE(Data.RemovalMismatch);
    Data.CountPolygons();
    Data.RemovalMode = false;
    ASSERT_TRUE(Data.ReadOverallFile(false)) << Set.LastMessage();
    EXPECT_EQ(Data.Node, (std::vector<int>{1, 2, 3, 4, 5, 7, 8}));
    // Index 5 now holds node 7, so X[5] is that node's coordinate.
    EXPECT_EQ(Data.X[5], 9.0);
}

TEST_F(GroupFiles, InvalidGeneralDataLeaveName0AsItWas)
{
    Open(Fixture);
    const std::string name0 = ReadText(Folder.Path() / "Name0");
    // The first number of the third line of Name0 is the 5 years; a time step of 6 fails
    // validation.
    Data.TimeStep = 6; // more than the 5 years
    EXPECT_FALSE(Data.WriteGeneralFile());
    EXPECT_EQ(Set.LastMessage(), "There is an input error. Please check.");
    EXPECT_EQ(ReadText(Folder.Path() / "Name0"), name0);
}

TEST_F(GroupFiles, SetIsMovedAndDeletedAsAWhole)
{
    Open(Fixture);
    TTempFolder other;
    // With Name13 absent, the move still succeeds and the missing file is not created at the
    // target.
    std::filesystem::remove(Folder.Path() / "Name13");
    ASSERT_TRUE(TDataMod::MoveGroupFiles(Folder.Path(), other.Path()));
    EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "Name0"));
    EXPECT_TRUE(std::filesystem::exists(other.Path() / "Name20"));
    EXPECT_FALSE(std::filesystem::exists(other.Path() / "Name13"));
    TDataMod::DeleteGroupFilesIn(other.Path());
    // The deletion leaves the target folder empty, with nothing left over from the set.
    EXPECT_TRUE(std::filesystem::is_empty(other.Path()));
}

} // namespace
} // namespace varnelux::test
