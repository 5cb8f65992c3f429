/*
 * Tests the editing of the polygonal and seasonal input groups of a data set that is opened from
 * an input file into a temporary folder. Show calls OpenGroup and reads the grid with GroupCells.
 * Save hands the edited cells to SaveGroup, which checks them, writes the group's numbered file
 * when they pass, and answers with a TGroupOutcome that names the group to show next. A single
 * TGroupMarks is shared by every call. Through it, a save that changes the aquifer, the areas or
 * the drains leads on through the dependent groups, and a pending season change redirects an open.
 */
#include "input/GroupEditing.h"

#include "tests/data/DataSetTestSupport.h"

#include <gtest/gtest.h>

namespace varnelux {
namespace {

using test::FixturePath;
using test::OpenInputText;
using test::ReadText;
using test::TTempFolder;
using test::TTestDataSet;

std::filesystem::path ExamplePath()
{
    return std::filesystem::path(VARNELUX_SOURCE_DIR) / "examples" / "example.inp";
}

// A data set opened from an input file, edited group by group as on the tabs.
class GroupEditing : public ::testing::Test {
protected:
    // On failure, ASSERT_TRUE inside this helper ends only the helper, so the calling test goes
    // on.
    void Open(const std::filesystem::path& file)
    {
        ASSERT_TRUE(OpenInputText(set, ReadText(file))) << set.LastMessage();
    }
    void OpenFixture() { Open(FixturePath("four-polygons.inp")); }

    // Show expects OpenGroup to open the group asked for and not send the user to another group.
    // FindGroup's result is dereferenced without a check, so the key must name an existing group.
    TCellMatrix Show(std::string_view key)
    {
        TGroupOutcome opened = OpenGroup(set.Data, key, marks);
        EXPECT_FALSE(opened.Failed) << key << ": " << set.LastMessage();
        EXPECT_EQ(opened.Next, key);
        return GroupCells(set.Data, *FindGroup(key));
    }
    // Save passes the shared marks, so one save can start or end a chain of groups that the
    // following saves then see.
    TGroupOutcome Save(std::string_view key, const TCellMatrix& cells)
    {
        return SaveGroup(set.Data, *FindGroup(key), cells, marks);
    }
    // Reads a group's file from the temporary folder. It is used to prove that a refused save
    // wrote nothing.
    std::string File(int number) { return ReadText(folder / TDataMod::GroupFileName(number)); }

    TTempFolder folder;
    // set takes the folder's path when it is built, so folder must stay declared before set.
    TTestDataSet set{folder.Path()};
    TGroupMarks marks;
};

TEST_F(GroupEditing, EveryGroupSavesAndShowsTheSameValuesAgain)
{
    Open(ExamplePath());
    std::vector<const TGroupDefinition*> groups;
    for (const auto* list : {&PolygonalGroups(), &SeasonalGroups()})
        for (const TGroupDefinition& group : *list)
            groups.push_back(&group);
    // The two tabs hold 24 groups between them.
    ASSERT_EQ(groups.size(), 24u);
    // A grid saved exactly as shown must be accepted, and showing the group again must give the
    // same cells.
    for (const TGroupDefinition* group : groups) {
        const TCellMatrix shown = Show(group->Key);
        ASSERT_GT(shown.size(), 1u) << group->Key;
        const TGroupOutcome saved = Save(group->Key, shown);
        EXPECT_TRUE(saved.Stored) << group->Key << ": "
                                  << (saved.Messages.empty() ? "" : saved.Messages[0]);
        EXPECT_EQ(Show(group->Key), shown) << group->Key;
    }
}

TEST_F(GroupEditing, ShowsTheGridsWithUnitsAndNotApplicableCells)
{
    OpenFixture();
    // Polygons 1 and 3 have drains (Kd 1), 2 and 4 have none; 2 and 4 are semi-confined.
    const TCellMatrix saltdeep = Show("Saltdeep");
    ASSERT_EQ(saltdeep.size(), 5u);
    // Drained polygon 1 shows " -" in column 3. Undrained polygon 2 shows it in columns 1 and 2.
    EXPECT_EQ(saltdeep[0], (std::vector<std::string>{"Number", " dS/m ", " dS/m ", " dS/m ", " dS/m "}));
    EXPECT_EQ(saltdeep[2], (std::vector<std::string>{"2", " -", " -", "2.1", "3.1"}));
    EXPECT_EQ(saltdeep[1], (std::vector<std::string>{"1", "2", "2.5", " -", "3"}));
    const TCellMatrix resist = Show("Resist");
    EXPECT_EQ(resist[1][1], "-");
    EXPECT_EQ(resist[2][1], "0.0125");
    EXPECT_EQ(resist[2][2], "3.5");
    const TCellMatrix conduct = Show("Conduct");
    // Conduct has one row per polygon side, 3, 4, 4 and 3 sides here, with the polygon number only
    // on the first side row. Ktop does not apply to polygon 1.
    ASSERT_EQ(conduct.size(), 1u + 3 + 4 + 4 + 3);
    EXPECT_EQ(conduct[1], (std::vector<std::string>{"1", "5", "10", " -"}));
    EXPECT_EQ(conduct[2], (std::vector<std::string>{"", "2", "12.5", " -"}));
    EXPECT_EQ(conduct[4], (std::vector<std::string>{"2", "1", "12.5", "0.8"}));
    const TCellMatrix areas = Show("Areas");
    // Areas has two rows per polygon, and only the first of them carries the polygon number.
    ASSERT_EQ(areas.size(), 1u + 4 * 2);
    EXPECT_EQ(areas[1][0], "1");
    EXPECT_EQ(areas[2][0], "");
    EXPECT_EQ(areas[2][1], "2");
}

// Each case types one value into the shown fixture grid. The save must be refused with a single
// message that starts with the expected text and names the cell's place, and the group's file must
// stay unchanged.
TEST_F(GroupEditing, FirstFailingRuleGivesItsMessageAndStoresNothing)
{
    struct Case {
        const char* key;
        int row, column;
        const char* typed;
        std::string message;
    };
    const std::string adjust = "You have changed input data. Please adjust all negative values";
    const Case cases[] = {
        {"Totpor", 2, 1, "0.91", "The total porosity should be between 0.1 and 0.9"},
        {"Totpor", 4, 3, "abc", "The data group contains invalid entries"},
        {"Effpor", 1, 2, "0.6", "The effective porosity should be between 0.01 and 0.5"},
        {"Leaching", 3, 1, "2.01", "The leaching efficiency should be between 0.01 and 2"},
        {"Internal", 2, 2, "0.09", "The roozone depth Dr and the transition zone thickness Dt must all be greater than 0.1 m."},
        {"Internal", 1, 4, "2", "The index for auifer characteristics can only be  0  or  1"},
        {"Agricult", 2, 1, "2", "The drainage index Kd must be 0 or 1"},
        {"Agricult", 1, 2, "1.5", "The indices for agricultural practices must be integers"},
        {"Agricult", 3, 3, "8", "The rotation index Kr can only be 0,1,2,3,4,5,6,7 or 10"},
        {"Agricult", 1, 4, "2", "The farmers responses index (Krf) to the rotation type must be 0 or 1"},
        {"Drainage", 1, 2, "-0.1", adjust},
        {"Saltroot", 1, 1, "-1", adjust},          // no negative salinity, drained or not
        {"Saltroot", 2, 2, " -", adjust},          // the −1 of the fixture's CrB, kept, is refused too
        {"Saltdeep", 1, 4, "-2", adjust},          // Cq of a drained polygon
        {"Saltdeep", 2, 4, "-2", adjust},          // and of an undrained one
        {"Saltdeep", 3, 1, "-3", adjust},          // Cxa where there are drains
        {"Saltdeep", 4, 3, "-3", adjust},          // Cx where there are none
        {"Critdepth", 4, 1, "-0.2", adjust},
        {"Extsal", 2, 1, "-4", adjust},
        {"Qinflow", 1, 3, "-0.01", adjust},        // Qout
        {"Conduct", 5, 2, "-3", "The aquifer type was changed.  Please check the negative  values."},
        {"Conduct", 4, 3, "-0.1", "The aquifer type was changed.  Please check the negative  values."},
        {"Resist", 2, 2, "-1", "Negative values are present.  Please correct"},
        {"Areas", 3, 2, "1.2", "Area fractions must be between 0 and 1"},
        {"Areas", 1, 4, "2", "Rice crop indices can only be 0 or 1"},
        {"Areas", 2, 3, "0.502", "The sum of area fraction A under type A crops plus area fraction B under type B crops cannot be more than 1"},
        {"Climate", 5, 2, "x", "The seesonal data contain invalid values"},
        {"Climate", 3, 2, "-0.1", "You have made input changes. Please adjust all negative data."},
        {"Reuse", 5, 3, "1.2", "The re-use fraction of well water must be between 0 and 1"},
        {"Reuse", 1, 2, "-0.1", "The re-use of drainage water cannot be negative"},
        {"Exthead", 3, 2, "-20", "In each season the initial external water level must be higher than the bottom level of the aquifer."},
        {"Exthead", 5, 2, "x", "The data group contains invalid entries"},
    };
    OpenFixture();
    for (const Case& c : cases) {
        const TGroupDefinition& group = *FindGroup(c.key);
        // The grid is shown again for each case, so only that case's typed value differs from the
        // data set.
        TCellMatrix cells = Show(c.key);
        ASSERT_LT(static_cast<size_t>(c.row), cells.size()) << c.key;
        cells[static_cast<size_t>(c.row)][static_cast<size_t>(c.column)] = c.typed;
        const std::string before = File(group.FileNumber);
        const TGroupOutcome out = Save(c.key, cells);
        EXPECT_FALSE(out.Stored) << c.key << " " << c.typed;
        ASSERT_EQ(out.Messages.size(), 1u) << c.key << " " << c.typed;
        // Only the start of the message is compared, because the message also carries the place of
        // the cell.
        EXPECT_EQ(out.Messages[0].substr(0, c.message.size()), c.message) << c.key << " " << c.typed;
        EXPECT_NE(out.Messages[0].find(CellPlace(cells, group, c.row, c.column)), std::string::npos)
            << c.key << " " << c.typed << ": " << out.Messages[0];
        EXPECT_EQ(File(group.FileNumber), before) << c.key << ": nothing is stored";
    }
}

// The limits are inclusive: porosities of 0.9 and 0.1, 0.5, a leaching efficiency of 2, Kr 10 and
// 0.1 m all pass. A comma works as the decimal sign, and an area sum of 1.001 is still accepted.
TEST_F(GroupEditing, BoundaryValuesAreAccepted)
{
    struct Case { const char* key; int row, column; const char* typed; };
    const Case cases[] = {
        {"Totpor", 1, 1, "0.9"}, {"Totpor", 1, 2, "0,1"}, {"Effpor", 1, 1, "0.5"},
        {"Leaching", 1, 1, "2"}, {"Agricult", 1, 3, "10"}, {"Internal", 1, 2, "0.1"},
        {"Areas", 1, 1, "0.501"}, // with B = 0.5: a sum of 1.001
    };
    OpenFixture();
    for (const Case& c : cases) {
        TCellMatrix cells = Show(c.key);
        cells[static_cast<size_t>(c.row)][static_cast<size_t>(c.column)] = c.typed;
        const TGroupOutcome out = Save(c.key, cells);
        EXPECT_TRUE(out.Stored) << c.key << " " << c.typed << ": "
                                << (out.Messages.empty() ? "" : out.Messages[0]);
    }
}

// Cells marked not applicable are stored as NotApplicable whatever is typed in them. After the
// group is shown again, PolyWork is indexed by column and then by polygon, so [0][1] and [1][1]
// are polygon 2's first two columns.
TEST_F(GroupEditing, NotApplicableValuesAreStoredAsMinusOne)
{
    OpenFixture();
    TCellMatrix cells = Show("Saltdeep");
    cells[2][1] = "5"; // Cxa of undrained polygon 2: whatever is typed, it does not apply
    cells[2][2] = "6";
    ASSERT_TRUE(Save("Saltdeep", cells).Stored);
    Show("Saltdeep");
    EXPECT_EQ(set.Data.PolyWork[0][1], NotApplicable);
    EXPECT_EQ(set.Data.PolyWork[1][1], NotApplicable);

    // With Kd = 0 the re-use of drain water shows " -" and is written as " -1 ".
    cells = Show("Reuse");
    EXPECT_EQ(cells[3][2], " -");
    cells[3][2] = "0.3";
    ASSERT_TRUE(Save("Reuse", cells).Stored);
    // The typed 0.3 is not written: the first line of file 20 holds " -1 " in the four characters
    // from offset 8.
    const std::string gu = File(20).substr(0, File(20).find('\n'));
    EXPECT_EQ(gu.substr(8, 4), " -1 ") << gu;
}

TEST_F(GroupEditing, NetworkGridRefusesGapsAndSortsTheNeighbours)
{
    Open(ExamplePath());
    TCellMatrix cells = Show("Network");
    // The network grid has no units row, so row 0 is node 7 followed by its neighbours.
    ASSERT_EQ(cells[0], (std::vector<std::string>{"7", "13", "8", "1", "6"})) << "no units row";
    TCellMatrix gap = cells;
    gap[0][3] = "";
    const TGroupOutcome gapOut = Save("Network", gap);
    ASSERT_FALSE(gapOut.Stored);
    // rfind with position 0 checks that the message starts with the given text. The two kinds of
    // gap give different messages.
    EXPECT_EQ(gapOut.Messages[0].rfind("There are empty fields. Please correct.", 0), 0u);
    gap[0][2] = "";
    gap[0][3] = "1";
    EXPECT_EQ(Save("Network", gap).Messages[0].rfind("You have added polygons.  Please complete the empty spaces.", 0), 0u);

    // Listed anticlockwise, stored clockwise from north; each relation keeps
    // its conductivities.
    TCellMatrix turned = cells;
    // The same four neighbours, listed in reverse order, are put back in the stored order with
    // their conductivities. So file 3 stays unchanged, and the outcome asks for the map to be
    // opened.
    turned[0] = {"7", "6", "1", "8", "13"};
    const std::string relations = File(3);
    const TGroupOutcome out = Save("Network", turned);
    ASSERT_TRUE(out.Stored) << out.Messages[0];
    EXPECT_TRUE(out.OpenMap);
    EXPECT_EQ(File(3), relations);
}

TEST_F(GroupEditing, OverallSaveKeepsKindsAndNodeNumbers)
{
    Open(ExamplePath());
    TCellMatrix cells = Show("Overall");
    TCellMatrix kind = cells;
    // Changing a polygon kind to 2, or changing a node number, is refused. A new bottom level in
    // row 2, however, is stored into BL[1].
    kind[3][4] = "2";
    EXPECT_FALSE(Save("Overall", kind).Stored);
    TCellMatrix node = cells;
    node[2][0] = "99";
    EXPECT_FALSE(Save("Overall", node).Stored);
    const std::string before = File(1);
    cells[2][3] = "-4.5"; // a new bottom level is fine
    ASSERT_TRUE(Save("Overall", cells).Stored);
    EXPECT_NE(File(1), before);
    EXPECT_EQ(set.Data.BL[1], -4.5);
}

// Making polygon 1 semi-confined leads from Internal to Conduct, from Conduct to Resist and from
// Resist to Hydhead. The newly needed Ktop shows as -1 and is refused until it is replaced, and
// AquiferChanged is cleared at the end of the chain.
TEST_F(GroupEditing, SemiConfinedAquiferLeadsThroughConductivityAndResistanceToHeads)
{
    OpenFixture();
    TCellMatrix internal = Show("Internal");
    internal[1][4] = "1"; // polygon 1 becomes semi-confined
    TGroupOutcome out = Save("Internal", internal);
    ASSERT_TRUE(out.Stored);
    EXPECT_EQ(out.Next, "Conduct");

    TCellMatrix conduct = Show("Conduct");
    EXPECT_EQ(conduct[1][3], "-1") << "Ktop of polygon 1 is now needed";
    out = Save("Conduct", conduct);
    ASSERT_FALSE(out.Stored) << "a Ktop of −1 is refused";
    // Rows 1 to 3 are the three sides of polygon 1, and Ktop[0][2] is the value of its third side.
    for (size_t r = 1; r <= 3; ++r)
        conduct[r][3] = "0.7";
    out = Save("Conduct", conduct);
    ASSERT_TRUE(out.Stored) << out.Messages[0];
    EXPECT_EQ(out.Next, "Resist");
    EXPECT_EQ(set.Data.Ktop[0][2], 0.7) << "every side keeps its Ktop";

    TCellMatrix resist = Show("Resist");
    resist[1][1] = "0.01";
    resist[1][2] = "2";
    out = Save("Resist", resist);
    ASSERT_TRUE(out.Stored) << out.Messages[0];
    EXPECT_EQ(out.Next, "Hydhead");
    EXPECT_FALSE(marks.AquiferChanged);
}

TEST_F(GroupEditing, NewInflowNeedsItsSalinity)
{
    // Adding an inflow where the salinity did not apply refuses the save and asks for the grid to
    // be shown again. The grid now has -1 in the salinity cell, which must be filled.
    OpenFixture();
    TCellMatrix cells = Show("Qinflow");
    ASSERT_EQ(cells[1][2], " -");
    cells[1][1] = "0.2";
    TGroupOutcome out = Save("Qinflow", cells);
    ASSERT_FALSE(out.Stored);
    EXPECT_TRUE(out.ShowAgain);
    cells = GroupCells(set.Data, *FindGroup("Qinflow"));
    EXPECT_EQ(cells[1][2], "-1");
    cells[1][2] = "1.5";
    out = Save("Qinflow", cells);
    ASSERT_TRUE(out.Stored) << out.Messages[0];
    Show("Qinflow");
    EXPECT_EQ(set.Data.PolyWork[1][0], 1.5);
}

TEST_F(GroupEditing, AnAreaIncreaseLeadsThroughTheDependentSeasonalGroups)
{
    // Raising B in that row makes its column 4 needed. Once it is filled, the saves walk through
    // Climate, Surfdrain, Irrigation and Storeff, then end with no next group, select Welldis and
    // clear AreaCascade.
    OpenFixture();
    TCellMatrix areas = Show("Areas");
    ASSERT_EQ(areas[4][2], "0");       // polygon 2, season 1: B = 0
    ASSERT_EQ(areas[4][4], " -");
    areas[4][2] = "0.3";
    TGroupOutcome out = Save("Areas", areas);
    ASSERT_FALSE(out.Stored);
    EXPECT_EQ(out.Messages[0].substr(0, 52), "You have made input changes. Please adjust all negat");
    ASSERT_TRUE(out.ShowAgain);
    areas = GroupCells(set.Data, *FindGroup("Areas"));
    EXPECT_EQ(areas[4][4], "-1");
    areas[4][4] = "0";
    out = Save("Areas", areas);
    ASSERT_TRUE(out.Stored) << out.Messages[0];
    for (const char* next : {"Climate", "Surfdrain", "Irrigation", "Storeff"}) {
        ASSERT_EQ(out.Next, next);
        TCellMatrix cells = Show(next);
        for (auto& row : cells) // fill whatever became applicable
            for (auto& cell : row)
                if (cell == "-1")
                    cell = "0.5";
        out = Save(next, cells);
        ASSERT_TRUE(out.Stored) << next << ": " << out.Messages[0];
    }
    EXPECT_EQ(out.Next, "");
    EXPECT_EQ(out.Select, "Welldis");
    EXPECT_FALSE(marks.AreaCascade);
}

// While a season change is pending, opening Climate sends the user to Areas with a message. Any
// accepted Areas save, even of an unchanged grid, lifts that.
TEST_F(GroupEditing, AnyAreasSaveOpensTheOtherGroupsDuringASeasonChange)
{
    OpenFixture();
    marks.SeasonChangePending = true;
    TGroupOutcome opened = OpenGroup(set.Data, "Climate", marks);
    EXPECT_EQ(opened.Next, "Areas");
    ASSERT_EQ(opened.Messages, std::vector<std::string>{"Please edit the irrigation area data first."});
    ASSERT_TRUE(Save("Areas", Show("Areas")).Stored);
    opened = OpenGroup(set.Data, "Climate", marks);
    EXPECT_EQ(opened.Next, "Climate");
    EXPECT_TRUE(opened.Messages.empty());
}

// Giving polygon 2 drains leads from Agricult through Drainage and Saltdeep to Welldis and Reuse.
// The Reuse save asks for the polygonal tab and clears DrainageChanged. The new drain depth shows
// as -1 and is refused until it is filled.
TEST_F(GroupEditing, NewDrainsLeadThroughTheDrainGroupsToTheReuseOfDrainWater)
{
    OpenFixture();
    TCellMatrix agricult = Show("Agricult");
    agricult[2][1] = "1"; // polygon 2 gets drains
    TGroupOutcome out = Save("Agricult", agricult);
    ASSERT_TRUE(out.Stored) << out.Messages[0];
    EXPECT_EQ(out.Next, "Drainage");

    TCellMatrix drainage = Show("Drainage");
    EXPECT_EQ(drainage[2][1], "-1") << "the drain depth of polygon 2 is now needed";
    EXPECT_FALSE(Save("Drainage", drainage).Stored);
    drainage[2] = {"2", "1.6", "0.003", "0.01"};
    out = Save("Drainage", drainage);
    ASSERT_TRUE(out.Stored) << out.Messages[0];
    EXPECT_EQ(out.Next, "Saltdeep");

    TCellMatrix saltdeep = Show("Saltdeep");
    EXPECT_EQ(saltdeep[2][3], " -") << "Cx no longer applies";
    saltdeep[2][1] = "2.4";
    saltdeep[2][2] = "2.6";
    out = Save("Saltdeep", saltdeep);
    ASSERT_TRUE(out.Stored) << out.Messages[0];
    EXPECT_EQ(out.Next, "Welldis") << "on the seasonal tab";

    TCellMatrix welldis = Show("Welldis");
    for (size_t r = 3; r <= 4; ++r)
        welldis[r][3] = "0";
    out = Save("Welldis", welldis);
    ASSERT_TRUE(out.Stored) << out.Messages[0];
    EXPECT_EQ(out.Next, "Reuse");
    TCellMatrix reuse = Show("Reuse");
    for (size_t r = 3; r <= 4; ++r)
        reuse[r][2] = "0";
    out = Save("Reuse", reuse);
    ASSERT_TRUE(out.Stored) << out.Messages[0];
    EXPECT_TRUE(out.ShowPolygonalTab);
    EXPECT_FALSE(marks.DrainageChanged);
}

} // namespace
} // namespace varnelux
