// The network set-up panel of the polygonal tab driving a change of the
// network through the tab's grids: two polygons added to the example, a
// failed network check leading back to the "Overall" grid, abandonment.
#include "data/GroupFiles.h"
#include "input/qt/GroupGrid.h"
#include "input/qt/GroupTab.h"
#include "input/qt/GroupTabsBinding.h"
#include "input/qt/NetworkSetup.h"
#include "network/qt/UNetworkForm.h"
#include "tests/ui/qt/WindowFixture.h"
#include "ui/PageControl.h"

#include <QPushButton>

#include <map>

namespace varnelux::testing {

namespace {

namespace fs = std::filesystem;

// Opens the example and sets NrAdded to 2 before switching to the polygonal tab. It then takes
// that tab's network set-up and group tab, which every test here uses through Setup and Tab.
class NetworkSetupTab : public TWindowTest {
protected:
    void SetUp() override
    {
        TWindowTest::SetUp();
        Dialogs->ChooseFile(QString::fromStdString(CopyExample(Start() / "data").string()));
        Form().InputOpen_Execute();
        ASSERT_TRUE(Form().State.InputPresent);
        Form().DataMod.NrAdded = 2;
        Form().PageControl1->SetActivePage(Form().PolygonalInput_TabSheet);
        Setup = TNetworkSetup::Of(Form());
        Tab = TGroupTabsBinding::Of(Form()).Polygonal;
    }

    // Node 22 above and 23 left of external node 18, which becomes internal.
    void TypeOverall()
    {
        // The Overall grid holds 24 rows. Rows 22 and 23 receive the two added polygons.
        TGroupGrid* grid = Tab->Grid();
        ASSERT_EQ(grid->RowCount(), 24);
        grid->SetRow(22, {"22", "5", "7", "-1.5", "2"});
        grid->SetRow(23, {"23", "4", "6", "-1.5", "2"});
        // Node 18 is found by its number in column 0 rather than by a fixed row. Column 4 is set
        // to 1, the same value as in the two new rows.
        for (int row = 1; row < grid->RowCount(); ++row)
            if (grid->Cell(0, row) == "18")
                grid->SetCell(4, row, "1");
    }

    // Each of the ten listed polygons gets four neighbours, written from column 1. sides.at throws
    // if the Network grid lists a polygon missing from the map, so the grid must hold exactly
    // these ten. The default 6 is the intended fourth neighbour of polygon 7; a test passes 99 to
    // plant one that matches no polygon.
    void TypeRelations(int wrongNeighbourOf7 = 6)
    {
        const std::map<QString, QStringList> sides{
            {"7", {"13", "8", "1", QString::number(wrongNeighbourOf7)}}, {"8", {"14", "9", "2", "7"}},
            {"9", {"15", "10", "3", "8"}}, {"10", {"16", "11", "4", "9"}}, {"11", {"17", "12", "5", "10"}},
            {"14", {"18", "15", "8", "13"}}, {"15", {"19", "16", "9", "14"}}, {"16", {"20", "17", "10", "15"}},
            {"19", {"21", "20", "15", "18"}}, {"18", {"22", "19", "14", "23"}}};
        TGroupGrid* grid = Tab->Grid();
        ASSERT_EQ(grid->RowCount(), 10);
        for (int row = 0; row < grid->RowCount(); ++row)
            grid->SetRow(row, sides.at(grid->Cell(0, row)), 1);
    }

    TNetworkSetup* Setup = nullptr;
    TGroupTab* Tab = nullptr;
};

TEST_F(NetworkSetupTab, TwoPolygonsAddedThroughTheGrids)
{
    ASSERT_TRUE(Setup->PolyNetwork_Panel->isVisibleTo(&Form()));
    Setup->MakeNetwork_ButtonClick();
    EXPECT_EQ(Tab->CurrentKey(), "Overall");
    TypeOverall();
    Tab->GroupSaveClick();
    EXPECT_TRUE(Dialogs->WasShown("The overall data were checked and saved.  Please enter the nodal network relations"));
    EXPECT_EQ(Tab->CurrentKey(), "Network");

    // A neighbour that is no polygon: the check fails, back to "Overall".
    TypeRelations(99);
    Tab->GroupSaveClick();
    EXPECT_TRUE(Dialogs->WasShown("Restart checking first the overall data group"));
    EXPECT_EQ(Tab->CurrentKey(), "Overall");
    EXPECT_EQ(Form().DataMod.TotNrOfPoly, 21);
    EXPECT_EQ(Tab->Grid()->Cell(0, 22), "22"); // what was typed is shown again
    Tab->GroupSaveClick();
    ASSERT_EQ(Tab->CurrentKey(), "Network");
    TypeRelations();
    // After a valid second pass: the count becomes 23, NrAdded drops to 0, the construction is
    // cleared, the tab shows None, and the map window opens.
    Tab->GroupSaveClick();
    EXPECT_TRUE(Dialogs->WasShown("The polgygons were added.  Their properties must be entered in all other data groups"));
    EXPECT_EQ(Tab->CurrentKey(), "None");
    EXPECT_EQ(Form().DataMod.TotNrOfPoly, 23);
    EXPECT_EQ(Form().DataMod.NrAdded, 0);
    EXPECT_FALSE(Setup->Construction().has_value());
    EXPECT_TRUE(NetworkFormOf(Form()).isVisible());
    const std::string external = ReadFile(Form().DataMod.GroupFile("Name14"));
    // The first line of the Name14 group file is expected to split into 13 tokens after the
    // addition.
    EXPECT_EQ(SplitTokens(external.substr(0, external.find('\n'))).size(), 13u);
}

TEST_F(NetworkSetupTab, AbandoningPutsEverythingBack)
{
    const std::string name01 = ReadFile(Form().DataMod.GroupFile("Name01"));
    Setup->MakeNetwork_ButtonClick();
    TypeOverall();
    Tab->GroupSaveClick();
    ASSERT_EQ(Tab->CurrentKey(), "Network");
    // Saving the Overall group has already rewritten Name01, so the equality after cancelling
    // shows that abandoning restores the file.
    EXPECT_NE(ReadFile(Form().DataMod.GroupFile("Name01")), name01);
    // The Yes confirms the question that cancelling asks before the set-up is abandoned.
    Dialogs->AnswerYes();
    Tab->GroupCancelClick();
    EXPECT_TRUE(Dialogs->WasShown("The setup of the nodal network is abandoned"));
    EXPECT_EQ(ReadFile(Form().DataMod.GroupFile("Name01")), name01);
    EXPECT_EQ(Form().DataMod.TotNrOfPoly, 21);
    EXPECT_EQ(Form().DataMod.NrAdded, 0);
    EXPECT_TRUE(Dialogs->AllAnswered());
}

} // namespace

} // namespace varnelux::testing
