// The output and graphics tabs in the main window, offscreen: a run of the
// example, a selection per season, its table, group file, graph and colour
// map, each saved; and opening output files that are not there, damaged, or
// would close an input data set.
#include "output/qt/OutputTabs.h"

#include "app/UMainForm.h"
#include "data/OutputCompanions.h"
#include "network/qt/UNetworkForm.h"
#include "output/ColourMap.h"
#include "output/GroupFile.h"
#include "input/qt/UGeneralInput.h"
#include "output/qt/GraphDrawing.h"
#include "output/qt/LinesView.h"
#include "output/qt/UExportForm.h"
#include "output/qt/USelectClassesForm.h"
#include "output/qt/USelectPolyForm.h"
#include "tests/support/CsvCells.h"
#include "tests/ui/qt/WindowFixture.h"
#include "ui/PageControl.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QSettings>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <fstream>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace varnelux::testing {

namespace {

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

class OutputTabsTest : public TWindowTest {
protected:
    TOutputTabs& Tabs() { return *OutputTabsOf(Form()); }

    // The example opened and run in the window; the output tab shows its output.
    fs::path RunExample()
    {
        const fs::path example = CopyExample(Start() / "data");
        EXPECT_TRUE(Form().OpenInputFile(Q(example)));
        Dialogs->ChooseFile(Q(example));
        Dialogs->AnswerYes(); // overwrite the input file
        Dialogs->AnswerYes(); // calculate
        Form().InputSave_ButtonClick();
        return example.parent_path() / "example.out";
    }

    void SelectPerSeason(int categoryIndex, const QString& year, const QString& season)
    {
        Tabs().OutputSelection_ButtonClick();
        Tabs().Output_RadioGroup->SetItemIndex(categoryIndex);
        Tabs().MainSelection_ButtonClick();
        Tabs().Poly_RadioButton->setChecked(true);
        Tabs().TypeSelection_ButtonClick();
        Tabs().YearNr_Edit->setText(year);
        Tabs().SeasNr_Edit->setText(season);
        Tabs().TimeSelection_ButtonClick();
    }
};

QColor Colour(const TMapColour& c) { return QColor(c.Red, c.Green, c.Blue); }

// The cells of every line of a CSV file (an empty last cell kept).
std::vector<std::vector<std::string>> CsvRows(const fs::path& file)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        rows.push_back(CsvCells(line));
    return rows;
}

// Every file under `folder` whose name ends in `ending`.
std::vector<fs::path> FilesEndingIn(const fs::path& folder, const std::string& ending)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() >= ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
            found.push_back(entry.path());
    }
    return found;
}

} // namespace

TEST_F(OutputTabsTest, RunTheExampleAndShowATableAGraphAndAMapOfOneSeason)
{
    const fs::path output = RunExample();
    ASSERT_TRUE(Tabs().OutputPresent) << Dialogs->Shown.join("\n").toStdString();
    EXPECT_EQ(Form().PageControl1->ActivePage(), Form().Output_TabSheet);
    EXPECT_EQ(Tabs().Output_Memo->LineCount(), Tabs().File.NrOfLines());
    EXPECT_EQ(Tabs().Output_Memo->Lines(1, 1).at(0).substr(0, 9), " VARNELUX");
    EXPECT_EQ(WorkingFiles(output.parent_path()), 21); // a run keeps its data set

    // Average soil salinity of year 10, season 1: the table.
    SelectPerSeason(2, QStringLiteral("10"), QStringLiteral("1"));
    ASSERT_TRUE(Tabs().Values);
    EXPECT_EQ(Tabs().Values->OutputRowCount, 9);
    EXPECT_EQ(Tabs().Output_Memo->Lines(0, 1).at(0), "Data_from:_" + output.string());
    EXPECT_EQ(Tabs().Output_Memo->Lines(1, 1).at(0), " YEAR-10");
    EXPECT_TRUE(Tabs().SeeGraph_Button->isEnabled());
    EXPECT_TRUE(Tabs().ColorMapButton->isEnabled());

    // Saved as a group file, which reads back to the same values.
    const fs::path prn = Start() / "avc.prn";
    Dialogs->ChooseFile(Q(prn));
    Tabs().GroupSave();
    EXPECT_TRUE(Dialogs->WasShown("The group file is saved as " + Q(prn)));
    const TGroupFile group = ReadGroupFile(prn);
    ASSERT_TRUE(group.Values);
    EXPECT_EQ(group.Values->OutputValues[2], Tabs().Values->OutputValues[2]);

    // The graph: AvC bars from each polygon's value down to the axis.
    Tabs().SeeGraph_ButtonClick();
    EXPECT_EQ(Form().PageControl1->ActivePage(), Form().Graphics_TabSheet);
    const QImage graph = Tabs().Picture();
    ASSERT_FALSE(graph.isNull());
    const TGraphPlan plan = PlanGraph(*Tabs().Values);
    for (int r = 0; r < 9; ++r) {
        const int x = plan.X(plan.Abscissa[static_cast<size_t>(r)]) + 3;
        const int top = plan.Y(plan.Scaled(*Tabs().Values, 2, r));
        const QColor bar = r % 2 == 0 ? QColor(192, 192, 192) : QColor(128, 128, 0);
        EXPECT_EQ(graph.pixelColor(x, 368), bar) << r;
        EXPECT_EQ(graph.pixelColor(x, top + 2), bar) << r;
        EXPECT_NE(graph.pixelColor(x, top - 3), bar) << r;
    }
    const fs::path graphFile = Start() / "avc.png";
    Dialogs->ChooseFile(Q(graphFile));
    Tabs().GraphSave();
    EXPECT_TRUE(Dialogs->WasShown("The graph was saved in  " + Q(graphFile)));
    EXPECT_EQ(QImage(Q(graphFile)).size(), QSize(749, 480));

    // The colour map with the automatic limits, in the network-map window:
    // each polygon in its class's colour; the graph stays on the graphics tab.
    Tabs().ColorMapButtonClick();
    ASSERT_TRUE(Tabs().SelectClassesForm->isVisible());
    EXPECT_EQ(Tabs().SelectClassesForm->Classes_Grid->item(0, 1)->text().toStdString(),
              LimitTexts({Tabs().Limits.Limits[0]}, 2).front());
    ASSERT_TRUE(Tabs().SelectClassesForm->Classes_ButtonClick());
    TNetworkForm& window = NetworkFormOf(Form());
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(Tabs().Picture(), graph);
    const QImage map = window.Image();
    const TNetworkPicture picture = OutputColourMap(*Tabs().Network, *Tabs().Values, 2, Tabs().Limits, true);
    ASSERT_EQ(picture.Polygons.size(), 9u);
    for (const TMapPolygon& polygon : picture.Polygons) {
        // Halfway from the node to its first corner: inside, clear of the node number.
        const TMapPoint inside{(polygon.At.X + polygon.Corners[0].X) / 2, (polygon.At.Y + polygon.Corners[0].Y) / 2};
        const TPixel at = MapPixel(picture, inside);
        ASSERT_TRUE(polygon.Fill);
        EXPECT_EQ(map.pixelColor(at.X, at.Y), Colour(*polygon.Fill)) << polygon.Node;
    }
    const fs::path mapFile = Start() / "avc.bmp";
    Dialogs->ChooseFile(Q(mapFile));
    window.SaveNetw_ButtonClick();
    EXPECT_TRUE(Dialogs->WasShown("The network map was saved in  " + Q(mapFile)));
    EXPECT_EQ(QImage(Q(mapFile)), map.convertToFormat(QImage(Q(mapFile)).format()));

    // A save that fails says so, and never that it was saved.
    const fs::path nowhere = Start() / "no such folder" / "map.png";
    Dialogs->ChooseFile(Q(nowhere));
    Tabs().GraphSave();
    EXPECT_TRUE(Dialogs->WasShown("The graph could not be saved in " + Q(nowhere)));
    EXPECT_FALSE(Dialogs->WasShown("The graph was saved in  " + Q(nowhere)));
    Dialogs->ChooseFile(Q(Start() / "no such folder" / "t.prn"));
    Tabs().GroupSave();
    EXPECT_FALSE(Dialogs->ShownStartingWith("The group file is saved as " + Q(Start() / "no such folder")).size());
    EXPECT_TRUE(Dialogs->AllAnswered());
}

TEST_F(OutputTabsTest, UserLimitsAndAChosenColumn)
{
    RunExample();
    SelectPerSeason(1, QStringLiteral("5"), QStringLiteral("2")); // soil salinities
    ASSERT_TRUE(Tabs().Values);
    Tabs().ColorMapButtonClick(); // asks for the column first
    EXPECT_FALSE(Tabs().SelectClassesForm->isVisible());
    Tabs().ChosenQuantity = 0;
    Tabs().ColorMapButtonClick();
    ASSERT_TRUE(Tabs().SelectClassesForm->isVisible());
    TSelectClassesForm& classes = *Tabs().SelectClassesForm;
    classes.Classes_ComboBox->setCurrentIndex(1);
    classes.Classes_ComboBoxChange();
    classes.NrOfClasses_ComboBox->setCurrentIndex(1); // 4 limits
    classes.NrOfClasses_ComboBoxChange();
    const char* limits[] = {"1", "2", "x", "4"};
    for (int r = 0; r < 4; ++r) {
        classes.Classes_Grid->setItem(r, 2, new QTableWidgetItem(QString::fromLatin1(limits[r])));
        classes.Classes_Grid->setItem(r, 3, new QTableWidgetItem(QString::number(r + 1)));
    }
    EXPECT_FALSE(classes.Classes_ButtonClick());
    EXPECT_TRUE(Dialogs->WasShown("The limit in row 3 is not a number."));
    classes.Classes_Grid->item(2, 2)->setText(QStringLiteral("3"));
    ASSERT_TRUE(classes.Classes_ButtonClick());
    EXPECT_EQ(Tabs().Limits.Mode, TLimitMode::UserPreferred);
    EXPECT_EQ(Tabs().Limits.NrOfLimits, 4);
    EXPECT_EQ(Tabs().Limits.Limits[3], 4.0);
    TNetworkForm& window = NetworkFormOf(Form());
    ASSERT_TRUE(window.Picture());
    EXPECT_EQ(window.Picture()->Legend->Entries.size(), 5u);
    EXPECT_EQ(window.Picture()->Legend->Entries.back().Colour, Olive);

    // The next map starts again from automatic limits, whatever was chosen before.
    Tabs().ColorMapButtonClick();
    EXPECT_EQ(classes.Classes_Grid->columnCount(), 2);
    ASSERT_TRUE(classes.Classes_ButtonClick());
    EXPECT_EQ(Tabs().Limits.Mode, TLimitMode::Automatic);
    EXPECT_EQ(window.Picture()->Legend->Entries.size(), 7u);
    EXPECT_TRUE(Dialogs->AllAnswered());
}

TEST_F(OutputTabsTest, TimeDataOfAPolygonAndASelectionOfPolygons)
{
    RunExample();
    Tabs().OutputSelection_ButtonClick();
    Tabs().Output_RadioGroup->SetItemIndex(8); // depth of the water table
    Tabs().MainSelection_ButtonClick();
    Tabs().TypeSelection_ButtonClick();        // time data is the default
    Tabs().PolyNr_Edit->setText(QStringLiteral("1"));
    Tabs().PolyNumber_ButtonClick();
    EXPECT_TRUE(Dialogs->WasShown("This is not an existing polygon number."));
    Tabs().PolyNr_Edit->setText(QStringLiteral("14"));
    Tabs().PolyNumber_ButtonClick();
    ASSERT_TRUE(Tabs().Values);
    EXPECT_EQ(Tabs().Values->OutputRowCount, 22);
    EXPECT_LT(Tabs().Values->Value(0, 0), 0); // depths below the surface read negative
    Tabs().SeeGraph_ButtonClick();
    EXPECT_FALSE(Tabs().Picture().isNull());

    // A cross-section from the network map needs polygonal data of one season.
    NetworkFormOf(Form()).SectionButtonClick();
    EXPECT_FALSE(Tabs().SelectPolyForm->isVisible());
    EXPECT_FALSE(Dialogs->ShownStartingWith("A cross-section shows polygonal data of one season").isEmpty());

    // Three polygons of one season in the order given.
    SelectPerSeason(6, QStringLiteral("2"), QStringLiteral("1")); // groundwater flows
    NetworkFormOf(Form()).SectionButtonClick();
    ASSERT_TRUE(Tabs().SelectPolyForm->isVisible());
    QTableWidget* grid = Tabs().SelectPolyForm->SelectPolyStringGrid;
    grid->item(8, 1)->setText(QStringLiteral("1"));
    grid->item(0, 1)->setText(QStringLiteral("2"));
    grid->item(4, 1)->setText(QStringLiteral("3"));
    Tabs().SelectPolyForm->Ready_ButtonClick();
    ASSERT_TRUE(Tabs().Values);
    EXPECT_EQ(Tabs().Values->Node, (std::vector<int>{19, 7, 11}));
    EXPECT_FALSE(Tabs().Picture().isNull());
}

TEST_F(OutputTabsTest, OpeningOutputThatIsMissingDamagedOrClosesTheInput)
{
    const fs::path output = RunExample();
    const fs::path data = output.parent_path();

    // An input data set is loaded: No leaves it, its working files and the tabs as they were.
    Form().State.InputPresent = true;
    Dialogs->AnswerNo();
    Tabs().OutputOpen();
    EXPECT_EQ(WorkingFiles(data), 21);
    EXPECT_TRUE(Form().State.InputPresent);

    // A file that is not there, or a damaged one, changes nothing.
    const fs::path damaged = Start() / "cut.out";
    {
        std::ifstream in(output);
        std::ofstream out(damaged);
        std::string line;
        for (int i = 0; i < 50 && std::getline(in, line); ++i)
            out << line << "\n";
    }
    for (const fs::path& file : {Start() / "absent.out", damaged}) {
        Dialogs->AnswerYes(); // close the input data set
        Dialogs->AnswerYes(); // a new output file
        Dialogs->ChooseFile(Q(file));
        Tabs().OutputOpen();
        EXPECT_EQ(Tabs().OutputFileName, output);
        EXPECT_EQ(WorkingFiles(data), 21);
        EXPECT_TRUE(Form().State.InputPresent);
    }
    EXPECT_TRUE(Dialogs->WasShown("File does not exist, please select another one,"));
    EXPECT_TRUE(Dialogs->ShownStartingWith("File " + Q(damaged) + ", line 50: the file ends inside the block").size());

    // Yes to both questions and a sound file: the output stands alone.
    Dialogs->AnswerYes();
    Dialogs->AnswerYes();
    Dialogs->ChooseFile(Q(output));
    Tabs().OutputOpen();
    EXPECT_EQ(WorkingFiles(data), 0);
    EXPECT_FALSE(Form().State.InputPresent);
    EXPECT_FALSE(Form().PageControl1->SheetVisible(Form().GeneralInput_TabSheet));
    // Its network map is the network of the input file beside it.
    Form().ShowNetworkMap();
    const std::optional<TNetworkPicture>& map = NetworkFormOf(Form()).Picture();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->Caption, "Varnelux: example.out");
    EXPECT_EQ(map->Polygons.size(), 9u);
    EXPECT_TRUE(Dialogs->AllAnswered());
}

TEST_F(OutputTabsTest, AGroupFileOpensAsAGraphAndOtherFilesOnlyAsText)
{
    RunExample();
    SelectPerSeason(7, QStringLiteral("3"), QStringLiteral("2")); // drain and well discharge
    const fs::path prn = Start() / "gd.prn";
    Dialogs->ChooseFile(Q(prn));
    Tabs().GroupSave();
    const TOutputValues saved = *Tabs().Values;

    Dialogs->ChooseFile(Q(prn));
    Tabs().GroupOpen();
    ASSERT_TRUE(Tabs().Values);
    EXPECT_EQ(Tabs().Values->OutputValues, saved.OutputValues);
    EXPECT_EQ(Tabs().Table.Titles[0], " YEAR-3");
    EXPECT_TRUE(Tabs().SeeGraph_Button->isEnabled());

    std::ofstream(Start() / "notes.prn") << "some notes\n";
    Dialogs->ChooseFile(Q(Start() / "notes.prn"));
    Tabs().GroupOpen();
    EXPECT_TRUE(Dialogs->WasShown("This *.prn file is meant only for spreadsheet use. Graph cannot be shown."));
    EXPECT_FALSE(Tabs().SeeGraph_Button->isEnabled());
    EXPECT_TRUE(Dialogs->AllAnswered());
}

// "Export results": the CSV table of chosen symbols and the GeoJSON layer of
// one season and of every season, each against what the output reader reads;
// a season the file does not hold and a folder that is not there are told,
// and nothing is said to be exported that was not.
TEST_F(OutputTabsTest, ExportsTheOutputAsACsvTableAndAGeoJsonLayer)
{
    const fs::path output = RunExample();
    ASSERT_TRUE(Tabs().ExportResults_Button->isEnabled());
    Tabs().ExportResults_Button->click();
    TExportForm& form = *Tabs().ExportForm;
    ASSERT_TRUE(form.isVisible());
    const TOutputFile file = TOutputFile::Open(output);
    std::vector<int> blocks(file.Blocks().size());
    for (size_t b = 0; b < blocks.size(); ++b)
        blocks[b] = static_cast<int>(b);
    const std::vector<TOutputRecord> records = file.ReadRecords(blocks);

    // All symbols: one row per block and symbol, proposed beside the output file.
    const fs::path all = Start() / "all.csv";
    Dialogs->ChooseFile(Q(all));
    ASSERT_TRUE(form.Export_ButtonClick());
    EXPECT_TRUE(Dialogs->WasShown("The results are exported to " + Q(all)));
    EXPECT_EQ(Dialogs->LastDialogFolder, Q(output.parent_path()));
    const auto allRows = CsvRows(all);
    ASSERT_EQ(allRows.size(), 1 + records.size() * NrOfOutputSymbols);
    EXPECT_EQ(allRows[0], (std::vector<std::string>{"year", "season", "node", "symbol", "value"}));

    // Dw and Cqf ticked: two rows per block, each value as the reader reads it.
    form.ChosenSymbols_RadioButton->setChecked(true);
    for (int symbol : {symCqf, symDw})
        form.Symbols_ListWidget->item(symbol)->setCheckState(Qt::Checked);
    const fs::path chosen = Start() / "chosen.csv";
    Dialogs->ChooseFile(Q(chosen));
    ASSERT_TRUE(form.Export_ButtonClick());
    const auto rows = CsvRows(chosen);
    ASSERT_EQ(rows.size(), 1 + records.size() * 2);
    for (size_t r = 1; r < rows.size(); ++r) {
        const TOutputRecord& record = records[(r - 1) / 2];
        const int symbol = r % 2 == 1 ? symDw : symCqf;
        ASSERT_EQ(rows[r].size(), 5u);
        EXPECT_EQ(rows[r][0] + "," + rows[r][1] + "," + rows[r][2] + "," + rows[r][3],
                  std::to_string(record.Year) + "," + std::to_string(record.Season) + "," + std::to_string(record.Node)
                      + "," + std::string(OutputSymbolName(symbol)));
        if (record.Shown[static_cast<size_t>(symbol)])
            EXPECT_EQ(std::stod(rows[r][4]), record[symbol]) << r;
        else
            EXPECT_EQ(rows[r][4], "") << r;
    }

    // The GeoJSON layer of year 10, season 1: a feature per polygon with the
    // area and the ticked values of its block.
    form.GeoJson_RadioButton->setChecked(true);
    EXPECT_TRUE(form.ExportYear_Edit->isEnabled());
    form.ExportYear_Edit->setText(QStringLiteral("10"));
    form.ExportSeason_Edit->setText(QStringLiteral("1"));
    const fs::path layer = Start() / "year10.geojson";
    Dialogs->ChooseFile(Q(layer));
    ASSERT_TRUE(form.Export_ButtonClick());
    const nlohmann::json json = nlohmann::json::parse(ReadFile(layer));
    const int season = file.FindSeason(10, 1);
    ASSERT_EQ(json.at("features").size(), file.Nodes().size());
    for (const nlohmann::json& feature : json.at("features")) {
        const nlohmann::json& properties = feature.at("properties");
        const TOutputRecord record = file.ReadRecord(file.FindBlock(season, properties.at("node").get<int>()));
        EXPECT_EQ(properties.at("area_m2").get<double>(), record.Area);
        EXPECT_EQ(properties.at("Cqf").get<double>(), record[symCqf]);
        EXPECT_EQ(properties.at("Dw").get<double>(), record[symDw]);
        EXPECT_FALSE(properties.contains("Cxf")) << "only the ticked symbols";
    }

    // Every output season, as properties of their own.
    form.EverySeason_CheckBox->setChecked(true);
    EXPECT_FALSE(form.ExportYear_Edit->isEnabled());
    const fs::path seasons = Start() / "seasons.geojson";
    Dialogs->ChooseFile(Q(seasons));
    ASSERT_TRUE(form.Export_ButtonClick());
    const nlohmann::json everySeason = nlohmann::json::parse(ReadFile(seasons));
    const nlohmann::json& first = everySeason.at("features").at(0).at("properties");
    const int node = first.at("node").get<int>();
    for (const TOutputSeasonEntry& entry : file.Seasons()) {
        const std::string name = "Cqf_y" + std::to_string(entry.Year) + "_s" + std::to_string(entry.Season);
        const TOutputRecord record = file.ReadRecord(file.FindBlock(file.FindSeason(entry.Year, entry.Season), node));
        EXPECT_EQ(first.at(name).get<double>(), record[symCqf]) << name;
    }

    // What cannot be exported is told, without a file dialog or a success message.
    form.EverySeason_CheckBox->setChecked(false);
    form.ExportYear_Edit->setText(QStringLiteral("11"));
    EXPECT_FALSE(form.Export_ButtonClick());
    EXPECT_TRUE(Dialogs->WasShown(QStringLiteral("The output file holds no results of year 11. The years it holds are "
                                                 "0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10.")));
    form.ExportYear_Edit->setText(QStringLiteral("10"));
    for (int symbol : {symCqf, symDw})
        form.Symbols_ListWidget->item(symbol)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(form.Export_ButtonClick());
    EXPECT_TRUE(Dialogs->ShownStartingWith(QStringLiteral("No symbol is ticked")).size());
    form.AllSymbols_RadioButton->setChecked(true);
    form.Csv_RadioButton->setChecked(true);
    const fs::path nowhere = Start() / "no such folder" / "all.csv";
    Dialogs->ChooseFile(Q(nowhere));
    EXPECT_FALSE(form.Export_ButtonClick());
    EXPECT_TRUE(Dialogs->WasShown("The file " + Q(nowhere) + " could not be created: No such file or directory."));
    EXPECT_FALSE(Dialogs->WasShown("The results are exported to " + Q(nowhere)));
    // An existing file is replaced only when the user agrees.
    Dialogs->ChooseFile(Q(layer));
    Dialogs->AnswerNo();
    EXPECT_FALSE(form.Export_ButtonClick());
    EXPECT_EQ(nlohmann::json::parse(ReadFile(layer)), json);
    EXPECT_TRUE(FilesEndingIn(Start(), ".tmp~").empty());
    EXPECT_TRUE(Dialogs->AllAnswered());
}

// The balance check box: a calculation with it ticked also writes the
// balance beside the output file and says where; without it nothing more is
// written. Its state is kept for the next session.
TEST_F(OutputTabsTest, TheBalanceBoxAddsTheBalanceFileToARun)
{
    QCheckBox& box = *Form().GeneralInput->Balance_CheckBox;
    box.setChecked(false);
    EXPECT_FALSE(QSettings().value(QStringLiteral("run/balance")).toBool());
    const fs::path output = RunExample();
    ASSERT_TRUE(Tabs().OutputPresent);
    EXPECT_TRUE(FilesEndingIn(Start(), ".bal.csv").empty());
    EXPECT_FALSE(Dialogs->ShownStartingWith(QStringLiteral("The water and salt balance")).size());

    box.setChecked(true);
    EXPECT_TRUE(QSettings().value(QStringLiteral("run/balance")).toBool());
    Form().ReturnToInput();
    RunExample();
    ASSERT_TRUE(Tabs().OutputPresent);
    const fs::path balance = output.parent_path() / "example.bal.csv";
    EXPECT_EQ(FilesEndingIn(Start(), ".bal.csv"), std::vector<fs::path>{balance});
    std::ifstream in(balance);
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    EXPECT_EQ(lines, 1 + 10 * 2 * 9);   // the heading, ten years of two seasons of nine polygons
    EXPECT_TRUE(Dialogs->ShownStartingWith("The water and salt balance is written to " + Q(balance) + ".\nLargest water residual: ")
                    .size());
    box.setChecked(false);
}

} // namespace varnelux::testing
