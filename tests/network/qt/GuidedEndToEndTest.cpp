// From nothing to a calculated data set in the window: the general input
// saved, the network built by guidance and accepted, the aquifer bottom
// levels typed into the "Overall" group, the other groups filled (here from
// the shipped example, whose network is the same grid), saved and run.
#include "data/GroupFiles.h"
#include "data/UInputData.h"
#include "input/NetworkConstruction.h"
#include "input/qt/GroupGrid.h"
#include "input/qt/GroupTab.h"
#include "input/qt/GroupTabsBinding.h"
#include "input/qt/NetworkSetup.h"
#include "input/qt/UGeneralInput.h"
#include "network/qt/UGuidedForm.h"
#include "network/qt/UNetworkForm.h"
#include "tests/network/qt/GuidedTyping.h"
#include "tests/ui/qt/WindowFixture.h"
#include "ui/StringGrid.h"

#include <QLineEdit>
#include <QRadioButton>

namespace varnelux::testing {

namespace {

namespace fs = std::filesystem;

// Position in `data` of the polygon at (x, y), or −1.
int PolygonAt(const TDataMod& data, double x, double y)
{
    for (size_t p = 0; p < data.Node.size(); ++p)
        if (data.X[p] == x && data.Y[p] == y)
            return static_cast<int>(p);
    return -1;
}

// The example's group files and side conductivities put onto the guided
// network, polygon by polygon at the same map position.
void TakeGroupsFromExample(TDataMod& guided, const fs::path& exampleFolder)
{
    TDataMod example;
    example.DataFolder = exampleFolder;
    example.StartFolder = exampleFolder;
    example.InputFileName = (exampleFolder / "example.inp").string();
    ASSERT_TRUE(ReadInputFile(example, false));
    std::vector<int> oldInternal, oldExternal; // the example's polygons named by guided node numbers
    for (size_t k = 0; k < static_cast<size_t>(example.TotNrOfPoly); ++k) {
        const int p = PolygonAt(guided, example.X[k], example.Y[k]);
        ASSERT_GE(p, 0);
        (static_cast<int>(k) < example.NrOfIntPoly ? oldInternal : oldExternal).push_back(guided.Node[p]);
    }
    for (int number : RowGroupFileNumbers)
        fs::copy_file(exampleFolder / TDataMod::GroupFileName(number),
                      guided.GroupFile(TDataMod::GroupFileName(number)), fs::copy_options::overwrite_existing);
    guided.KrfPresent = example.KrfPresent;
    guided.SeasonalStorEff = example.SeasonalStorEff;
    guided.PrevNrOfSeasons = example.NrOfSeasons;
    ASSERT_TRUE(RewriteGroupFilesByNode(guided, oldInternal, oldExternal));
    for (size_t p = 0; p < static_cast<size_t>(guided.NrOfIntPoly); ++p) {
        const size_t k = static_cast<size_t>(PolygonAt(example, guided.X[p], guided.Y[p]));
        for (size_t s = 0; s < static_cast<size_t>(guided.NrOfSides[p]); ++s) {
            const size_t n = static_cast<size_t>(guided.Neighbour[p][s] - 1);
            const int exampleNode = example.Node[static_cast<size_t>(PolygonAt(example, guided.X[n], guided.Y[n]))];
            for (size_t e = 0; e < static_cast<size_t>(example.NrOfSides[k]); ++e)
                if (example.Neighbour[k][e] == exampleNode) {
                    guided.Kaq[p][s] = example.Kaq[k][e];
                    guided.Ktop[p][s] = example.Ktop[k][e];
                }
        }
        guided.Dtop[p] = example.Dtop[k];
        guided.Kvert[p] = example.Kvert[k];
    }
    guided.LoadAquiferTypes();
    ASSERT_TRUE(guided.WriteRelationsFile(false));
}

class GuidedEndToEnd : public TWindowTest {};

TEST_F(GuidedEndToEnd, GuidedNetworkAcceptedCompletedSavedAndCalculated)
{
    app::TMainForm& form = Form();
    TDataMod& data = form.DataMod;
    ASSERT_TRUE(form.GeneralInput->SaveGeneralInput());
    TNetworkSetup* setup = TNetworkSetup::Of(form);
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->PolyNetwork_Panel->isVisibleTo(&form));

    // Guidance: the grid of the example picture; the review question answered No.
    setup->Guidance_RadioButton->setChecked(true);
    setup->MakeNetwork_ButtonClick();
    TGuidedForm& guided = GuidedFormOf(form);
    ASSERT_TRUE(guided.isVisible());
    EXPECT_FALSE(form.centralWidget()->isEnabled());
    TypeExampleUpToFirstX(guided);
    Dialogs->AnswerNo();
    guided.FirstXOKButtonClick();
    ASSERT_TRUE(form.State.GuidedBuilt);
    EXPECT_FALSE(guided.isVisible());
    EXPECT_TRUE(form.centralWidget()->isEnabled());
    EXPECT_EQ(data.TotNrOfPoly, 21);
    EXPECT_EQ(WorkingFiles(data.DataFolder), 21);

    // The "Overall" group is open: the bottom levels of the example typed in.
    TGroupTab* tab = TGroupTabsBinding::Of(form).Polygonal;
    ASSERT_EQ(tab->CurrentKey(), "Overall");
    const fs::path exampleFolder = Start() / "example";
    CopyExample(exampleFolder);
    TDataMod example;
    example.DataFolder = example.StartFolder = exampleFolder;
    example.InputFileName = (exampleFolder / "example.inp").string();
    ASSERT_TRUE(ReadInputFile(example, false));
    TGroupGrid* grid = tab->Grid();
    for (int row = 1; row < grid->RowCount(); ++row) {
        const size_t p = static_cast<size_t>(row - 1);
        const int k = PolygonAt(example, data.X[p], data.Y[p]);
        ASSERT_GE(k, 0);
        grid->SetCell(3, row, QString::number(example.BL[static_cast<size_t>(k)]));
    }
    tab->GroupSaveClick();
    EXPECT_NE(tab->CurrentKey(), "Overall") << Dialogs->Shown.join('\n').toStdString();
    if (tab->CurrentKey() != "None")
        tab->GroupCancelClick();
    TakeGroupsFromExample(data, exampleFolder);

    // Save all and calculate.
    const fs::path input = Start() / "runs" / "guided.inp";
    fs::create_directories(input.parent_path());
    Dialogs->ChooseFile(QString::fromStdString(input.string()));
    Dialogs->AnswerYes();
    ASSERT_TRUE(form.SaveAllCalculate(true)) << Dialogs->Shown.join('\n').toStdString();
    const fs::path output = fs::path(input).replace_extension(".out");
    EXPECT_TRUE(fs::exists(output)) << Dialogs->Shown.join('\n').toStdString();
    EXPECT_GT(fs::file_size(output), 10000u);
    EXPECT_FALSE(Dialogs->ShownStartingWith("The calculations are completed.").isEmpty());
    EXPECT_TRUE(Dialogs->AllAnswered());
}

} // namespace

} // namespace varnelux::testing
