// The output tab: the output file as text, the chain of selection panels
// (category, type, year and season or polygon), the group tables and group
// files.
#include "output/qt/UOutputTab.h"

#include "network/qt/UNetworkForm.h"
#include "data/NumText.h"
#include "data/OutputCompanions.h"
#include "data/TextFile.h"
#include "output/ColourMap.h"
#include "output/GroupFile.h"
#include "output/qt/LinesView.h"
#include "output/qt/OutputTabs.h"
#include "output/qt/UExportForm.h"
#include "output/qt/USelectClassesForm.h"
#include "output/qt/USelectColumnForm.h"
#include "output/qt/USelectPolyForm.h"
#include "ui/Memo.h"
#include "ui/PageControl.h"
#include "ui/RadioGroup.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace varnelux {

namespace {

// Converts the std::string texts of the data layer, such as TFileError messages, for Qt widgets.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Each selection panel starts hidden, and ShowPanels shows at most one of them. The row helper
// below casts panel->layout() to QVBoxLayout, which holds only because the layout is created here.
QWidget* Panel(QWidget* parent, const char* name)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    panel->hide();
    return panel;
}

const char* const NoOutputStatus =
    "The output file can be inspected. Use \"Open output\" to inspect any other output file or to see examples in any folder.";
const char* const OutputStatus =
    " Use \"Select data for graphs\" for the graphics menu, or use \"Open output\" to retrieve an other output file.";

} // namespace

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// Returns the first TOutputTabs among the main window's children, or null before BuildOutputTab
// has run.
TOutputTabs* OutputTabsOf(QObject& mainWindow) { return mainWindow.findChild<TOutputTabs*>(); }

void BuildOutputTab(const ui::TMainWindowContext& main, QWidget* sheet)
{
    // No pointer is kept here: the object is parented to the main window, which owns and deletes
    // it.
    new TOutputTabs(main, sheet);
}

TOutputTabs::TOutputTabs(const ui::TMainWindowContext& main, QWidget* outputSheet) : QObject(main.Window), Main(main)
{
    setObjectName(QStringLiteral("OutputTabs"));
    // BuildOutput runs before the four forms exist. That is why SetOutputPresent and
    // ResetClassWindow check ExportForm and SelectClassesForm for null.
    BuildOutput(outputSheet);
    SelectPolyForm = new TSelectPolyForm(*this, main.Window);
    SelectColumnForm = new TSelectColumnForm(*this, main.Window);
    SelectClassesForm = new TSelectClassesForm(*this, main.Window);
    ExportForm = new TExportForm(*this, main.Window);
    connect(main.Signals, &ui::TMainWindowSignals::RunEnded, this, &TOutputTabs::OnRunEnded);
    // Going back to input drops the output state: the text, the values and the graph request.
    connect(main.Signals, &ui::TMainWindowSignals::ReturnedToInput, this, [this] {
        SetOutputPresent(false);
        Output_Memo->Clear();
        Values.reset();
        GraphRequested = false;
    });
    connect(main.Signals, &ui::TMainWindowSignals::GeneralInputShown, this, [this] { ResetClassWindow(); });
    // The mapping help window stays open on the output and graphics tabs and is hidden on every
    // other tab.
    connect(main.Signals, &ui::TMainWindowSignals::SheetShown, this, [this](QWidget* sheet) {
        if (sheet == Graphics_TabSheet)
            GraphicsShown();
        else if (Main.MappingForm && sheet != Output_TabSheet)
            Main.MappingForm->hide();
        if (sheet == Output_TabSheet)
            Main.SetStatus(QLatin1String(OutputPresent ? OutputStatus : NoOutputStatus));
    });
    connect(main.OutputOpen_Action, &QAction::triggered, this, [this] { OutputOpen(); });
    connect(main.GroupOpen_Action, &QAction::triggered, this, [this] { GroupOpen(); });
    connect(main.GroupSave_Action, &QAction::triggered, this, [this] { GroupSave(); });
    main.OutputOpen_Action->setEnabled(true);
    main.GroupOpen_Action->setEnabled(true);
}

void TOutputTabs::BuildOutput(QWidget* sheet)
{
    Output_TabSheet = sheet;
    auto* layout = new QHBoxLayout(sheet);
    auto* left = new QVBoxLayout;
    layout->addLayout(left, 0);

    OutputOpenFile_Button = NamedButton(sheet, "OutputOpenFile_Button", QStringLiteral("Open output"));
    OutputSelection_Button = NamedButton(sheet, "OutputSelection_Button", QStringLiteral("Select data for graphs"));
    OutputGroupOpen_Button = NamedButton(sheet, "OutputGroupOpen_Button", QStringLiteral("Open Group"));
    for (QPushButton* b : {OutputOpenFile_Button, OutputSelection_Button, OutputGroupOpen_Button})
        left->addWidget(b);

    // Category panel.
    MainSelection_Panel = Panel(sheet, "MainSelection_Panel");
    QStringList captions;
    for (const TCategoryInfo& info : OutputCategories())
        captions << Q(std::string(info.Caption));
    Output_RadioGroup = new ui::TRadioGroup(QStringLiteral(" Output categories "), captions, MainSelection_Panel);
    Output_RadioGroup->setObjectName(QStringLiteral("Output_RadioGroup"));
    // The first category is preselected, so Go always has a category.
    Output_RadioGroup->SetItemIndex(0);
    MainSelection_Button = NamedButton(MainSelection_Panel, "MainSelection_Button", QStringLiteral("Go"));
    MainSelection_Panel->layout()->addWidget(Output_RadioGroup);
    MainSelection_Panel->layout()->addWidget(MainSelection_Button);
    left->addWidget(MainSelection_Panel);

    // Type panel.
    TypeSelection_Panel = Panel(sheet, "TypeSelection_Panel");
    Poly_RadioButton = new QRadioButton(QStringLiteral("Polygonal data per season"), TypeSelection_Panel);
    Poly_RadioButton->setObjectName(QStringLiteral("Poly_RadioButton"));
    Time_RadioButton = new QRadioButton(QStringLiteral("Time data per polygon"), TypeSelection_Panel);
    Time_RadioButton->setObjectName(QStringLiteral("Time_RadioButton"));
    // The two radio buttons share a parent, which makes them exclusive; time data is the default.
    Time_RadioButton->setChecked(true);
    TypeSelection_Button = NamedButton(TypeSelection_Panel, "TypeSelection_Button", QStringLiteral("Go"));
    for (QWidget* w : std::initializer_list<QWidget*>{Poly_RadioButton, Time_RadioButton, TypeSelection_Button})
        TypeSelection_Panel->layout()->addWidget(w);
    left->addWidget(TypeSelection_Panel);

    // Year and season panel.
    TimeSelection_Panel = Panel(sheet, "TimeSelection_Panel");
    // Adds one line: caption, a narrow edit and an empty range label, which
    // TypeSelection_ButtonClick fills.
    auto row = [](QWidget* panel, const QString& caption, QLineEdit*& edit, QLabel*& range, const char* name,
                  const QString& initial) {
        auto* line = new QHBoxLayout;
        line->addWidget(new QLabel(caption, panel));
        edit = new QLineEdit(initial, panel);
        edit->setObjectName(QLatin1String(name));
        edit->setMaximumWidth(60);
        line->addWidget(edit);
        range = new QLabel(panel);
        line->addWidget(range);
        static_cast<QVBoxLayout*>(panel->layout())->addLayout(line);
    };
    row(TimeSelection_Panel, QStringLiteral("Year"), YearNr_Edit, YearRange_Label, "YearNr_Edit", QStringLiteral(" 0"));
    row(TimeSelection_Panel, QStringLiteral("Season"), SeasNr_Edit, SeasonRange_Label, "SeasNr_Edit", QStringLiteral(" 1"));
    TimeSelection_Button = NamedButton(TimeSelection_Panel, "TimeSelection_Button", QStringLiteral("Go"));
    TimeSelection_Panel->layout()->addWidget(TimeSelection_Button);
    left->addWidget(TimeSelection_Panel);

    // Polygon panel.
    PolyNumber_Panel = Panel(sheet, "PolyNumber_Panel");
    row(PolyNumber_Panel, QStringLiteral("Polygon"), PolyNr_Edit, PolyRange_Label, "PolyNr_Edit", QStringLiteral(" 1"));
    PolyNumber_Button = NamedButton(PolyNumber_Panel, "PolyNumber_Button", QStringLiteral("Go"));
    PolyNumber_Panel->layout()->addWidget(PolyNumber_Button);
    left->addWidget(PolyNumber_Panel);

    OutputCancel_Button = NamedButton(sheet, "OutputCancel_Button", QStringLiteral("Cancel"));
    SeeGraph_Button = NamedButton(sheet, "SeeGraph_Button", QStringLiteral("See graph"));
    ColorMapButton = NamedButton(sheet, "ColorMapButton", QStringLiteral("See map"));
    SaveGroup_Button = NamedButton(sheet, "SaveGroup_Button", QStringLiteral("Save group"));
    CopyTable_Button = NamedButton(sheet, "CopyTable_Button", QStringLiteral("Copy table"));
    ExportResults_Button = NamedButton(sheet, "ExportResults_Button", QStringLiteral("Export results"));
    ExportResults_Button->setToolTip(QStringLiteral("The output file as a CSV table for spreadsheets or as a GeoJSON "
                                                    "layer of the polygons for GIS"));
    OutputSymbols_Button = NamedButton(sheet, "OutputSymbols_Button", QStringLiteral("Show symbols"));
    OutputShowMap_Button = NamedButton(sheet, "OutputShowMap_Button", QStringLiteral("Show network map"));
    Mapping_Button = NamedButton(sheet, "Mapping_Button", QStringLiteral("Mapping help"));
    FarmButton = NamedButton(sheet, "FarmButton", QStringLiteral("Farmers' responses"));
    GotoInput_Button = NamedButton(sheet, "GotoInput_Button", QStringLiteral("Go to input"));
    for (QPushButton* b : {OutputCancel_Button, SeeGraph_Button, ColorMapButton, SaveGroup_Button, CopyTable_Button,
                           ExportResults_Button, OutputSymbols_Button, OutputShowMap_Button, Mapping_Button, FarmButton, GotoInput_Button})
        left->addWidget(b);
    GroupMemo = new QLabel(QStringLiteral("Hint: save groups for use in spreadsheets"), sheet);
    GroupMemo->setObjectName(QStringLiteral("GroupMemo"));
    GroupMemo->hide();
    left->addWidget(GroupMemo);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    layout->addLayout(right, 1);
    OutputWait_Memo = new ui::TMemo(sheet);
    OutputWait_Memo->setObjectName(QStringLiteral("OutputWait_Memo"));
    OutputWait_Memo->setStyleSheet(QStringLiteral("background: silver"));
    OutputWait_Memo->setMaximumHeight(110);
    OutputWait_Memo->hide();
    right->addWidget(OutputWait_Memo);
    Output_Memo = new TLinesView(sheet);
    Output_Memo->setObjectName(QStringLiteral("Output_Memo"));
    right->addWidget(Output_Memo, 1);

    connect(OutputOpenFile_Button, &QPushButton::clicked, this, [this] { OutputOpen(); });
    connect(OutputSelection_Button, &QPushButton::clicked, this, [this] { OutputSelection_ButtonClick(); });
    connect(MainSelection_Button, &QPushButton::clicked, this, [this] { MainSelection_ButtonClick(); });
    connect(TypeSelection_Button, &QPushButton::clicked, this, [this] { TypeSelection_ButtonClick(); });
    connect(TimeSelection_Button, &QPushButton::clicked, this, [this] { TimeSelection_ButtonClick(); });
    connect(PolyNumber_Button, &QPushButton::clicked, this, [this] { PolyNumber_ButtonClick(); });
    connect(OutputCancel_Button, &QPushButton::clicked, this, [this] { OutputCancel_ButtonClick(); });
    connect(SeeGraph_Button, &QPushButton::clicked, this, [this] { SeeGraph_ButtonClick(); });
    connect(ColorMapButton, &QPushButton::clicked, this, [this] { ColorMapButtonClick(); });
    connect(SaveGroup_Button, &QPushButton::clicked, this, [this] { GroupSave(); });
    connect(OutputGroupOpen_Button, &QPushButton::clicked, this, [this] { GroupOpen(); });
    connect(CopyTable_Button, &QPushButton::clicked, this, [this] { CopyTable(); });
    connect(ExportResults_Button, &QPushButton::clicked, this, [this] { ExportResults_ButtonClick(); });
    connect(OutputSymbols_Button, &QPushButton::clicked, this, [this] { Main.ShowSymbols(ui::TSymbolList::Output); });
    connect(OutputShowMap_Button, &QPushButton::clicked, this, [this] { ShowNetworkMapWindow(Main); });
    connect(Mapping_Button, &QPushButton::clicked, this, [this] {
        Main.MappingForm->show();
        Main.MappingForm->raise();
    });
    connect(FarmButton, &QPushButton::clicked, this, [this] {
        Main.FarmForm->show();
        Main.FarmForm->raise();
    });
    connect(GotoInput_Button, &QPushButton::clicked, this, [this] { Main.ReturnToInput(); });
    // The tab starts as if no output file were open.
    SetOutputPresent(false);
}

void TOutputTabs::Message(const QString& text) const { ui::Dialogs().ShowMessage(text); }

// Called with true on each open as well. The buttons that need a selection are disabled until a
// new selection is made.
void TOutputTabs::SetOutputPresent(bool present)
{
    OutputPresent = present;
    Main.State.OutputShown = present;
    OutputSelection_Button->setEnabled(present);
    OutputSymbols_Button->setEnabled(present);
    ExportResults_Button->setEnabled(present);
    // ExportForm is null during construction, when this first runs.
    if (!present && ExportForm)
        ExportForm->hide();
    GotoInput_Button->setEnabled(true);
    for (QPushButton* b : {SeeGraph_Button, ColorMapButton, SaveGroup_Button, CopyTable_Button})
        b->setEnabled(false);
    Main.GroupSave_Action->setEnabled(false);
    FarmButton->hide();
    GroupMemo->hide();
    // Hides every selection panel and the Cancel button.
    ShowPanels(nullptr);
    // The network-map and mapping-help buttons are hidden only when no output is open;
    // OutputSelection_ButtonClick shows them again.
    if (!present) {
        OutputShowMap_Button->hide();
        Mapping_Button->hide();
    }
}

void TOutputTabs::ShowPanels(QWidget* panel)
{
    // Exactly the named panel is visible, or none when panel is null.
    for (QWidget* p : {MainSelection_Panel, TypeSelection_Panel, TimeSelection_Panel, PolyNumber_Panel})
        p->setVisible(p == panel);
    OutputCancel_Button->setVisible(panel != nullptr);
}

void TOutputTabs::ResetClassWindow()
{
    Limits.Reset();
    // -1 means no column is chosen, so ColorMapButtonClick asks for one again where the category
    // needs it.
    ChosenQuantity = -1;
    if (SelectClassesForm)
        SelectClassesForm->Reset();
}

// ---- Opening ------------------------------------------------------------------------------

void TOutputTabs::OnRunEnded(const TRunOutcome& outcome)
{
    OutputWait_Memo->hide();
    // A failed run shows its error lines plus a notice in the text view and leaves the output file
    // in use unchanged.
    if (outcome.Result != TRunResult::Completed) {
        std::vector<std::string> lines = outcome.ErrorLines;
        lines.push_back("");
        lines.push_back(" CALCULATIONS COULD NOT BE DONE");
        if (outcome.Result == TRunResult::InputErrors)
            lines.push_back(" Please correct the input");
        Output_Memo->SetLines(lines);
        Main.SetStatus(QLatin1String(NoOutputStatus));
        return;
    }
    // The bar reaches 100 only if the new output file opens; otherwise it stays at 90.
    Main.Progress_Bar->setValue(90);
    if (OpenOutputFile(outcome.OutputFileName))
        Main.Progress_Bar->setValue(100);
    Main.SetStatus(QLatin1String(OutputPresent ? OutputStatus : NoOutputStatus));
}

void TOutputTabs::OutputOpen()
{
    // An input data set in use lives in working files that opening an
    // output file removes: only with the user's consent.
    if (Main.State.InputPresent &&
        !ui::Dialogs().AskYesNo(QStringLiteral("Opening an output file closes the input data set; its working files "
                                               "are removed and changes not saved in an input file are lost. "
                                               "Do you want to open an output file?")))
        return;
    // Answering No keeps the present file and shows its text again. This replaces any group table
    // on display, since ShowOutputText resets Table.
    if (OutputPresent &&
        !ui::Dialogs().AskYesNo(QStringLiteral("Do you want to open a new output file (give Yes) or return to the "
                                               "present output file (give No)"))) {
        ShowOutputText();
        Main.PageControl1->SetActivePage(Output_TabSheet);
        return;
    }
    const QString chosen = ui::Dialogs().OpenFileName(Main.DialogSpec(ui::TDialogKind::OutputOpen));
    if (chosen.isEmpty()) {
        Message(QStringLiteral("No output file was selected"));
        return;
    }
    // On failure, nothing below runs, so the input data set and its working files remain.
    if (!OpenOutputFile(chosen.toStdString()))
        return;
    // The output file stands alone: the working files of an input data set
    // are removed (after the user agreed above) and the input tabs hidden.
    TDataMod::DeleteGroupFilesIn(Main.DataMod.StartFolder);
    // Group files of the data folder are removed only when a data folder is set.
    if (!Main.DataMod.DataFolder.empty())
        Main.DataMod.DeleteGroupFiles();
    Main.State.InputPresent = false;
    // The input tabs are hidden because the output file is no longer tied to an input data set.
    for (QWidget* sheet : {Main.GeneralInput_TabSheet, Main.PolygonalInput_TabSheet, Main.SeasonalInput_TabSheet})
        Main.PageControl1->SetSheetVisible(sheet, false);
}

bool TOutputTabs::OpenOutputFile(const std::filesystem::path& path)
{
    std::error_code ec;
    // Also false for a folder or a path that cannot be checked; the error_code form does not
    // throw.
    if (!std::filesystem::is_regular_file(path, ec)) {
        Message(QStringLiteral("File does not exist, please select another one,"));
        return false;
    }
    OutputWait_Memo->SetLines(QStringList{QString(), QStringLiteral(" Retrieving output data"),
                                          QStringLiteral(" This may take a few minutes"), QStringLiteral(" Please wait .....")});
    OutputWait_Memo->show();
    TFrontEnd wait;
    // Each progress line from the reader is appended, and events are processed without user input,
    // so the wait memo repaints while clicks and keys are held back.
    wait.WaitLine = [this](const std::string& line) {
        OutputWait_Memo->AddLine(Q(line));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // Opened into a local object, so a throwing open leaves File and the current state untouched.
    TOutputFile opened;
    try {
        opened = TOutputFile::Open(path, &wait);
    } catch (const TFileError& error) {
        OutputWait_Memo->hide();
        Message(Q(error.what()));
        return false;
    }
    OutputWait_Memo->hide();

    // From here the output file is the one in use.
    File = std::move(opened);
    OutputFileName = path;
    Values.reset();
    GraphRequested = false;
    SelectedPolygons.clear();
    Main.PageControl1->SetActivePage(Output_TabSheet);
    SetOutputPresent(true);
    ResetClassWindow();
    // Hidden so that a map of the previous data does not stay on screen.
    NetworkFormOf(*Main.Window).hide(); // a map of the previous data would mislead
    ShowOutputText();
    // A network that cannot be read does not fail the open. Network stays empty, and
    // ColorMapButtonClick reports this when a map is asked for.
    try {
        Network = MapNetwork(path);
    } catch (const TFileError& error) {
        Network.reset();
        Message(Q(error.what()));
    }
    Main.SetStatus(QLatin1String(OutputStatus));
    return true;
}

void TOutputTabs::ShowOutputText()
{
    // Resetting Table empties GroupLines, so GroupSave and CopyTable have nothing until a new
    // table is shown.
    Table = TGroupTable{};
    // The view asks for lines on demand, by first line and count. A read error shows up as a
    // single line holding the message instead of an exception.
    Output_Memo->SetSource(File.NrOfLines(), [this](int first, int count) {
        try {
            return File.ReadLines(first, count);
        } catch (const TFileError& error) {
            return std::vector<std::string>{error.what()};
        }
    });
}

void TOutputTabs::ShowTable(TGroupTable table)
{
    Table = std::move(table);
    std::vector<std::string> lines;
    // The memo header, when present, appears above the table but is not one of the GroupLines that
    // are copied.
    if (!Table.MemoHeader.empty())
        lines.push_back(Table.MemoHeader);
    lines.insert(lines.end(), Table.GroupLines.begin(), Table.GroupLines.end());
    Output_Memo->SetLines(std::move(lines));
    // Saving and copying become possible only once a table is on show.
    SaveGroup_Button->setEnabled(true);
    CopyTable_Button->setEnabled(true);
    Main.GroupSave_Action->setEnabled(true);
}

// ---- Selecting ------------------------------------------------------------------------------

void TOutputTabs::OutputSelection_ButtonClick()
{
    ResetClassWindow();
    ShowPanels(MainSelection_Panel);
    OutputShowMap_Button->show();
    Mapping_Button->show();
}

void TOutputTabs::MainSelection_ButtonClick()
{
    // An item index of -1 (nothing checked) is clamped to the first category.
    Category = OutputCategories()[static_cast<size_t>(std::max(0, Output_RadioGroup->ItemIndex()))].Category;
    ChosenQuantity = -1;
    try {
        // Characteristics, frequency and flow-file categories show a table at once and skip the
        // type panel; these tables have no graph.
        if (Category == TOutputCategory::Characteristics) {
            ShowTable(CharacteristicsTable(ReadPolygonTable(File), OutputFileName.string(), Main.DataMod.DecimalSeparator));
            SeeGraph_Button->setEnabled(false);
            return;
        }
        if (Category == TOutputCategory::Frequency || Category == TOutputCategory::FlowFile) {
            // Frequency data come from the ".frq" file beside the output file, and the flow file
            // from the ".gwt" one.
            const char* extension = Category == TOutputCategory::Frequency ? ".frq" : ".gwt";
            ShowTable(WholeFileTable(ReadResultLines(CompanionFile(OutputFileName, extension))));
            SeeGraph_Button->setEnabled(false);
            return;
        }
    } catch (const TFileError& error) {
        Message(Q(error.what()));
        return;
    }
    // Every other category goes on to choosing between per-season and per-polygon data.
    ShowPanels(TypeSelection_Panel);
}

void TOutputTabs::TypeSelection_ButtonClick()
{
    // Stored here and read by ReadSelection and ColorMapButtonClick.
    PerSeasonData = Poly_RadioButton->isChecked();
    if (PerSeasonData) {
        // Example: with LastYear 10 and 4 seasons, the labels read "0 - 10" and "1 - 4".
        YearRange_Label->setText("       0 - " + QString::number(File.LastYear()));
        SeasonRange_Label->setText("       1 - " + QString::number(File.NrOfSeasons()));
        ShowPanels(TimeSelection_Panel);
    } else {
        PolyRange_Label->setText("1- " + QString::number(File.Nodes().size()));
        ShowPanels(PolyNumber_Panel);
    }
    // The map is only enabled again after a per-season selection has been read.
    ColorMapButton->setEnabled(false);
}

void TOutputTabs::TimeSelection_ButtonClick()
{
    // The checks run in order: year parses, season parses, year in 0..LastYear, season in
    // 1..NrOfSeasons, year held by the file. Only the first failure is reported.
    const std::optional<long long> year = ParseInteger(YearNr_Edit->text().toStdString());
    const std::optional<long long> season = ParseInteger(SeasNr_Edit->text().toStdString());
    QString problem;
    if (!year) {
        problem = QStringLiteral("The given year is not a true integer");
        YearNr_Edit->setText(QStringLiteral(" 0"));
    } else if (!season) {
        problem = QStringLiteral("The given season is not a true integer");
        SeasNr_Edit->setText(QStringLiteral(" 1"));
    } else if (*year < 0 || *year > File.LastYear()) {
        problem = QStringLiteral("The given year is out of range");
    } else if (*season < 1 || *season > File.NrOfSeasons()) {
        problem = QStringLiteral("The given season is out of range");
    } else if (!File.HoldsYear(static_cast<int>(*year))) {
        // With a time step above 1 only some years are written.
        QStringList years;
        for (int y : File.Years())
            years << QString::number(y);
        problem = "The output file holds no results of year " + QString::number(*year) + ". The years it holds are " +
                  years.join(QStringLiteral(", ")) + ".";
    }
    if (!problem.isEmpty()) {
        Message(problem);
        // Shows the time panel again with fresh range labels; only an entry that would not parse
        // was reset to its default.
        TypeSelection_ButtonClick();
        return;
    }
    SelectedYear = static_cast<int>(*year);
    SelectedSeason = static_cast<int>(*season);
    ReadSelection();
}

void TOutputTabs::PolyNumber_ButtonClick()
{
    const std::optional<long long> node = ParseInteger(PolyNr_Edit->text().toStdString());
    if (!node) {
        Message(QStringLiteral("The given polygon number is not a true integer"));
        PolyNr_Edit->setText(QStringLiteral(" 1"));
        TypeSelection_ButtonClick();
        return;
    }
    // The number must name an existing node; a range of 1 to the node count alone is not enough.
    if (!File.HoldsNode(static_cast<int>(*node))) {
        Message(QStringLiteral("This is not an existing polygon number."));
        // Unlike a parse failure, an unknown number is left in the edit for correction.
        return;
    }
    SelectedPolygon = static_cast<int>(*node);
    ReadSelection();
}

void TOutputTabs::ReadSelection()
{
    try {
        // On failure, Values and the table on display stay as they were.
        Values = PerSeasonData ? ReadSeasonData(File, Category, SelectedYear, SelectedSeason)
                               : ReadTimeData(File, Category, SelectedPolygon);
    } catch (const TFileError& error) {
        Message(Q(error.what()));
        return;
    }
    // A fresh read covers all polygons, so an earlier selection for the graph no longer applies.
    SelectedPolygons.clear();
    ShowTable(ValuesTable(*Values, OutputFileName.string(), Main.DataMod.DecimalSeparator));
    EnableAfterSelection(PerSeasonData);
    if (PerSeasonData) {
        // The farmers' responses button is shown only for crop area when an area was reduced, or
        // for canal irrigation when irrigation was reduced.
        const TFarmersMarks marks = ReadFarmersMarks(CompanionFile(OutputFileName, ".frs"));
        FarmButton->setVisible((Category == TOutputCategory::CropArea && marks.AreaReduced) ||
                               (Category == TOutputCategory::CanalIrrigation && marks.IrrigationReduced));
    }
}

void TOutputTabs::EnableAfterSelection(bool perSeason)
{
    SeeGraph_Button->setEnabled(true);
    // Colour maps exist only for per-season data.
    ColorMapButton->setEnabled(perSeason);
    GroupMemo->show();
}

void TOutputTabs::OutputCancel_ButtonClick()
{
    // Goes back one step in the chain: year/season or polygon returns to type, type returns to
    // category, and category closes the chain.
    if (TimeSelection_Panel->isVisible() || PolyNumber_Panel->isVisible())
        ShowPanels(TypeSelection_Panel);
    else if (TypeSelection_Panel->isVisible())
        ShowPanels(MainSelection_Panel);
    else
        ShowPanels(nullptr);
}

void TOutputTabs::ExportResults_ButtonClick()
{
    ExportForm->ShowFor();
}

// ---- Group files -------------------------------------------------------------------------

void TOutputTabs::GroupSave()
{
    // GroupLines is empty after ShowOutputText, so the plain file text cannot be saved as a group.
    if (Table.GroupLines.empty()) {
        Message(QStringLiteral("There is no table to save; select data first."));
        return;
    }
    const QString chosen = ui::Dialogs().SaveFileName(Main.DialogSpec(ui::TDialogKind::GroupSave));
    if (chosen.isEmpty()) {
        Message(QStringLiteral("No group file was saved"));
        return;
    }
    std::error_code ec;
    // The error_code form of exists returns false on error, so no overwrite question is asked
    // then.
    if (std::filesystem::exists(chosen.toStdString(), ec) &&
        !ui::Dialogs().AskYesNo(QStringLiteral("The file already exists, overwrite?")))
        return;
    try {
        WriteGroupFile(chosen.toStdString(), Table);
    } catch (const TFileError& error) {
        Message(Q(error.what()));
        return;
    }
    Message("The group file is saved as " + chosen);
}

void TOutputTabs::GroupOpen()
{
    const QString chosen = ui::Dialogs().OpenFileName(Main.DialogSpec(ui::TDialogKind::GroupOpen));
    if (chosen.isEmpty()) {
        Message(QStringLiteral("No group file was selected"));
        return;
    }
    TGroupFile group;
    try {
        // A group file that fails to read leaves the table and values on display unchanged.
        group = ReadGroupFile(chosen.toStdString());
    } catch (const TFileError& error) {
        Message(Q(error.what()));
        return;
    }
    Main.PageControl1->SetActivePage(Output_TabSheet);
    TGroupTable shown = WholeFileTable(group.Lines);
    shown.Titles = group.Titles;
    ShowTable(shown);
    // Without values, the table is shown for viewing and copying only; graph and save are
    // disabled.
    if (!group.Values) {
        Message(QStringLiteral("This *.prn file is meant only for spreadsheet use. Graph cannot be shown."));
        SeeGraph_Button->setEnabled(false);
        SaveGroup_Button->setEnabled(false);
        Main.GroupSave_Action->setEnabled(false);
        return;
    }
    // The selection state is taken over from the group file, so graphs and maps behave as if the
    // table had just been selected.
    Values = std::move(group.Values);
    Category = Values->Category;
    PerSeasonData = Values->PerSeasonData;
    SelectedYear = Values->SelectedYear;
    SelectedSeason = Values->SelectedSeason;
    SelectedPolygon = Values->SelectedPolygon;
    // The titles of a table read back are those of the table itself.
    std::vector<std::string> table(group.Lines.begin() + (group.Lines[0].rfind("Filename:", 0) == 0 ? 1 : 0),
                                   group.Lines.end());
    for (size_t i = 0; i < 4 && i < table.size(); ++i)
        Table.Titles[i] = table[i].empty() || table[i][0] != ' ' ? table[i] : table[i].substr(1);
    ShowPanels(nullptr);
    SeeGraph_Button->setEnabled(true);
    // A map of group values still needs an opened output file to reread the season from.
    ColorMapButton->setEnabled(PerSeasonData && OutputPresent);
    OutputSymbols_Button->setEnabled(true);
    // Selecting is disabled because the values on display came from the group file, not from File.
    OutputSelection_Button->setEnabled(false);
    OutputShowMap_Button->hide();
    Mapping_Button->hide();
    GroupMemo->hide();
}

void TOutputTabs::CopyTable()
{
    // Tab-separated for spreadsheets: the cells of a row are the words
    // between its blanks; title and dash lines stay whole.
    QStringList rows;
    for (const std::string& line : Table.GroupLines) {
        const QString text = Q(line).trimmed();
        // Example: "  3   12.5  0.8" becomes "3\t12.5\t0.8", while a line that starts with a
        // double quote is copied whole as one cell.
        rows << (text.startsWith('"') ? text : text.split(' ', Qt::SkipEmptyParts).join('\t'));
    }
    // The rows are joined by newlines, and the last row also ends in one.
    QApplication::clipboard()->setText(rows.join('\n') + '\n');
}

} // namespace varnelux
