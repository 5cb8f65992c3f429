// The network map window (save by extension, overwrite, cancel, open) and the
// guided network window (panels, refusals, review, acceptance), offscreen
// with scripted boxes; and pictures of both for people to look at.
#include "network/qt/UGuidedForm.h"
#include "tests/network/qt/GuidedTyping.h"
#include "network/qt/UNetworkForm.h"
#include "tests/ui/qt/Screenshots.h"
#include "ui/Picture.h"
#include "ui/PageControl.h"
#include "ui/StringGrid.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace varnelux::testing {

namespace {

namespace fs = std::filesystem;

class NetworkWindows : public TWindowTest {
protected:
    void OpenExample()
    {
        Dialogs->ChooseFile(QString::fromStdString(CopyExample(Start() / "data").string()));
        Form().InputOpen_Execute();
        ASSERT_TRUE(Form().State.InputPresent);
    }
};

// Saves the map three times, once for each extension, and checks that each file is written. It
// then checks that an existing file survives a No answer, that a cancelled dialog saves nothing,
// that a missing folder gives a failure message, and that reopening a saved file replaces the
// network picture with the file's image.
TEST_F(NetworkWindows, MapIsSavedByExtensionAndOpenedAgain)
{
    OpenExample();
    ShowNetworkMapWindow(Form().Context());
    TNetworkForm& map = NetworkFormOf(Form());
    ASSERT_TRUE(map.Picture().has_value());
    // The window's image is expected to be 689 by 530 pixels, and the saved BMP below must read
    // back at the same size.
    EXPECT_EQ(map.Image().size(), QSize(689, 530));
    EXPECT_FALSE(map.SectionButton->isVisibleTo(&map)); // 9 internal polygons

    const fs::path folder = Start() / "pictures";
    fs::create_directories(folder);
    // The file dialog picks the format by extension. The success text has two blanks before the
    // path. A size above 1000 bytes is a rough check that picture data, not just a header, reached
    // the disk.
    for (const char* name : {"map.bmp", "map.png", "map.svg"}) {
        const QString file = QString::fromStdString((folder / name).string());
        Dialogs->ChooseFile(file);
        map.SaveNetw_ButtonClick();
        EXPECT_TRUE(Dialogs->WasShown("The network map was saved in  " + file)) << name;
        EXPECT_GT(QFile(file).size(), 1000) << name;
    }
    QString error;
    EXPECT_EQ(ui::LoadPicture(QString::fromStdString((folder / "map.bmp").string()), &error).size(), QSize(689, 530));
    EXPECT_TRUE(ReadFile(folder / "map.svg").find("<svg") != std::string::npos);

    // An existing file is kept on No; a cancelled dialog says nothing was saved.
    const QString png = QString::fromStdString((folder / "map.png").string());
    // The PNG bytes are kept before the overwrite attempt, so that unchanged bytes afterwards show
    // the No answer stopped the write.
    const std::string before = ReadFile(folder / "map.png");
    // Toggling node numbers off makes the current picture differ from the saved PNG, so any
    // overwrite would change the file's bytes.
    map.Nodes_ButtonClick();
    EXPECT_EQ(map.Nodes_Button->text(), "Show node numbers");
    Dialogs->ChooseFile(png);
    Dialogs->AnswerNo();
    map.SaveNetw_ButtonClick();
    EXPECT_EQ(ReadFile(folder / "map.png"), before);
    // An empty file name from the scripted dialog stands for a cancelled dialog.
    Dialogs->ChooseFile("");
    map.SaveNetw_ButtonClick();
    EXPECT_TRUE(Dialogs->WasShown("The network map was not saved"));
    // A folder that does not exist: the failure is told, no success.
    const QString nowhere = QString::fromStdString((folder / "missing" / "map.bmp").string());
    Dialogs->ChooseFile(nowhere);
    map.SaveNetw_ButtonClick();
    EXPECT_FALSE(Dialogs->WasShown("The network map was saved in  " + nowhere));
    // Only the start of the failure message is compared, because the text that follows the path is
    // not fixed by this test.
    EXPECT_FALSE(Dialogs->ShownStartingWith("The network map could not be saved in  " + nowhere).isEmpty());

    // Opening a saved picture shows it.
    Dialogs->ChooseFile(png);
    map.OpenNetw_ButtonClick();
    // A picture opened from a file is no network picture, so Picture() is empty while Image()
    // holds the loaded pixels.
    EXPECT_FALSE(map.Picture().has_value());
    EXPECT_EQ(map.Image().size(), QSize(689, 530));
    // AllAnswered fails if any scripted answer, such as the No above, was never consumed by a
    // dialog.
    EXPECT_TRUE(Dialogs->AllAnswered());
}

TEST_F(NetworkWindows, FailedNetworkCheckKeepsThePreviousPicture)
{
    OpenExample();
    ShowNetworkMapWindow(Form().Context());
    TNetworkForm& map = NetworkFormOf(Form());
    const QImage before = map.Image();
    TDataMod& data = Form().DataMod;
    // The first neighbour of the first polygon is set to 99, a number that matches no polygon.
    // ShowNetwork must then return false, warn, and leave the earlier image in place.
    data.Neighbour[0][0] = 99; // a neighbour that is no polygon
    EXPECT_FALSE(map.ShowNetwork(data));
    EXPECT_TRUE(Dialogs->WasShown("Due to network errors the map may look distorted. Depending on the degree of "
                                  "distortion, the program may not function well."));
    EXPECT_EQ(map.Image(), before);
}

// Walks the guided panels in order. A row count of 2 is refused and keeps the first panel. A row
// whose nodes run past the last column is refused and keeps the first-X panel. A Yes after the
// last panel gives a review: the map is shown, but no data or files change.
TEST_F(NetworkWindows, GuidedPanelsRefuseBadEntriesAndReviewWritesNothing)
{
    TGuidedForm& guided = GuidedFormOf(Form());
    StartGuidedNetwork(Form().Context());
    EXPECT_EQ(guided.VisiblePanel(), guided.Cols_Rows_Panel);
    guided.NrOfRowsEdit->setText("2");
    guided.NrOfColsEdit->setText("7");
    // With 2 rows and 7 columns the count check fails, so the visible panel must stay the rows and
    // columns panel.
    guided.Rows_Cols_OK_ButtonClick();
    EXPECT_TRUE(Dialogs->WasShown("The number of grid lines must be at least 3"));
    EXPECT_EQ(guided.VisiblePanel(), guided.Cols_Rows_Panel);

    // TypeExampleUpToFirstX fills all earlier panels with the example's entries. The first-X grid
    // then has 6 rows.
    TypeExampleUpToFirstX(guided);
    EXPECT_EQ(guided.VisiblePanel(), guided.FirstXPanel);
    EXPECT_EQ(guided.FirstXStringGrid->RowCount(), 6);
    // Back then OK goes to the X panel and returns, checking that the first-X panel is reached
    // again without retyping.
    guided.BackButtonClick();
    EXPECT_EQ(guided.VisiblePanel(), guided.XcoordPanel);
    guided.XcoordOKButtonClick();
    // A row whose nodes would run past the last column is refused.
    guided.FirstXStringGrid->SetCell(1, 2, "3");
    guided.FirstXOKButtonClick();
    EXPECT_FALSE(Dialogs->ShownStartingWith("The nodes of row 2 run past the last column").isEmpty());
    EXPECT_EQ(guided.VisiblePanel(), guided.FirstXPanel);
    guided.FirstXStringGrid->SetCell(1, 2, "1");

    // Review: the map was shown, nothing is written, the first panel again.
    const int total = Form().DataMod.TotNrOfPoly;
    // The Yes answers the question asked after the last panel. The expectations below are those of
    // a review: the 9 internal and 12 external polygons are reported, the map window opens,
    // TotNrOfPoly is unchanged and no working files appear.
    Dialogs->AnswerYes();
    guided.FirstXOKButtonClick();
    EXPECT_TRUE(Dialogs->WasShown("Varnelux has identified 9 internal polygons and 12 external polygons."));
    EXPECT_TRUE(NetworkFormOf(Form()).isVisible());
    EXPECT_EQ(guided.VisiblePanel(), guided.Cols_Rows_Panel);
    EXPECT_EQ(Form().DataMod.TotNrOfPoly, total);
    EXPECT_EQ(WorkingFiles(Form().DataMod.DataFolder), 0);
    // Back on the first panel should emit BackToSetUp, hide the window and re-enable the main
    // form's central widget.
    EXPECT_EQ(guided.NrOfRowsEdit->text(), "5"); // entries kept for a second pass

    // "Back" on the first panel leaves the window for the set-up panel.
    bool backToSetUp = false;
    QObject::connect(&guided, &TGuidedForm::BackToSetUp, [&] { backToSetUp = true; });
    guided.BackButtonClick();
    EXPECT_TRUE(backToSetUp);
    EXPECT_FALSE(guided.isVisible());
    EXPECT_TRUE(Form().centralWidget()->isEnabled());
    EXPECT_TRUE(Dialogs->AllAnswered());
}

// The bottom row has two nodes at columns 4 and 5, and the two rows above fill columns 1 to 3. The
// test expects this layout to give no internal polygon, so it is refused, the first panel returns,
// and GuidedBuilt stays false.
TEST_F(NetworkWindows, GuidedNetworkWithoutInternalPolygonsGoesBackToTheFirstPanel)
{
    TGuidedForm& guided = GuidedFormOf(Form());
    StartGuidedNetwork(Form().Context());
    guided.NrOfRowsEdit->setText("3");
    guided.NrOfColsEdit->setText("5");
    guided.Rows_Cols_OK_ButtonClick();
    Fill(guided.NrOfNodesStringGrid, {"2", "3", "3"});
    guided.NrOfNodesOKButtonClick();
    Fill(guided.YcoordStringGrid, {"1", "2", "3"});
    guided.YcoordOKButtonClick();
    Fill(guided.XcoordStringGrid, {"1", "2", "3", "4", "5"});
    guided.XcoordOKButtonClick();
    Fill(guided.FirstXStringGrid, {"4", "1", "1"});
    guided.FirstXOKButtonClick();
    EXPECT_TRUE(Dialogs->WasShown(NoInternalPolygonsMessage));
    EXPECT_EQ(guided.VisiblePanel(), guided.Cols_Rows_Panel);
    EXPECT_FALSE(Form().State.GuidedBuilt);
    EXPECT_EQ(WorkingFiles(Form().DataMod.DataFolder), 0);

    // Closing the window abandons the construction: a restart of the data set.
    guided.close();
    EXPECT_TRUE(Dialogs->WasShown("Guided network data were not saved. Please try again."));
    EXPECT_FALSE(guided.isVisible());
    EXPECT_TRUE(Form().centralWidget()->isEnabled());
    EXPECT_EQ(Form().PageControl1->ActivePage(), Form().GeneralInput_TabSheet);
}

// Produces images for people to look at, not assertions. Each Back click steps one panel back, so
// the shots run from panel 5 down to panel 2, as their file names number them.
TEST_F(Screenshots, NetworkMapAndGuidedPanels)
{
    app::TMainForm& form = Form();
    ShowNetworkMapWindow(form.Context());
    TNetworkForm& map = NetworkFormOf(form);
    ASSERT_TRUE(map.Picture().has_value());
    SaveShot(&map, QStringLiteral("network-map"));
    map.hide();

    TGuidedForm& guided = GuidedFormOf(form);
    StartGuidedNetwork(form.Context());
    guided.NrOfRowsEdit->setText("5");
    guided.NrOfColsEdit->setText("7");
    SaveShot(&guided, QStringLiteral("guided-1-rows-columns"));
    TypeExampleUpToFirstX(guided);
    SaveShot(&guided, QStringLiteral("guided-5-first-x"));
    guided.BackButtonClick();
    SaveShot(&guided, QStringLiteral("guided-4-x"));
    guided.BackButtonClick();
    SaveShot(&guided, QStringLiteral("guided-3-y"));
    guided.BackButtonClick();
    SaveShot(&guided, QStringLiteral("guided-2-nodes"));
    guided.hide();
    // The guided window is only hidden here, not left through Back or close, so the central widget
    // is enabled by hand before the main form's own shot.
    form.centralWidget()->setEnabled(true);

    // The set-up panel on the polygonal tab, as when polygons are to be added.
    form.DataMod.NrAdded = 2;
    form.PageControl1->SetActivePage(form.PolygonalInput_TabSheet);
    SaveShot(&form, QStringLiteral("polygonal-network-setup"));
}

} // namespace

} // namespace varnelux::testing
