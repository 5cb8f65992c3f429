// Guided network: the checks of the five panels, the identification of
// internal and external polygons with their numbers and neighbours, the
// working files it writes, and a failed write that leaves everything as before.
#include "data/GroupFiles.h"
#include "network/GuidedNetwork.h"
#include "network/NetworkCheck.h"
#include "tests/data/DataSetTestSupport.h"

#include <gtest/gtest.h>

namespace varnelux {
namespace {

// Copies the literal texts into strings, the form in which each panel reader takes its column of
// cells.
std::vector<std::string> Cells(std::initializer_list<const char*> texts)
{
    return std::vector<std::string>(texts.begin(), texts.end());
}

// Panel values typed as texts, every panel expected to be accepted.
TGuidedInput Typed(const char* rows, const char* columns, std::initializer_list<const char*> nodes,
                   std::initializer_list<const char*> y, std::initializer_list<const char*> x,
                   std::initializer_list<const char*> firstX)
{
    // Each reader returns an empty string when it accepts its panel and the message otherwise. The
    // order matters: the later checks compare against what the earlier panels stored, for instance
    // the nodes per row against the number of columns.
    TGuidedInput input;
    EXPECT_EQ(ReadGridLines(rows, columns, input), "");
    EXPECT_EQ(ReadNodesPerRow(Cells(nodes), input), "");
    EXPECT_EQ(ReadRowY(Cells(y), '.', input), "");
    EXPECT_EQ(ReadColumnX(Cells(x), '.', input), "");
    EXPECT_EQ(ReadFirstX(Cells(firstX), '.', input), "");
    return input;
}

// Three rows of three nodes that all start at X 5 leave only the centre node internal. The four
// nodes beside it become external; the corners count as neither.
TEST(GuidedNetwork, ThreeByThreeGivesOneInternalPolygonAndFourExternal)
{
    const TGuidedNetwork network =
        IdentifyNetwork(Typed("3", "3", {"3", "3", "3"}, {"10", "20", "30"}, {"5", "15", "25"}, {"5", "5", "5"}));
    EXPECT_EQ(network.NrOfIntPoly, 1);
    EXPECT_EQ(network.NrOfExtPoly, 4);
    EXPECT_EQ(IdentificationMessage(network), "Varnelux has identified 1 internal polygons and 4 external polygons.");
    ASSERT_EQ(network.Neighbours.size(), 1u);
    // Neighbours are listed left, above, right, below: 2 at (5, 20), 4 at (15, 30), 5 at (25, 20),
    // 3 at (15, 10).
    EXPECT_EQ(network.Neighbours[0], (std::array<int, 4>{2, 4, 5, 3}));
    // Polygon 1 at row 2, column 2; 2 left of it, 3 below, 4 above, 5 right.
    const std::vector<double> x{15, 5, 15, 15, 25}, y{20, 20, 10, 30, 20};
    EXPECT_EQ(network.X, x);
    EXPECT_EQ(network.Y, y);

    // The overall text holds, in fixed-width fields, the internal and then the external node
    // numbers, their X and their Y with two decimals, two rows of zeros, and the Kie codes: 1 for
    // the internal polygon, 2 for each external one.
    const std::vector<std::string> overall = test::SplitLines(GuidedOverallText(network));
    ASSERT_EQ(overall.size(), 10u);
    EXPECT_EQ(overall[0], "    1");
    EXPECT_EQ(overall[1], "    2    3    4    5");
    EXPECT_EQ(overall[2], "   15.00");
    EXPECT_EQ(overall[3], "    5.00   15.00   15.00   25.00");
    EXPECT_EQ(overall[5], "   20.00   10.00   30.00   20.00");
    EXPECT_EQ(overall[6], "   0  ");
    EXPECT_EQ(overall[7], "   0    0    0    0 ");
    EXPECT_EQ(overall[8], " 1 ");
    EXPECT_EQ(overall[9], " 2  2  2  2 ");
    // One relations line per internal polygon: its number, then each neighbour followed by two
    // zero fields. Two single-zero lines close the text.
    const std::vector<std::string> relations = test::SplitLines(GuidedRelationsText(network));
    ASSERT_EQ(relations.size(), 3u);
    EXPECT_EQ(relations[0], "  1    2     0       0      4     0       0      5     0       0      3     0       0  ");
    EXPECT_EQ(relations[1], "     0  ");
    EXPECT_EQ(relations[2], "     0  ");
}

// The network of five rows and seven columns: 9 internal and 12 external polygons out of the 21
// nodes.
TEST(GuidedNetwork, ExamplePictureNetwork)
{
    const TGuidedNetwork network =
        IdentifyNetwork(Typed("5", "7", {"5", "7", "5", "3", "1"}, {"2", "4", "5", "6", "8"},
                              {"1", "3", "5", "6", "7", "8", "9"}, {"3", "1", "3", "5", "6"}));
    EXPECT_EQ(network.NrOfIntPoly, 9);
    EXPECT_EQ(network.NrOfExtPoly, 12);
    // Internal: row 2 at X 3 … 8, row 3 at X 5 … 7, row 4 at X 6.
    std::vector<std::pair<double, double>> internal;
    for (int p = 0; p < 9; ++p)
        internal.emplace_back(network.X[p], network.Y[p]);
    const std::vector<std::pair<double, double>> expected{{3, 4}, {5, 4}, {5, 5}, {6, 4}, {6, 5},
                                                          {6, 6}, {7, 4}, {7, 5}, {8, 4}};
    EXPECT_EQ(internal, expected);
    // Polygon 6 at (6, 6): 14 to its left, 16 above, 18 to its right, and polygon 5 at (6, 5)
    // below.
    EXPECT_EQ(network.Neighbours[5], (std::array<int, 4>{14, 16, 18, 5}));
    // Every internal polygon's sides are its left, upper, right and lower
    // grid neighbours, and every neighbour is a polygon of the network.
    for (size_t p = 0; p < network.Neighbours.size(); ++p) {
        const std::array<int, 4>& n = network.Neighbours[p];
        for (int side = 0; side < 4; ++side)
            ASSERT_TRUE(n[side] >= 1 && n[side] <= network.Total()) << "polygon " << p + 1;
        // Nodes are numbered from 1, so node n's coordinates sit at index n − 1; the internal
        // polygons come first.
        auto at = [&](int node) { return std::pair{network.X[node - 1], network.Y[node - 1]}; };
        // Side 0 lies left on the same row, side 1 above in the same column, side 2 further right
        // and side 3 lower down.
        EXPECT_LT(at(n[0]).first, network.X[p]);
        EXPECT_EQ(at(n[0]).second, network.Y[p]);
        EXPECT_GT(at(n[1]).second, network.Y[p]);
        EXPECT_EQ(at(n[1]).first, network.X[p]);
        EXPECT_GT(at(n[2]).first, network.X[p]);
        EXPECT_LT(at(n[3]).second, network.Y[p]);
    }
}

TEST(GuidedNetwork, ExamplePassesTheNetworkCheckWithNeighboursClockwise)
{
    TDataMod data;
    LoadGuidedNetwork(data, IdentifyNetwork(Typed("5", "7", {"5", "7", "5", "3", "1"}, {"2", "4", "5", "6", "8"},
                                                  {"1", "3", "5", "6", "7", "8", "9"}, {"3", "1", "3", "5", "6"})));
    // An empty string means the network check found no fault in the relations.
    EXPECT_EQ(NetworkRelationsProblem(data), "");
    // Left, above, right, below become above, right, below, left: clockwise from north.
    EXPECT_EQ(data.Neighbour[5][0], 16);
    EXPECT_EQ(data.Neighbour[5][1], 18);
    EXPECT_EQ(data.Neighbour[5][2], 5);
    EXPECT_EQ(data.Neighbour[5][3], 14);
}

TEST(GuidedNetwork, RowsStartingFarLeftOfTheRowBelow)
{
    // Row 3 begins at column 1, three columns left of row 2: its internal
    // nodes start right of column 3, where the row below has its first node.
    const TGuidedNetwork network =
        IdentifyNetwork(Typed("4", "6", {"3", "3", "6", "3"}, {"1", "2", "3", "4"},
                              {"1", "2", "3", "4", "5", "6"}, {"4", "4", "1", "4"}));
    // Only three nodes have a grid neighbour on every side: (4, 3), (5, 2) and (5, 3).
    std::vector<std::pair<double, double>> internal;
    for (int p = 0; p < network.NrOfIntPoly; ++p)
        internal.emplace_back(network.X[p], network.Y[p]);
    EXPECT_EQ(internal, (std::vector<std::pair<double, double>>{{4, 3}, {5, 2}, {5, 3}}));

    // Row 2 starts two columns left of row 1 and ends where row 1 starts:
    // nothing is internal and nothing external.
    const TGuidedNetwork empty =
        IdentifyNetwork(Typed("3", "5", {"2", "3", "3"}, {"1", "2", "3"}, {"1", "2", "3", "4", "5"}, {"4", "1", "1"}));
    EXPECT_EQ(empty.NrOfIntPoly, 0);
    EXPECT_EQ(empty.NrOfExtPoly, 0);
    EXPECT_EQ(IdentificationMessage(empty), "Varnelux has identified 0 internal polygons and 0 external polygons.");
}

TEST(GuidedNetwork, PanelChecks)
{
    // A rejected panel leaves the input as it was, so Rows is still 0 after the three rejections.
    TGuidedInput input;
    EXPECT_EQ(ReadGridLines("2", "5", input), "The number of grid lines must be at least 3");
    EXPECT_EQ(ReadGridLines("5", "60", input), "The number of grid lines must be less than 59");
    EXPECT_EQ(ReadGridLines("4.5", "5", input), "'4.5' is not a valid integer value");
    EXPECT_EQ(input.Rows, 0);
    EXPECT_EQ(ReadGridLines("59", "59", input), "");
    // Spaces around the number are accepted, and the four rows stored here set the size of every
    // later panel.
    EXPECT_EQ(ReadGridLines(" 4 ", "5", input), "");
    EXPECT_EQ(input.Rows, 4);

    // The check is against the five columns read above; 6 nodes in row 2 is one too many.
    EXPECT_EQ(ReadNodesPerRow(Cells({"3", "6", "3", "3"}), input),
              " The number of nodes per row cannot be greater than the number of columns available (5). Please adjust.");
    EXPECT_EQ(ReadNodesPerRow(Cells({"3", "x", "3", "3"}), input), "'x' is not a valid integer value");
    EXPECT_EQ(ReadNodesPerRow(Cells({"1", "1", "2", "1"}), input), "");
    // Rows between the first and the last count as having at least 3 nodes.
    EXPECT_EQ(EffectiveNodes(input, 0), 1);
    EXPECT_EQ(EffectiveNodes(input, 1), 3);
    EXPECT_EQ(EffectiveNodes(input, 2), 3);
    EXPECT_EQ(EffectiveNodes(input, 3), 1);

    // Y must parse as a real number and rise strictly, so the repeated 2 is rejected.
    EXPECT_EQ(ReadRowY(Cells({"1", "2", "a", "4"}), '.', input), "The Y-coordinates must be real values");
    EXPECT_EQ(ReadRowY(Cells({"1", "2", "2", "4"}), '.', input),
              "The values of the Y-coordinates must increase with increasing row number");
    // Only the current decimal separator is accepted.
    EXPECT_EQ(ReadRowY(Cells({"1,5", "2", "3", "4"}), '.', input), "The Y-coordinates must be real values");
    // With ',' as the separator "1,5" reads as 1.5, and the accepted values are stored.
    EXPECT_EQ(ReadRowY(Cells({"1,5", "2", "3", "4"}), ',', input), "");
    EXPECT_EQ(input.RowY.front(), 1.5);
    EXPECT_EQ(ReadColumnX(Cells({"1", "3", "2", "4", "5"}), '.', input),
              "The values of the X-coordinates must increase with increasing column number");
    EXPECT_EQ(ReadColumnX(Cells({"1", "2", "3", "4", "5"}), '.', input), "");

    const std::string range = "The values of the first X-coordinates must be at least equal to the smallest X given "
                              "for the columns and smaller than the largest X";
    // The columns span X 1 to 5: 5 is not smaller than the largest X, and 0.5 is below the
    // smallest.
    EXPECT_EQ(ReadFirstX(Cells({"1", "1", "1", "5"}), '.', input), range);
    EXPECT_EQ(ReadFirstX(Cells({"0.5", "1", "1", "1"}), '.', input), range);
    // 2.5 lies inside the range but matches no column's X.
    EXPECT_EQ(ReadFirstX(Cells({"1", "2.5", "1", "1"}), '.', input),
              "The values of the first X-coordinates must be equal to one of the X-coordinates of the columns");
    EXPECT_EQ(ReadFirstX(Cells({"1", "b", "1", "1"}), '.', input), "The first X-coordinates must be real values");
    // Row 3 has 2 nodes, counted as 3: from column 4 they would need column 6.
    EXPECT_EQ(ReadFirstX(Cells({"1", "1", "4", "1"}), '.', input),
              "The nodes of row 3 run past the last column: its first node is on column 4 and it has 3 nodes, but "
              "there are 5 columns. Please adjust the first X or the number of nodes.");
    // A rejected first-X panel stores none of its values.
    EXPECT_TRUE(input.FirstX.empty());
    // Row 3 from column 3 with 3 nodes ends on column 5, the last one; row 4 from column 4 has its
    // single node.
    EXPECT_EQ(ReadFirstX(Cells({"1", "1", "3", "4"}), '.', input), "");
}

// Each test gets a temporary folder and a data set on it. Title1 is cleared so that the writer's
// default title can be checked, and Input is the five-by-seven example.
class GuidedFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        Set.Data.Title1.clear();
        Input = Typed("5", "7", {"5", "7", "5", "3", "1"}, {"2", "4", "5", "6", "8"},
                      {"1", "3", "5", "6", "7", "8", "9"}, {"3", "1", "3", "5", "6"});
    }
    testing::TTempFolder Folder;
    test::TTestDataSet Set{Folder.Path()};
    TGuidedInput Input;
};

TEST_F(GuidedFiles, AcceptedNetworkIsWrittenAndReadBackWithBlankGroups)
{
    const TGuidedNetwork network = IdentifyNetwork(Input);
    ASSERT_TRUE(WriteGuidedNetwork(Set.Data, network));
    // The data set takes the network's counts: 21 polygons, 9 internal and 12 external.
    EXPECT_EQ(Set.Data.TotNrOfPoly, 21);
    EXPECT_EQ(Set.Data.NrOfIntPoly, 9);
    EXPECT_EQ(Set.Data.FileNrOfExtPoly, 12);
    EXPECT_EQ(Set.Data.Title1, "NO TITLE WAS GIVEN. Network map was made under guided input");
    // Arrays are indexed from 0, node numbers from 1: index 20 holds node 21, and index 9, the
    // first external polygon, has Kie 2.
    EXPECT_EQ(Set.Data.Node[20], 21);
    EXPECT_EQ(Set.Data.X[5], 6);
    EXPECT_EQ(Set.Data.Y[5], 6);
    EXPECT_EQ(Set.Data.Kie[9], 2);
    EXPECT_EQ(Set.Data.NrOfSides[5], 4);
    EXPECT_EQ(Set.Data.Neighbour[5][0], 14);
    EXPECT_EQ(Set.Data.Neighbour[5][3], 5);
    // The written Name01 carries the same external-number line as the overall text.
    EXPECT_EQ(test::SplitLines(test::ReadText(Folder / "Name01"))[1],
              test::SplitLines(GuidedOverallText(network))[1]);
    // Every other group holds −1 for each polygon; the relations lost their conductivities.
    const std::vector<std::string> drainage = test::SplitLines(test::ReadText(Folder / "Name10"));
    ASSERT_FALSE(drainage.empty());
    EXPECT_EQ(SplitTokens(drainage[0]).size(), 9u);
    EXPECT_EQ(SplitTokens(drainage[0])[0], "-1");
    EXPECT_EQ(SplitTokens(test::SplitLines(test::ReadText(Folder / "Name14"))[0]).size(), 12u);
    EXPECT_EQ(SplitTokens(test::SplitLines(test::ReadText(Folder / "Name03"))[0])[2], "-1");
}

TEST_F(GuidedFiles, FailedWriteLeavesTheDataSetAndFilesAsTheyWere)
{
    // The earlier Name01 content must survive the failed write.
    test::WriteText(Folder / "Name01", "previous network\n");
    // A folder in the place of Name03 makes its write fail after Name0 and Name01.
    std::filesystem::create_directory(Folder / "Name03");
    test::WriteText(Folder / "Name03" / "keep", "x");
    // The polygon count is taken before the write, so it can be compared with the one left
    // afterwards.
    const int total = Set.Data.TotNrOfPoly;
    EXPECT_FALSE(WriteGuidedNetwork(Set.Data, IdentifyNetwork(Input)));
    EXPECT_NE(Set.LastMessage().find("A temporary file could not be opened, Varnelux cannot proceed"),
              std::string::npos);
    // Name01 is back to its earlier content, while Name0 and the later Name10 do not exist.
    EXPECT_EQ(test::ReadText(Folder / "Name01"), "previous network\n");
    EXPECT_FALSE(std::filesystem::exists(Folder / "Name0"));
    EXPECT_FALSE(std::filesystem::exists(Folder / "Name10"));
    // Neither the counts nor the title are set when the write fails.
    EXPECT_EQ(Set.Data.TotNrOfPoly, total);
    EXPECT_TRUE(Set.Data.Title1.empty());
}

} // namespace
} // namespace varnelux
