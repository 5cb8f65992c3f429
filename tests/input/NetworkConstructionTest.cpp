// Adding polygons to the example and removing one: every working group file
// ends with the new numbers of polygons in every row, the values of the
// polygons that stay unchanged (by node number), new polygons at −1; a
// failure part-way, or a failed network check, leaves everything as before.
#include "data/GroupFiles.h"
#include "input/NetworkConstruction.h"
#include "tests/data/DataSetTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace varnelux {
namespace {

using test::ReadText;
using test::SplitLines;

// The example's relations, by node: the neighbours typed again.
const std::map<int, std::vector<int>> ExampleRelations{
    {7, {13, 8, 1, 6}},    {8, {14, 9, 2, 7}},    {9, {15, 10, 3, 8}},  {10, {16, 11, 4, 9}},
    {11, {17, 12, 5, 10}}, {14, {18, 15, 8, 13}}, {15, {19, 16, 9, 14}}, {16, {20, 17, 10, 15}},
    {19, {21, 20, 15, 18}}};

// Captures the text of every file in RowGroupFileNumbers, keyed by number, so a whole set can be
// compared for equality before and after a step.
std::map<int, std::string> GroupTexts(const std::filesystem::path& folder)
{
    std::map<int, std::string> texts;
    for (int number : RowGroupFileNumbers)
        texts[number] = ReadText(folder / TDataMod::GroupFileName(number));
    return texts;
}

// Each token from SplitTokens is parsed with std::stod; a token that is not a number throws, so a
// malformed line stops the test rather than passing.
std::vector<double> Values(const std::string& line)
{
    std::vector<double> values;
    for (std::string_view token : SplitTokens(line))
        values.push_back(std::stod(std::string(token)));
    return values;
}

// Every line of every group file holds one value per polygon of its kind now
// in the network: the value the polygon had under its node number before, or
// −1 for a polygon new to its kind.
void ExpectFilesFollowNodes(const std::map<int, std::string>& before, const std::filesystem::path& folder,
                            const std::vector<int>& oldInternal, const std::vector<int>& oldExternal,
                            const std::vector<int>& newInternal, const std::vector<int>& newExternal)
{
    for (int number : RowGroupFileNumbers) {
        // The group's layout decides whether its rows list internal or external polygons, and so
        // which old and new node lists give its column order.
        const bool external = GroupLayout(number).Kind == TGroupKind::External;
        const std::vector<int>& oldNodes = external ? oldExternal : oldInternal;
        const std::vector<int>& newNodes = external ? newExternal : newInternal;
        const std::vector<std::string> oldLines = SplitLines(before.at(number));
        const std::vector<std::string> newLines = SplitLines(ReadText(folder / TDataMod::GroupFileName(number)));
        // The row count must not change; only the number of values per row follows the new
        // network.
        ASSERT_EQ(newLines.size(), oldLines.size()) << "Name" << number;
        for (size_t l = 0; l < newLines.size(); ++l) {
            const std::vector<double> was = Values(oldLines[l]), now = Values(newLines[l]);
            ASSERT_EQ(now.size(), newNodes.size()) << "Name" << number << " line " << l + 1;
            for (size_t k = 0; k < newNodes.size(); ++k) {
                // Values are matched by node, not by position. For example, node 18 moves from the
                // external to the internal list, so its new internal column expects -1 because 18
                // is not in OldInternal, even though it had values as an external polygon.
                auto o = std::find(oldNodes.begin(), oldNodes.end(), newNodes[k]);
                const double expected = o == oldNodes.end() ? -1.0 : was[static_cast<size_t>(o - oldNodes.begin())];
                EXPECT_NEAR(now[k], expected, 1e-9)
                    << "Name" << number << " line " << l + 1 << " node " << newNodes[k];
            }
        }
    }
}

// Each test opens examples/example.inp into a temporary folder and snapshots its row group files
// in Before; OldInternal and OldExternal give the example's node numbers in the column order of
// those files.
class ExampleNetworkChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::OpenInputText(
            Set, ReadText(std::filesystem::path(VARNELUX_SOURCE_DIR) / "examples" / "example.inp"), "example.inp"));
        Before = GroupTexts(Folder.Path());
    }

    // The "Overall" grid with the row of `node` given Ki/e `kie`.
    static void SetKie(TCellMatrix& cells, int node, const std::string& kie)
    {
        // A row is matched by its first cell, the node number as text, and row[4] is the Ki/e
        // cell; empty rows are skipped, so the blank rows left for new polygons never match.
        for (auto& row : cells)
            if (!row.empty() && row[0] == std::to_string(node))
                row[4] = kie;
    }

    TCellMatrix Relations(const TNetworkConstruction& c, const std::map<int, std::vector<int>>& relations) const
    {
        // Starts from the grid the construction offers and overwrites each row's side cells, from
        // column 1 on, with that node's neighbours. relations.at throws for a node missing from
        // the map, and cells past the list keep their offered text.
        TCellMatrix cells = ConstructionRelationsCells(Set.Data, c);
        for (auto& row : cells) {
            const std::vector<int>& sides = relations.at(std::stoi(row[0]));
            for (size_t s = 0; s < sides.size(); ++s)
                row[s + 1] = std::to_string(sides[s]);
        }
        return cells;
    }

    // Adds node 22 above and 23 left of external node 18, which becomes internal.
    TCellMatrix OverallWithTwoAdded(const TNetworkConstruction& c) const
    {
        TCellMatrix cells = ConstructionOverallCells(Set.Data, c);
        EXPECT_EQ(cells.size(), 24u); // the units row, 21 polygons, 2 empty rows
        // Rows 22 and 23 are the two empty rows left for added polygons. Ki/e 2 makes nodes 22 and
        // 23 external, and Ki/e 1 turns node 18 internal.
        cells[22] = {"22", "5", "7", "-1.5", "2"};
        cells[23] = {"23", "4", "6", "-1.5", "2"};
        SetKie(cells, 18, "1");
        return cells;
    }

    std::map<int, std::vector<int>> RelationsWithTwoAdded() const
    {
        std::map<int, std::vector<int>> relations = ExampleRelations;
        // Node 18, now internal, needs its own relation row: the two new nodes together with its
        // old neighbours 19 and 14.
        relations[18] = {22, 19, 14, 23};
        return relations;
    }

    testing::TTempFolder Folder;
    test::TTestDataSet Set{Folder.Path()};
    std::map<int, std::string> Before;
    // The example has 9 internal and 12 external polygons, 21 in all.
    const std::vector<int> OldInternal{7, 8, 9, 10, 11, 14, 15, 16, 19};
    const std::vector<int> OldExternal{1, 2, 3, 4, 5, 6, 12, 13, 17, 18, 20, 21};
};

TEST_F(ExampleNetworkChange, AddingTwoPolygonsKeepsEveryValueByNode)
{
    // Setting NrAdded before BeginNetworkConstruction makes it choose the Adding workflow.
    Set.Data.NrAdded = 2;
    TNetworkConstruction c = BeginNetworkConstruction(Set.Data);
    ASSERT_EQ(c.Workflow, TNetworkWorkflow::Adding);
    TGroupOutcome overall = SaveConstructionOverall(Set.Data, c, OverallWithTwoAdded(c));
    ASSERT_FALSE(overall.Failed) << overall.Messages.front();
    EXPECT_EQ(overall.Next, "Network");
    // 21 + 2 = 23 polygons; the internal count goes from 9 to 10 only because node 18 became
    // internal, since both new nodes are external.
    EXPECT_EQ(Set.Data.TotNrOfPoly, 23);
    EXPECT_EQ(Set.Data.NrOfIntPoly, 10);

    // The group files are rewritten only at this second step, after Overall has been saved.
    TGroupOutcome relations = SaveConstructionRelations(Set.Data, c, Relations(c, RelationsWithTwoAdded()));
    ASSERT_FALSE(relations.Failed) << relations.Messages.front();
    EXPECT_TRUE(relations.OpenMap);
    EXPECT_EQ(relations.Messages.back(),
              "The polgygons were added.  Their properties must be entered in all other data groups");
    // A successful save clears the added count, and the file counts follow: 10 internal and 12 − 1
    // + 2 = 13 external.
    EXPECT_EQ(Set.Data.NrAdded, 0);
    EXPECT_EQ(Set.Data.FileNrOfIntPoly, 10);
    EXPECT_EQ(Set.Data.FileNrOfExtPoly, 13);
    ExpectFilesFollowNodes(Before, Folder.Path(), OldInternal, OldExternal,
                           {7, 8, 9, 10, 11, 14, 15, 16, 19, 18}, {1, 2, 3, 4, 5, 6, 12, 13, 17, 20, 21, 22, 23});
    // The conductivity of a relation typed again is kept; the new ones are −1.
    const std::vector<std::string> name03 = SplitLines(ReadText(Folder / "Name03"));
    ASSERT_EQ(name03.size(), 12u);
    // A Name03 row is the node, then three values per side, the second and third being the
    // neighbour and the conductivity: node 7's first side keeps neighbour 13 with 6.0.
    const std::vector<double> first = Values(name03[0]);
    EXPECT_EQ(first[0], 7);
    EXPECT_EQ(first[1], 13);
    EXPECT_EQ(first[2], 6.0);
    // Row 9 is node 18's row, after the nine old internal rows; its first side is new, so its
    // conductivity is -1.
    const std::vector<double> added = Values(name03[9]);
    EXPECT_EQ(added[0], 18);
    EXPECT_EQ(added[2], -1.0);
    EXPECT_EQ(SplitTokens(SplitLines(ReadText(Folder / "Name01"))[1]).size(), 13u);
}

TEST_F(ExampleNetworkChange, RemovingOnePolygonDropsItsValuesEverywhere)
{
    // Besides NrRemoved, removal needs the mode flag and the count before removal, here 21.
    Set.Data.NrRemoved = 1;
    Set.Data.RemovalMode = true;
    Set.Data.NrBeforeRemoval = 21;
    TNetworkConstruction c = BeginNetworkConstruction(Set.Data);
    ASSERT_EQ(c.Workflow, TNetworkWorkflow::Removing);
    TCellMatrix cells = ConstructionOverallCells(Set.Data, c);
    // Removal offers the units row and the 21 polygon rows, with no empty rows.
    ASSERT_EQ(cells.size(), 22u);
    // Ki/e -1 marks external node 21 for removal.
    SetKie(cells, 21, "-1");
    TGroupOutcome overall = SaveConstructionOverall(Set.Data, c, cells);
    ASSERT_FALSE(overall.Failed) << overall.Messages.front();
    EXPECT_EQ(overall.Messages.back(), "The overall data were checked and saved.  Polygons were removed.  Please "
                                       "adjust the nodal network relations in the following table");
    EXPECT_EQ(Set.Data.TotNrOfPoly, 20);

    std::map<int, std::vector<int>> relations = ExampleRelations;
    // Node 19 loses its side toward removed node 21, keeping three sides.
    relations[19] = {20, 15, 18};
    TGroupOutcome saved = SaveConstructionRelations(Set.Data, c, Relations(c, relations));
    ASSERT_FALSE(saved.Failed) << saved.Messages.front();
    EXPECT_EQ(Set.Data.NrRemoved, 0);
    // 12 − 1 = 11 external; the internal list is unchanged, so OldInternal is also passed as the
    // new one.
    EXPECT_EQ(Set.Data.FileNrOfExtPoly, 11);
    ExpectFilesFollowNodes(Before, Folder.Path(), OldInternal, OldExternal, OldInternal,
                           {1, 2, 3, 4, 5, 6, 12, 13, 17, 18, 20});
    const std::vector<double> row19 = Values(SplitLines(ReadText(Folder / "Name03"))[8]);
    // Node 19's row: the node, then three values for each of its three remaining sides.
    EXPECT_EQ(row19.size(), 1u + 3 * 3);
}

TEST_F(ExampleNetworkChange, FailedWritePartWayLeavesEverythingAsBefore)
{
    // A folder in the place of the last group file: every other file has
    // been rewritten when its rewrite fails.
    std::filesystem::remove(Folder / "Name20");
    std::filesystem::create_directory(Folder / "Name20");
    test::WriteText(Folder / "Name20" / "keep", "x");
    // Before is retaken after Name20 has been replaced by a folder, so the comparison below covers
    // that state.
    Before = GroupTexts(Folder.Path());
    const std::string name01 = ReadText(Folder / "Name01"), name03 = ReadText(Folder / "Name03"),
                      name0 = ReadText(Folder / "Name0");
    Set.Data.NrAdded = 2;
    TNetworkConstruction c = BeginNetworkConstruction(Set.Data);
    ASSERT_FALSE(SaveConstructionOverall(Set.Data, c, OverallWithTwoAdded(c)).Failed);
    const TGroupOutcome relations = SaveConstructionRelations(Set.Data, c, Relations(c, RelationsWithTwoAdded()));
    // The failed rewrite sends the user back to Overall and restores both the files and the
    // counts: 21 polygons, 9 internal, and NrAdded still 2, so a retry adds the polygons again.
    EXPECT_TRUE(relations.Failed);
    EXPECT_EQ(relations.Next, "Overall");
    EXPECT_EQ(GroupTexts(Folder.Path()), Before);
    EXPECT_EQ(ReadText(Folder / "Name01"), name01);
    EXPECT_EQ(ReadText(Folder / "Name03"), name03);
    EXPECT_EQ(ReadText(Folder / "Name0"), name0);
    EXPECT_EQ(Set.Data.TotNrOfPoly, 21);
    EXPECT_EQ(Set.Data.NrAdded, 2);
    EXPECT_EQ(Set.Data.NrOfIntPoly, 9);
    // The grid shows what was typed, to be saved again.
    EXPECT_EQ(ConstructionOverallCells(Set.Data, c)[22][0], "22");
}

TEST_F(ExampleNetworkChange, FailedCheckRestartsFromTheOverallGridAndCountsNewPolygonsOnce)
{
    Set.Data.NrAdded = 2;
    TNetworkConstruction c = BeginNetworkConstruction(Set.Data);
    ASSERT_FALSE(SaveConstructionOverall(Set.Data, c, OverallWithTwoAdded(c)).Failed);
    std::map<int, std::vector<int>> wrong = RelationsWithTwoAdded();
    wrong[7] = {13, 8, 1, 99}; // a neighbour that is no polygon
    const TGroupOutcome failed = SaveConstructionRelations(Set.Data, c, Relations(c, wrong));
    EXPECT_TRUE(failed.Failed);
    // The first message reports the failed check, and the second tells the user to restart from
    // Overall.
    ASSERT_EQ(failed.Messages.size(), 2u);
    EXPECT_EQ(failed.Messages[1], "Restart checking first the overall data group");
    EXPECT_EQ(failed.Next, "Overall");
    EXPECT_EQ(GroupTexts(Folder.Path()), Before);
    // Name01 still holds 12 external values, so the new polygons were not written.
    EXPECT_EQ(SplitTokens(SplitLines(ReadText(Folder / "Name01"))[1]).size(), 12u);
    EXPECT_EQ(Set.Data.TotNrOfPoly, 21);

    // Saving the offered grid again gives 23, not 25: the typed rows come back, and the new
    // polygons are counted once.
    ASSERT_FALSE(SaveConstructionOverall(Set.Data, c, ConstructionOverallCells(Set.Data, c)).Failed);
    EXPECT_EQ(Set.Data.TotNrOfPoly, 23);
    c.RestartChecking = true; // the relations typed before are offered again
    TCellMatrix again = ConstructionRelationsCells(Set.Data, c);
    // There is one relation row per internal polygon, ten with node 18; row 0 is node 7, with the
    // typed 99 in its fourth side cell.
    ASSERT_EQ(again.size(), 10u);
    EXPECT_EQ(again[0][4], "99");
    again[0][4] = "6";
    const TGroupOutcome saved = SaveConstructionRelations(Set.Data, c, again);
    ASSERT_FALSE(saved.Failed) << saved.Messages.front();
    ExpectFilesFollowNodes(Before, Folder.Path(), OldInternal, OldExternal,
                           {7, 8, 9, 10, 11, 14, 15, 16, 19, 18}, {1, 2, 3, 4, 5, 6, 12, 13, 17, 20, 21, 22, 23});
}

} // namespace
} // namespace varnelux
