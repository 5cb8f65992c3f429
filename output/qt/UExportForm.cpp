/*
 * Builds the window that exports the open output file as a CSV table or a GeoJSON layer, and runs
 * the export. The constructor lays out the format, symbol and season choices and wires them so
 * that controls which do not apply are disabled. ShowFor fills the season entries from the output
 * file held by the tabs object. Choice turns the controls into a checked TExportChoice, and
 * Export_ButtonClick checks the preconditions, asks for a file name and writes the file, reporting
 * each outcome in a message.
 */
#include "output/qt/UExportForm.h"

#include "data/NumText.h"
#include "data/OutputCompanions.h"
#include "data/TextFile.h"
#include "output/qt/OutputTabs.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace varnelux {

namespace {

// Uses the explicit length, so the view need not end in a null character.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

QRadioButton* Radio(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// The export's own wait cursor: writing a whole long output file takes a moment.
class TWaitCursor {
public:
    // Set on construction and restored on destruction, so the cursor comes back even when writing
    // throws.
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TExportForm::TExportForm(TOutputTabs& tabs, QWidget* parent) : QWidget(parent, Qt::Window), tabs_(tabs)
{
    setObjectName(QStringLiteral("ExportForm"));
    setWindowTitle(QStringLiteral("Export results"));
    auto* layout = new QVBoxLayout(this);

    auto* format = new QGroupBox(QStringLiteral(" Export as "), this);
    auto* formatLayout = new QVBoxLayout(format);
    Csv_RadioButton = Radio(format, "Csv_RadioButton",
                            QStringLiteral("CSV table for spreadsheets: one row per year, season, polygon and symbol"));
    GeoJson_RadioButton = Radio(format, "GeoJson_RadioButton",
                                QStringLiteral("GeoJSON layer for GIS: the polygons with their values of one season"));
    Csv_RadioButton->setChecked(true);
    formatLayout->addWidget(Csv_RadioButton);
    formatLayout->addWidget(GeoJson_RadioButton);
    layout->addWidget(format);

    auto* symbols = new QGroupBox(QStringLiteral(" Symbols "), this);
    auto* symbolsLayout = new QVBoxLayout(symbols);
    auto* symbolChoice = new QHBoxLayout;
    AllSymbols_RadioButton = Radio(symbols, "AllSymbols_RadioButton", QStringLiteral("All symbols"));
    ChosenSymbols_RadioButton = Radio(symbols, "ChosenSymbols_RadioButton", QStringLiteral("The symbols ticked below"));
    AllSymbols_RadioButton->setChecked(true);
    symbolChoice->addWidget(AllSymbols_RadioButton);
    symbolChoice->addWidget(ChosenSymbols_RadioButton);
    symbolChoice->addStretch(1);
    symbolsLayout->addLayout(symbolChoice);
    Symbols_ListWidget = new QListWidget(symbols);
    Symbols_ListWidget->setObjectName(QStringLiteral("Symbols_ListWidget"));
    Symbols_ListWidget->setFlow(QListView::LeftToRight);
    Symbols_ListWidget->setWrapping(true);
    Symbols_ListWidget->setResizeMode(QListView::Adjust);
    // Each cell is as wide as six 'M's plus 24 pixels for the check box.
    Symbols_ListWidget->setGridSize(QSize(Symbols_ListWidget->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMM")) + 24,
                                          Symbols_ListWidget->fontMetrics().height() + 8));
    // Items are added in symbol order, so an item's row is its symbol number, which Choice relies
    // on.
    for (int symbol = 0; symbol < NrOfOutputSymbols; ++symbol) {
        auto* item = new QListWidgetItem(Q(OutputSymbolName(symbol)), Symbols_ListWidget);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
    }
    // Large enough to show 8 columns by 9 rows of cells.
    Symbols_ListWidget->setMinimumSize(Symbols_ListWidget->gridSize().width() * 8 + 8,
                                       Symbols_ListWidget->gridSize().height() * 9 + 8);
    symbolsLayout->addWidget(Symbols_ListWidget);
    layout->addWidget(symbols, 1);

    auto* season = new QGroupBox(QStringLiteral(" Season of the GeoJSON layer "), this);
    auto* seasonLayout = new QVBoxLayout(season);
    auto* entries = new QHBoxLayout;
    entries->addWidget(new QLabel(QStringLiteral("Year"), season));
    ExportYear_Edit = new QLineEdit(season);
    ExportYear_Edit->setObjectName(QStringLiteral("ExportYear_Edit"));
    ExportYear_Edit->setMaximumWidth(60);
    entries->addWidget(ExportYear_Edit);
    entries->addWidget(new QLabel(QStringLiteral("Season"), season));
    ExportSeason_Edit = new QLineEdit(QStringLiteral("1"), season);
    ExportSeason_Edit->setObjectName(QStringLiteral("ExportSeason_Edit"));
    ExportSeason_Edit->setMaximumWidth(60);
    entries->addWidget(ExportSeason_Edit);
    ExportRange_Label = new QLabel(season);
    entries->addWidget(ExportRange_Label);
    entries->addStretch(1);
    seasonLayout->addLayout(entries);
    EverySeason_CheckBox = new QCheckBox(
        QStringLiteral("Every output season, as properties named SYMBOL_yYEAR_sSEASON"), season);
    EverySeason_CheckBox->setObjectName(QStringLiteral("EverySeason_CheckBox"));
    seasonLayout->addWidget(EverySeason_CheckBox);
    layout->addWidget(season);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Export_Button = NamedButton(this, "Export_Button", QStringLiteral("Export"));
    Close_Button = NamedButton(this, "Close_Button", QStringLiteral("Close"));
    buttons->addWidget(Export_Button);
    buttons->addWidget(Close_Button);
    layout->addLayout(buttons);

    // The two format buttons share a parent and so exclude each other; choosing either toggles
    // Csv_RadioButton, so this one connection catches both.
    connect(Csv_RadioButton, &QRadioButton::toggled, this, [this] { EnableSeasonEntries(); });
    connect(EverySeason_CheckBox, &QCheckBox::toggled, this, [this] { EnableSeasonEntries(); });
    connect(AllSymbols_RadioButton, &QRadioButton::toggled, this,
            [this](bool all) { Symbols_ListWidget->setEnabled(!all); });
    connect(Export_Button, &QPushButton::clicked, this, [this] { Export_ButtonClick(); });
    // Hidden, not destroyed, so the ticked symbols and the chosen format remain for the next
    // ShowFor.
    connect(Close_Button, &QPushButton::clicked, this, &QWidget::hide);
    // Sets the state the signals would have set for the initial choices, which were made before
    // the connections existed.
    Symbols_ListWidget->setEnabled(false);
    EnableSeasonEntries();
}

void TExportForm::EnableSeasonEntries()
{
    const bool geoJson = GeoJson_RadioButton->isChecked();
    EverySeason_CheckBox->setEnabled(geoJson);
    // Year and season apply only to a GeoJSON layer of one season.
    for (QWidget* entry : std::initializer_list<QWidget*>{ExportYear_Edit, ExportSeason_Edit})
        entry->setEnabled(geoJson && !EverySeason_CheckBox->isChecked());
}

void TExportForm::ShowFor()
{
    // Starts at the last year of the output file and season 1; the ticked symbols are kept from
    // before.
    ExportYear_Edit->setText(QString::number(tabs_.File.LastYear()));
    ExportSeason_Edit->setText(QStringLiteral("1"));
    ExportRange_Label->setText("years 0 - " + QString::number(tabs_.File.LastYear()) + ", seasons 1 - "
                               + QString::number(tabs_.File.NrOfSeasons()));
    show();
    raise();
}

std::optional<TExportChoice> TExportForm::Choice()
{
    // Symbols stays empty when all symbols are chosen; under the other choice an empty list is
    // refused below.
    TExportChoice choice;
    if (ChosenSymbols_RadioButton->isChecked()) {
        for (int symbol = 0; symbol < Symbols_ListWidget->count(); ++symbol)
            if (Symbols_ListWidget->item(symbol)->checkState() == Qt::Checked)
                choice.Symbols.push_back(symbol);
        if (choice.Symbols.empty()) {
            ui::Dialogs().ShowMessage(QStringLiteral("No symbol is ticked: tick the symbols to export, or choose all symbols."));
            return std::nullopt;
        }
    }
    // Year and season matter only for a single-season GeoJSON layer; otherwise they are left
    // unchecked, as TExportChoice sets them.
    if (Csv_RadioButton->isChecked() || EverySeason_CheckBox->isChecked())
        return choice;
    const TOutputFile& file = tabs_.File;
    const std::optional<long long> year = ParseInteger(ExportYear_Edit->text().trimmed().toStdString());
    const std::optional<long long> season = ParseInteger(ExportSeason_Edit->text().trimmed().toStdString());
    QString problem;
    // The first problem found is reported: the year is not a number, the season is not a number,
    // the season is outside 1 … NrOfSeasons, or the year is outside 0 … LastYear or missing from
    // the file.
    if (!year)
        problem = QStringLiteral("The given year is not a true integer");
    else if (!season)
        problem = QStringLiteral("The given season is not a true integer");
    else if (*season < 1 || *season > file.NrOfSeasons())
        problem = QStringLiteral("The given season is out of range");
    else if (*year < 0 || *year > file.LastYear() || !file.HoldsYear(static_cast<int>(*year))) {
        // Year 7 in a file holding years 0, 5 and 10 names those three years in the message.
        QStringList years;
        for (int y : file.Years())
            years << QString::number(y);
        problem = "The output file holds no results of year " + ExportYear_Edit->text().trimmed()
                  + ". The years it holds are " + years.join(QStringLiteral(", ")) + ".";
    }
    if (!problem.isEmpty()) {
        ui::Dialogs().ShowMessage(problem);
        return std::nullopt;
    }
    // The range checks above keep both values within int.
    choice.Year = static_cast<int>(*year);
    choice.Season = static_cast<int>(*season);
    return choice;
}

bool TExportForm::Export_ButtonClick()
{
    if (!tabs_.OutputPresent) {
        ui::Dialogs().ShowMessage(QStringLiteral("There is no output file to export; open one first."));
        return false;
    }
    const bool csv = Csv_RadioButton->isChecked();
    // A GeoJSON layer needs the polygons of the network read from the .inp file beside the output
    // file; a CSV table does not.
    if (!csv && !tabs_.Network) {
        ui::Dialogs().ShowMessage("The polygons of the GeoJSON layer come from the input file beside the output file, "
                                  "and " + QString::fromStdString(CompanionFile(tabs_.OutputFileName, ".inp").string())
                                  + " could not be read. The CSV table can be exported without it.");
        return false;
    }
    // The choice is checked before the file dialog, so no file name is asked for a choice that
    // would be refused.
    const std::optional<TExportChoice> choice = Choice();
    if (!choice)
        return false;
    ui::TFileDialogSpec spec =
        tabs_.Main.DialogSpec(csv ? ui::TDialogKind::CsvExport : ui::TDialogKind::GeoJsonExport);
    std::filesystem::path proposed = tabs_.OutputFileName;
    // Proposes the output file's name with the new extension, in its folder: run.out becomes
    // run.csv.
    proposed.replace_extension(csv ? ".csv" : ".geojson");
    spec.Folder = QString::fromStdString(proposed.parent_path().string());
    spec.FileName = QString::fromStdString(proposed.string());
    const QString chosen = ui::Dialogs().SaveFileName(spec);
    if (chosen.isEmpty()) {
        ui::Dialogs().ShowMessage(QStringLiteral("No file was exported"));
        return false;
    }
    const std::filesystem::path target = chosen.toStdString();
    std::error_code ec;
    // With the error code, a failed check counts as no file instead of throwing; answering no
    // cancels without a message.
    if (std::filesystem::exists(target, ec)
        && !ui::Dialogs().AskYesNo(QStringLiteral("The file already exists, overwrite?")))
        return false;
    try {
        TWaitCursor wait;
        // ExportCsv writes the CSV table to the stream, while ExportGeoJson makes the GeoJSON
        // layer first and it is then written.
        if (csv)
            WriteStreamAtomically(target, [&](std::ostream& out) { ExportCsv(tabs_.File, *choice, out); });
        else
            WriteFileAtomically(target, ExportGeoJson(tabs_.File, *tabs_.Network, *choice));
    } catch (const TFileError& error) {
        ui::Dialogs().ShowMessage(QString::fromStdString(error.what()));
        return false;
    }
    ui::Dialogs().ShowMessage("The results are exported to " + chosen);
    // Returns true only after a file was written; the button's connection ignores the result.
    return true;
}

} // namespace varnelux
