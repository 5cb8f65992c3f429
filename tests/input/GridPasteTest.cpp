/*
 * Tests the paste and fill helpers on a TCellMatrix, a grid of text cells whose row 0 holds units
 * and whose column 0 holds node numbers. IsPastedBlock tells a copied block from a single value.
 * HandlePasteMultiCell spreads a block of tab- and line-separated values from a start column and
 * row, keeping only the characters of numbers and dropping whatever falls outside the grid.
 * NumberEmptyNodeCells then numbers the node cells left empty. FillColumns copies the texts of a
 * fill row into whole columns, either for every polygon or only for the rows of one season.
 */
#include "input/GridPaste.h"

#include <gtest/gtest.h>

namespace varnelux {
namespace {

// A polygonal grid: units row, node column, three quantity columns, 3 polygons.
TCellMatrix SmallGrid()
{
    return {{" -", "a", "b", "c"}, {"", "x", "x", "x"}, {"", "x", "x", "x"}, {"", "x", "x", "x"}};
}

TEST(GridPaste, SpreadsABlockWhateverTheLineEnds)
{
    // Line ends split the rows alike whether they are CRLF, LF or a lone CR. The comma in 0,5
    // counts as part of a number and is kept.
    for (const std::string end : {"\r\n", "\n", "\r"}) {
        TCellMatrix cells = SmallGrid();
        const std::string block = "0.1\t0.2" + end + "0.3\t0.4" + end + "0,5\t0.6" + end;
        ASSERT_TRUE(IsPastedBlock(block));
        ASSERT_TRUE(HandlePasteMultiCell(cells, 1, block, 1));
        NumberEmptyNodeCells(cells, 1);
        const TCellMatrix expected = {{" -", "a", "b", "c"},
                                      {"1", "0.1", "0.2", "x"},
                                      {"2", "0.3", "0.4", "x"},
                                      {"3", "0,5", "0.6", "x"}};
        EXPECT_EQ(cells, expected) << "line end of " << end.size() << " characters";
    }
}

TEST(GridPaste, KeepsOnlyTheCharactersOfNumbers)
{
    TCellMatrix cells = SmallGrid();
    // Spaces, letters and units are dropped from each pasted cell, so 1 234 becomes 1234 and
    // 1.5E-3 loses its E.
    ASSERT_TRUE(HandlePasteMultiCell(cells, 2, "1 234\t1.5E-3\r\n  -7 m\t\r\n", 1));
    EXPECT_EQ(cells[1][2], "1234");
    EXPECT_EQ(cells[1][3], "1.5-3"); // refused later by the save, as a typed value would be
    EXPECT_EQ(cells[2][2], "-7");
    EXPECT_EQ(cells[2][3], "");      // an empty pasted cell empties the grid cell
    EXPECT_EQ(cells[3][2], "x");     // the block ends with its last line end
}

TEST(GridPaste, DropsWhatFallsOutsideTheGrid)
{
    TCellMatrix cells = SmallGrid();
    // Pasted at column 2, row 2, only two columns and two rows fit. The values 3, 4, 7 and 8 are
    // dropped, and so is every line from 9 on.
    ASSERT_TRUE(HandlePasteMultiCell(cells, 2, "1\t2\t3\t4\n5\t6\t7\t8\n9\n10\n11\n12", 2));
    const TCellMatrix expected = {{" -", "a", "b", "c"},
                                  {"", "x", "x", "x"},
                                  {"", "x", "1", "2"},
                                  {"", "x", "5", "6"}};
    EXPECT_EQ(cells, expected);
}

TEST(GridPaste, RefusesABlockWithoutValuesOrOutsideTheGrid)
{
    TCellMatrix cells = SmallGrid();
    // The paste is refused for a block with no number characters and for a start column or row
    // beyond the grid. A single value without a tab or line end is not taken as a block at all.
    EXPECT_FALSE(HandlePasteMultiCell(cells, 1, "abc\tdef\r\n", 1));
    EXPECT_FALSE(HandlePasteMultiCell(cells, 4, "1\t2", 1));
    EXPECT_FALSE(HandlePasteMultiCell(cells, 1, "1\t2", 9));
    EXPECT_FALSE(IsPastedBlock("0.25"));
}

TEST(GridPaste, NumbersOnlyEmptyNodeCells)
{
    TCellMatrix cells = SmallGrid();
    cells[2][0] = "17";
    // Only empty node cells get a number, which is their row number. The 17 typed earlier stays.
    NumberEmptyNodeCells(cells, 1);
    EXPECT_EQ(cells[1][0], "1");
    EXPECT_EQ(cells[2][0], "17");
    EXPECT_EQ(cells[3][0], "3");
}

TEST(ColumnFill, FillsPolygonalColumnsWithTheTextTyped)
{
    TCellMatrix cells = SmallGrid();
    // A fill row holds one text per grid column. Empty or blank texts leave their column alone,
    // and any other text is copied as typed into every polygon row.
    FillColumns(cells, {{"", "", "0,45", " "}}, 1, 1, 1);
    for (size_t r = 1; r < 4; ++r) {
        EXPECT_EQ(cells[r][1], "x") << "an empty fill cell leaves its column";
        EXPECT_EQ(cells[r][2], "0,45");
        EXPECT_EQ(cells[r][3], "x");
    }
    EXPECT_EQ(cells[0][2], "b") << "the units row stays";
}

TEST(ColumnFill, FillsOnlyTheRowsOfTheSeasonGiven)
{
    // Two polygons, two seasons: node, season and two quantity columns.
    TCellMatrix cells = {{"  -   ", " number ", "f", "f"},
                         {"7", "1", "a", "a"}, {"", "2", "b", "b"},
                         {"8", "1", "c", "c"}, {"", "2", "d", "d"}};
    // The second fill row belongs to season 2, so 0.3 goes only to the season-2 rows of both
    // polygons.
    FillColumns(cells, {{"", "", "", ""}, {"", "", "0.3", ""}}, 1, 2, 2);
    const TCellMatrix expected = {{"  -   ", " number ", "f", "f"},
                                  {"7", "1", "a", "a"}, {"", "2", "0.3", "b"},
                                  {"8", "1", "c", "c"}, {"", "2", "0.3", "d"}};
    EXPECT_EQ(cells, expected);
}

} // namespace
} // namespace varnelux
