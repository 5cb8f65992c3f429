// The graphics tab: the graph of the selection, saved and opened as pictures,
// copied to the clipboard; and the colour maps of the selection, which the
// network-map window shows.
#include "output/qt/UGraphicsTab.h"

#include "data/TextFile.h"
#include "network/qt/UNetworkForm.h"
#include "output/ColourMap.h"
#include "output/qt/GraphDrawing.h"
#include "output/qt/OutputTabs.h"
#include "output/qt/USelectClassesForm.h"
#include "output/qt/USelectColumnForm.h"
#include "output/qt/USelectPolyForm.h"
#include "ui/PageControl.h"
#include "ui/Picture.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace varnelux {

// The TOutputTabs object is looked up among the main window's children, so BuildOutputTab must
// have run first; if none is found, the sheet is left without content.
void BuildGraphicsTab(const ui::TMainWindowContext& main, QWidget* sheet)
{
    if (TOutputTabs* tabs = OutputTabsOf(*main.Window))
        tabs->BuildGraphics(sheet);
}

void TOutputTabs::BuildGraphics(QWidget* sheet)
{
    Graphics_TabSheet = sheet;
    auto* layout = new QVBoxLayout(sheet);
    Graphics_Image = new ui::TImageBox(sheet);
    Graphics_Image->setObjectName(QStringLiteral("Graphics_Image"));
    // The image box may shrink to half the drawn graph size in each direction.
    Graphics_Image->setMinimumSize(GraphWidth / 2, GraphHeight / 2);
    layout->addWidget(Graphics_Image, 1);
    // The label takes the image's place while nothing is shown; GraphicsShown switches between the
    // two.
    NoGraph_Label = new QLabel(QStringLiteral("No graph has been requested. Select data on the output tab and use "
                                              "\"See graph\", or open a group file or a picture."),
                               sheet);
    NoGraph_Label->setAlignment(Qt::AlignCenter);
    layout->addWidget(NoGraph_Label, 1);

    GraphButtons_Panel = new QWidget(sheet);
    auto* buttons = new QGridLayout(GraphButtons_Panel);
    Select_Button = NamedButton(GraphButtons_Panel, "Select_Button", QStringLiteral("Use a selection"));
    GraphColorMapButton = NamedButton(GraphButtons_Panel, "ColorMapButton", QStringLiteral("See map"));
    BackToInputButton = NamedButton(GraphButtons_Panel, "BackToInputButton", QStringLiteral("Go to input"));
    GraphShowSymbols_Button = NamedButton(GraphButtons_Panel, "GraphShowSymbols_Button", QStringLiteral("Symbols"));
    SaveGraph_Button = NamedButton(GraphButtons_Panel, "SaveGraph_Button", QStringLiteral("Save graph"));
    CopyGraph_Button = NamedButton(GraphButtons_Panel, "CopyGraph_Button", QStringLiteral("Copy graph"));
    GraphOpenOutput_Button = NamedButton(GraphButtons_Panel, "GraphOpenOutput_Button", QStringLiteral("Open output"));
    GraphOpenGroup_Button = NamedButton(GraphButtons_Panel, "GraphOpenGroup_Button", QStringLiteral("Open group"));
    OpenGraph_Button = NamedButton(GraphButtons_Panel, "OpenGraph_Button", QStringLiteral("Open graph "));
    // After the loop, column is 9, the number of buttons, so the hint below spans the whole button
    // row.
    int column = 0;
    for (QPushButton* b : {Select_Button, GraphColorMapButton, BackToInputButton, GraphShowSymbols_Button,
                           SaveGraph_Button, CopyGraph_Button, GraphOpenOutput_Button, GraphOpenGroup_Button,
                           OpenGraph_Button})
        buttons->addWidget(b, 0, column++);
    SelectMemo = new QLabel(QStringLiteral("If the graph is unclear due to  the large\nnumberof polygons, use a selection of\n"
                                           "polygons for more clarity."),
                            GraphButtons_Panel);
    // The hint sits in row 1 under all the buttons; GraphicsShown decides whether it is visible.
    buttons->addWidget(SelectMemo, 1, 0, 1, column);
    layout->addWidget(GraphButtons_Panel);

    connect(Select_Button, &QPushButton::clicked, this, [this] { Select_ButtonClick(); });
    connect(GraphColorMapButton, &QPushButton::clicked, this, [this] { ColorMapButtonClick(); });
    connect(BackToInputButton, &QPushButton::clicked, this, [this] { Main.ReturnToInput(); });
    connect(GraphShowSymbols_Button, &QPushButton::clicked, this,
            [this] { Main.ShowSymbols(ui::TSymbolList::Output); });
    connect(SaveGraph_Button, &QPushButton::clicked, this, [this] { GraphSave(); });
    connect(CopyGraph_Button, &QPushButton::clicked, this, [this] { CopyGraph(); });
    connect(GraphOpenOutput_Button, &QPushButton::clicked, this, [this] { OutputOpen(); });
    connect(GraphOpenGroup_Button, &QPushButton::clicked, this, [this] { GroupOpen(); });
    connect(OpenGraph_Button, &QPushButton::clicked, this, [this] { GraphOpen(); });
    // The menu actions call the same handlers as the Open graph and Save graph buttons, so both
    // paths behave alike.
    connect(Main.GraphOpen_Action, &QAction::triggered, this, [this] { GraphOpen(); });
    connect(Main.GraphSave_Action, &QAction::triggered, this, [this] { GraphSave(); });
    Main.GraphOpen_Action->setEnabled(true);
    Main.GraphSave_Action->setEnabled(true);
    // "See a cross-section" of the network map: the polygons of the season
    // selected here, in an order of the user's choice.
    NetworkFormOf(*Main.Window).OnSection = [this] {
        // A cross-section needs per-season values from an opened output file, because
        // Select_ButtonClick lists the polygons of File; values read back from a group file while
        // no output file is open are refused here.
        if (!OutputPresent || !Values || !Values->PerSeasonData) {
            Message(QStringLiteral("A cross-section shows polygonal data of one season: select them on the "
                                   "output tab first."));
            return;
        }
        Select_ButtonClick();
    };
    // Sets the first visibility of the image, the label and the buttons.
    GraphicsShown();
}

void TOutputTabs::GraphicsShown()
{
    Main.SetStatus(QStringLiteral("Graphics presentations of output data can be seen and saved. Use \"Open output\" to "
                                  "open a new output file and make graphs."));
    // There is something to show when a graph was requested or a picture is held, for instance one
    // opened by GraphOpen without any output data.
    const bool shown = GraphRequested || !picture_.isNull();
    Graphics_Image->setVisible(shown);
    GraphButtons_Panel->setVisible(true);
    // These four buttons first follow shown; the lines below then narrow three of them further.
    for (QPushButton* b : {Select_Button, GraphColorMapButton, SaveGraph_Button, CopyGraph_Button})
        b->setVisible(shown);
    NoGraph_Label->setVisible(!shown);
    // Example: 15 polygon rows give no selection button; 50 rows give the button but no hint; 150
    // rows give both, since the hint needs more than 100 rows.
    const bool manyPolygons = Values && Values->PerSeasonData && Values->OutputRowCount > 20;
    Select_Button->setVisible(shown && manyPolygons && OutputPresent);
    SelectMemo->setVisible(shown && Values && Values->PerSeasonData && Values->OutputRowCount > 100);
    // The colour map needs per-season values and an opened output file, because it rereads the
    // season from File.
    GraphColorMapButton->setVisible(shown && Values && Values->PerSeasonData && OutputPresent);
}

void TOutputTabs::SeeGraph_ButtonClick()
{
    // Without selected values this button does nothing.
    if (!Values)
        return;
    // A new full graph starts with fresh class limits and no polygon selection, so it covers every
    // polygon of the values.
    ResetClassWindow();
    SelectedPolygons.clear();
    Values->NegateDepths(true);
    // Set before drawing, so GraphicsShown shows the image; DrawGraph clears it again if the graph
    // cannot be made.
    GraphRequested = true;
    DrawGraph();
    Main.PageControl1->SetActivePage(Graphics_TabSheet);
}

void TOutputTabs::DrawGraph()
{
    // Copies, not references, so the redraw function kept below still draws this graph after
    // Values or Table are replaced.
    const TGroupTitles titles = Table.Titles;
    const TOutputValues values = *Values;
    std::string problem;
    const QImage image = GraphImage(values, titles, &problem);
    // On failure, the request and the picture are both dropped, so GraphicsShown hides the image
    // and shows the no-graph label; GraphImage puts its reason in problem.
    if (image.isNull()) {
        GraphRequested = false;
        picture_ = QImage();
        Graphics_Image->SetPicture(QImage());
        Message(QString::fromStdString(problem));
        GraphicsShown();
        return;
    }
    const TGraphPlan plan = PlanGraph(values);
    // Kept for GraphSave, which hands it to SaveGraphPicture beside the raster picture; it
    // captures values, titles and plan by value.
    drawAgain_ = [values, titles, plan](QPainter& painter) { varnelux::DrawGraph(painter, values, plan, titles); };
    ShowPicture(image);
}

void TOutputTabs::ShowPicture(const QImage& picture)
{
    // picture_ is what saving and copying use, and its being non-null also counts as shown in
    // GraphicsShown.
    picture_ = picture;
    Graphics_Image->SetPicture(picture);
    GraphicsShown();
}

void TOutputTabs::Select_ButtonClick()
{
    // Offers every node of the open output file for selection.
    SelectPolyForm->ShowFor(File.Nodes());
}

void TOutputTabs::ShowSelectionGraph(const std::vector<int>& nodes)
{
    try {
        // Rereads only the chosen nodes for the current category, year and season. If the read
        // throws, Values and SelectedPolygons stay as they were.
        Values = ReadSelectedPolygons(File, Category, SelectedYear, SelectedSeason, nodes);
    } catch (const TFileError& error) {
        Message(QString::fromStdString(error.what()));
        return;
    }
    // The selection is recorded only after a successful read.
    SelectedPolygons = nodes;
    GraphRequested = true;
    DrawGraph();
    Main.PageControl1->SetActivePage(Graphics_TabSheet);
}

// ---- Colour maps ----------------------------------------------------------------------------

void TOutputTabs::ColorMapButtonClick()
{
    // Does nothing silently unless per-season values are selected.
    if (!Values || !Values->PerSeasonData)
        return;
    if (!Network) {
        Message(QStringLiteral("The colour map needs the network of the input file beside the output file, "
                               "which could not be read."));
        return;
    }
    // Hides the classes window so that a window left over from an earlier map is not confused with
    // this one.
    SelectClassesForm->hide();
    // When the category needs a column and none has been chosen (ChosenQuantity is -1 after
    // ResetClassWindow), the column window is shown instead and the map waits for that choice.
    if (NeedsColumnChoice(Category) && ChosenQuantity < 0) {
        SelectColumnForm->ShowFor(Category);
        return;
    }
    // The values of the whole season, also after a graph of a selection.
    try {
        // Side effect: Values now holds the whole season, also when it held only a polygon
        // selection before.
        Values = ReadSeasonData(File, Category, SelectedYear, SelectedSeason);
    } catch (const TFileError& error) {
        Message(QString::fromStdString(error.what()));
        return;
    }
    const int k = MappedQuantity(Category, ChosenQuantity);
    // The map function captures copies of the network and the values, so each later set of limits
    // is drawn from the data as they were at this click.
    AskClassLimits(ColourMapRange(*Values, k),
                   [network = *Network, values = *Values, k](const TClassLimits& limits) {
                       return OutputColourMap(network, values, k, limits, true);
                   },
                   QString::fromStdString(OutputFileName.parent_path().string()));
}

void TOutputTabs::AskClassLimits(const TMapRange& range, std::function<TNetworkPicture(const TClassLimits&)> map,
                                 const QString& folder)
{
    // Stored for DrawColourMap, which calls it again with whatever limits the classes window
    // leaves in Limits.
    colourMap_ = std::move(map);
    mapFolder_ = folder;
    // Every colour map starts in automatic mode: AutomaticLimitCount limits computed from the map
    // range are copied to the front of Limits.Limits, which must hold at least that many.
    Limits.Mode = TLimitMode::Automatic;
    Limits.NrOfLimits = AutomaticLimitCount;
    const auto automatic = AutomaticLimits(range.Low, range.High);
    std::copy(automatic.begin(), automatic.end(), Limits.Limits.begin());
    SelectClassesForm->ShowAutomatic(Limits);
}

void TOutputTabs::DrawColourMap()
{
    // Nothing is drawn until AskClassLimits has stored a map function.
    if (colourMap_)
        NetworkFormOf(*Main.Window).ShowPicture(colourMap_(Limits), mapFolder_);
}

// ---- Pictures ---------------------------------------------------------------------------------

void TOutputTabs::GraphSave()
{
    // picture_ is null when neither a graph nor an opened picture is held.
    if (picture_.isNull()) {
        Message(QStringLiteral("There is no graph to save."));
        return;
    }
    ui::TFileDialogSpec spec = Main.DialogSpec(ui::TDialogKind::GraphSave);
    spec.Filter = QStringLiteral("Image files (*.bmp);;PNG pictures (*.png);;SVG drawings (*.svg)");
    const QString chosen = ui::Dialogs().SaveFileName(spec);
    if (chosen.isEmpty()) {
        Message(QStringLiteral("The graph was not saved"));
        return;
    }
    // With the error_code form, exists returns false on error instead of throwing, so an
    // unreadable path gets no overwrite question.
    std::error_code ec;
    if (std::filesystem::exists(chosen.toStdString(), ec) &&
        !ui::Dialogs().AskYesNo(QStringLiteral("The graph file already exists, overwrite?")))
        return;
    // drawAgain_ is null for an opened picture and set for a drawn graph.
    if (!SaveGraphPicture(picture_, chosen, drawAgain_)) {
        Message("The graph could not be saved in " + chosen);
        return;
    }
    Message("The graph was saved in  " + chosen);
}

void TOutputTabs::GraphOpen()
{
    ui::TFileDialogSpec spec = Main.DialogSpec(ui::TDialogKind::GraphOpen);
    // Only BMP and PNG can be opened, although saving also offers SVG.
    spec.Filter = QStringLiteral("Image files (*.bmp *.png)");
    const QString chosen = ui::Dialogs().OpenFileName(spec);
    if (chosen.isEmpty()) {
        Message(QStringLiteral("No image file was selected"));
        return;
    }
    std::error_code ec;
    // False for a missing file, a folder, or a path that cannot be checked.
    if (!std::filesystem::is_regular_file(chosen.toStdString(), ec)) {
        Message(QStringLiteral("File does not exist, please select another one,"));
        return;
    }
    QString error;
    const QImage picture = ui::LoadPicture(chosen, &error);
    if (picture.isNull()) {
        Message(error);
        return;
    }
    // An opened picture has no drawing behind it, so the redraw function of an earlier graph must
    // not be saved with it.
    drawAgain_ = nullptr;
    ShowPicture(picture);
    Main.PageControl1->SetActivePage(Graphics_TabSheet);
}

void TOutputTabs::CopyGraph()
{
    // Copying does nothing when there is no picture.
    if (!picture_.isNull())
        QApplication::clipboard()->setImage(picture_);
}

} // namespace varnelux
