// The string grid: fixed rows and columns, the selection veto and the
// changed-cell event that only the user's edits raise.
#include "ui/StringGrid.h"

#include <QTest>

#include <gtest/gtest.h>

namespace varnelux::testing {

namespace {

TEST(StringGrid, FixedCellsCannotBeSelectedOrEditedAndAVetoKeepsTheCurrentCell)
{
    ui::TStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(4);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetEditing(true);
    grid.SetCell(0, 0, "Node");
    EXPECT_EQ(grid.Cell(0, 0), "Node");
    EXPECT_FALSE(grid.item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(grid.item(2, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(grid.SelectCell(0, 2));
    EXPECT_FALSE(grid.SelectCell(1, 0));

    grid.OnSelectCell = [](int col, int) { return col != 2; };
    EXPECT_TRUE(grid.SelectCell(1, 1));
    EXPECT_FALSE(grid.SelectCell(2, 1));
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 1);
    // The keyboard obeys the veto as well.
    grid.show();
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.Col(), 1);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 2);
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.Row(), 1);   // row 0 is fixed
}

TEST(StringGrid, OnlyTheUsersEditsRaiseTheChangedCellEvent)
{
    ui::TStringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(2);
    grid.SetEditing(true);
    std::vector<std::tuple<int, int, QString>> changes;
    grid.OnCellChanged = [&](int col, int row, const QString& text) { changes.emplace_back(col, row, text); };
    grid.SetCell(1, 1, "set by the program");
    grid.SetRowCount(3);
    EXPECT_TRUE(changes.empty());
    grid.item(1, 1)->setText("typed");   // what the editor does when the user types
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_tuple(1, 1, QString("typed")));
}

} // namespace

} // namespace varnelux::testing
