// The fixed texts and the example network of the help windows.
#include "output/AuxTexts.h"
#include "output/ExampleNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace varnelux;

namespace {

TEST(AuxTexts, LongMeaningsContinueIndentedBySixteenBlanks)
{
    const TTextLines lines = SymbolEntries({{"Gtv", std::string(50, 'x') + " " + std::string(30, 'y')}}, 60);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Gtv\t" + std::string(50, 'x'));
    EXPECT_EQ(lines[1], std::string(16, ' ') + std::string(30, 'y'));
}

TEST(AuxTexts, ListsStartWithTheirTitles)
{
    EXPECT_EQ(OutputSymbolLines().at(0), "LIST OF SYMBOLS OF OUTPUT DATA");
    EXPECT_EQ(OutputSymbolLines().at(1), "(equation numbers refer to the Varnelux manual)");
    EXPECT_EQ(InputSymbolLines().at(0), "LIST OF SYMBOLS OF INPUT DATA");
    EXPECT_EQ(MappingHelpLines().at(1), "  Varnelux shows a network map. It can also produce graphs of");
}

TEST(AuxTexts, SelectionExamplePairsNodesWithSerialNumbers)
{
    const auto pairs = SelectionExample();
    ASSERT_EQ(pairs.size(), 9u);
    // Node 19 (row 18) is the 4th selected, node 17 (row 16) the 5th.
    EXPECT_NE(std::find(pairs.begin(), pairs.end(), std::pair(18, 4)), pairs.end());
    EXPECT_NE(std::find(pairs.begin(), pairs.end(), std::pair(16, 5)), pairs.end());
    EXPECT_EQ(pairs.front(), std::pair(3, 1));
}

TEST(ExampleNetwork, TwentyOneNodesNineOfThemInternal)
{
    const auto nodes = ExampleNetworkNodes();
    ASSERT_EQ(nodes.size(), 21u);
    EXPECT_EQ(std::count_if(nodes.begin(), nodes.end(), [](const TExampleNode& n) { return n.Internal; }), 9);
    // Rows of 5, 7, 5, 3 and 1 from the bottom, starting at X = 3, 1, 3, 5, 6.
    EXPECT_EQ(nodes[0].X, 3);
    EXPECT_EQ(nodes[0].Y, 2);
    EXPECT_EQ(nodes[5].X, 1);
    EXPECT_EQ(nodes[5].Y, 4);
    EXPECT_EQ(nodes[11].X, 9);
    EXPECT_EQ(nodes[20].X, 6);
    EXPECT_EQ(nodes[20].Y, 8);
    EXPECT_FALSE(nodes[20].Internal);
    EXPECT_TRUE(nodes[6].Internal);   // node 7, second of the long row
}

} // namespace
