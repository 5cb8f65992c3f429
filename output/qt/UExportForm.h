// "Export results": the output file in use as a tidy CSV table for
// spreadsheets, R and pandas (every season, all symbols or those chosen) or
// as a GeoJSON layer of the polygons for GIS (one season, or every output
// season as properties of their own), written by the same routines as
// `varnelux-calc export`.
#pragma once

#include "output/ResultExport.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace varnelux {

class TOutputTabs;

class TExportForm : public QWidget {
    Q_OBJECT
public:
    TExportForm(TOutputTabs& tabs, QWidget* parent);

    // The window for the output file in use: its last year and first season
    // proposed, the symbols chosen before kept.
    void ShowFor();
    // Checks the choice, asks for the file and writes it; true when written.
    bool Export_ButtonClick();

    QRadioButton* Csv_RadioButton = nullptr;
    QRadioButton* GeoJson_RadioButton = nullptr;
    QRadioButton* AllSymbols_RadioButton = nullptr;
    QRadioButton* ChosenSymbols_RadioButton = nullptr;
    QListWidget* Symbols_ListWidget = nullptr;
    QLineEdit* ExportYear_Edit = nullptr;
    QLineEdit* ExportSeason_Edit = nullptr;
    QLabel* ExportRange_Label = nullptr;
    QCheckBox* EverySeason_CheckBox = nullptr;
    QPushButton* Export_Button = nullptr;
    QPushButton* Close_Button = nullptr;

private:
    // The symbols, year and season as the window states them; nullopt after
    // the message of the first entry that does not hold.
    std::optional<TExportChoice> Choice();
    void EnableSeasonEntries();
    TOutputTabs& tabs_;
};

} // namespace varnelux
