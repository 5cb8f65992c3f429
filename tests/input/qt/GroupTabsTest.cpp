// The polygonal and seasonal input tabs in the real window, offscreen, with
// the example opened: a group edited, saved, the data set saved and
// calculated, and the output showing the edit.
#include "tests/ui/qt/Screenshots.h"

#include "app/UMainForm.h"
#include "input/qt/GroupGrid.h"
#include "input/qt/GroupTab.h"
#include "input/qt/UColumnsForm.h"
#include "ui/PageControl.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QRadioButton>
#include <QTest>
#include <QTableWidget>

namespace varnelux::testing {

namespace {

TGroupTab* Tab(app::TMainForm& form, bool seasonal)
{
    QWidget* sheet = seasonal ? form.SeasonalInput_TabSheet : form.PolygonalInput_TabSheet;
    return sheet->findChild<TGroupTab*>();
}

// Checks the group's radio button and presses "GO".
TGroupGrid* OpenOnTab(app::TMainForm& form, bool seasonal, const QString& key)
{
    form.PageControl1->SetActivePage(seasonal ? form.SeasonalInput_TabSheet : form.PolygonalInput_TabSheet);
    TGroupTab* tab = Tab(form, seasonal);
    tab->findChild<QRadioButton*>(key + "_RadioButton")->setChecked(true);
    tab->GroupButtonClick();
    return tab->Grid();
}

// The first block of an output file that belongs to `node`.
std::string FirstBlockOf(const std::string& output, int node)
{
    const std::string mark = "  Polygon:" + std::string(node < 10 ? "   " : "  ") + std::to_string(node) + " ";
    const size_t start = output.find(mark);
    return start == std::string::npos ? std::string() : output.substr(start, output.find(" #", start) - start);
}

using GroupTabs = Screenshots;

TEST_F(GroupTabs, EditedGroupIsSavedAndCalculated)
{
    app::TMainForm& form = Form();
    TGroupGrid* grid = OpenOnTab(form, false, "Saltroot");
    ASSERT_EQ(Tab(form, false)->CurrentKey(), "Saltroot");
    ASSERT_EQ(grid->RowCount(), 1 + form.DataMod.NrOfIntPoly);
    EXPECT_EQ(grid->Cell(1, 1), "3");
    EXPECT_FALSE(form.PageControl1->SheetVisible(form.GeneralInput_TabSheet)) << "editing keeps the user on the tab";

    // CrA of every polygon through the column-fill window.
    Tab(form, false)->ColumnFillClick();
    auto* fill = Tab(form, false)->findChild<TColumnsForm*>();
    ASSERT_NE(fill, nullptr);
    ASSERT_EQ(fill->FillGrid()->columnCount(), 4);
    fill->FillGrid()->item(0, 1)->setText("9");
    fill->Button1Click();
    for (int r = 1; r < grid->RowCount(); ++r)
        EXPECT_EQ(grid->Cell(1, r), "9");
    Tab(form, false)->GroupSaveClick();
    EXPECT_TRUE(Dialogs->WasShown("The data on root zone salinity were checked and saved"))
        << Dialogs->Shown.join("\n").toStdString();
    EXPECT_TRUE(form.PageControl1->SheetVisible(form.GeneralInput_TabSheet));

    const std::filesystem::path saved = Start() / "data" / "edited.inp";
    Dialogs->ChooseFile(QString::fromStdString(saved.string()));
    Dialogs->AnswerYes(); // calculate
    form.PageControl1->SetActivePage(form.GeneralInput_TabSheet);
    ASSERT_TRUE(form.SaveAllCalculate());
    EXPECT_TRUE(Dialogs->AllAnswered());
    const std::string output = ReadFile(Start() / "data" / "edited.out");
    const std::string block = FirstBlockOf(output, 7);
    ASSERT_FALSE(block.empty()) << output.substr(0, 2000);
    EXPECT_NE(block.find("CrA =  9.00E+000"), std::string::npos) << block;
    EXPECT_NE(ReadFile(saved).find("9.000"), std::string::npos);
}

TEST_F(GroupTabs, FailedSaveNamesTheCellAndKeepsTheEntries)
{
    app::TMainForm& form = Form();
    TGroupGrid* grid = OpenOnTab(form, true, "Areas");
    ASSERT_EQ(grid->RowCount(), 1 + 2 * form.DataMod.NrOfIntPoly);
    // Typed as a user types: select the cell, type, Enter.
    QApplication::setActiveWindow(&form);
    grid->setFocus();
    ASSERT_TRUE(grid->SelectCell(2, 3)); // A of the second polygon in season 1
    QTest::keyClick(grid, Qt::Key_1); // opens the cell's editor with the key
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    QTest::keyClicks(editor, ".4");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the editor hands its text over after the key
    ASSERT_EQ(grid->Cell(2, 3), "1.4");
    Tab(form, true)->GroupSaveClick();
    const QString shown = Dialogs->ShownStartingWith("Area fractions must be between 0 and 1");
    ASSERT_FALSE(shown.isEmpty()) << Dialogs->Shown.join("\n").toStdString();
    EXPECT_TRUE(shown.contains("row 3 (node 8), column 2 (Area A)")) << shown.toStdString();
    EXPECT_EQ(grid->Cell(2, 3), "1.4");
    EXPECT_EQ(Tab(form, true)->CurrentKey(), "Areas") << "the group stays open for correction";
}

TEST_F(GroupTabs, PastedBlockFillsTheGrid)
{
    app::TMainForm& form = Form();
    TGroupGrid* grid = OpenOnTab(form, false, "Totpor");
    grid->SelectCell(1, 2);
    ASSERT_TRUE(grid->PasteBlock("0.41\t0.42\r\n0.43\t0.44\r\n"));
    EXPECT_EQ(grid->Cell(1, 2), "0.41");
    EXPECT_EQ(grid->Cell(2, 2), "0.42");
    EXPECT_EQ(grid->Cell(1, 3), "0.43");
    EXPECT_EQ(grid->Cell(0, 2), QString::number(form.DataMod.Node[1])) << "node numbers stay";

    // The same through the clipboard and Ctrl+V, with a block running past the grid.
    QApplication::clipboard()->setText("0.5\n0.6\n0.7\n0.8\n0.9\n0.1\n0.2\n0.3\n0.4\n0.45\n0.55\n");
    grid->SelectCell(3, 1);
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->Cell(3, 1), "0.5");
    EXPECT_EQ(grid->Cell(3, grid->RowCount() - 1), "0.4");
    EXPECT_EQ(grid->RowCount(), 1 + form.DataMod.NrOfIntPoly);

    // And through the Edit menu, whose paste goes to the control with the focus.
    QApplication::clipboard()->setText("0.33\t0.34\r\n");
    grid->SelectCell(1, 1);
    QApplication::setActiveWindow(&form);
    grid->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), grid);
    form.EditPaste_Action->trigger();
    EXPECT_EQ(grid->Cell(1, 1), "0.33");
    EXPECT_EQ(grid->Cell(2, 1), "0.34");
}

TEST_F(Screenshots, PolygonalAndSeasonalInputTabs)
{
    app::TMainForm& form = Form();
    OpenOnTab(form, false, "Agricult");
    SaveShot(&form, QStringLiteral("polygonal-input-agricult"));
    Tab(form, false)->GroupCancelClick();
    OpenOnTab(form, true, "Climate");
    SaveShot(&form, QStringLiteral("seasonal-input-climate"));
    Tab(form, true)->ColumnFillClick();
    SaveShot(Tab(form, true)->findChild<TColumnsForm*>(), QStringLiteral("column-fill"));
}

} // namespace

} // namespace varnelux::testing
