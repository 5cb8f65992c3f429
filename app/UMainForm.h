// The main window: seven tab sheets (introduction, figure, general,
// polygonal and seasonal input, output, graphics), the menus and actions,
// and the workflow from a new or opened data set through saving and the
// calculation run to the results, back to the input, and to the exit window.
//
// HOW A TAB SHEET IS FILLED BY ANOTHER UNIT
// The polygonal, seasonal, output and graphics sheets belong to the units
// that edit or show their content. Each such unit provides one function
//     void Build<Sheet>(TMainForm& form, QWidget* sheet);
// declared in its own header:
//     BuildPolygonalInput   input/qt/UPolygonalInput.h   (sheet PolygonalInput_TabSheet)
//     BuildSeasonalInput    input/qt/USeasonalInput.h    (sheet SeasonalInput_TabSheet)
//     BuildOutputTab        output/qt/UOutputTab.h       (sheet Output_TabSheet)
//     BuildGraphicsTab      output/qt/UGraphicsTab.h     (sheet Graphics_TabSheet)
// TMainForm calls each once, in its constructor, after the general input tab
// exists. The function gives `sheet` a layout and its controls, and keeps its
// own state in a QObject child of the sheet (so it lives as long as the
// window). It reaches:
//   - the data set form.DataMod, the model state form.Model, the workflow
//     state form.State, the status bar form.SetStatus(…);
//   - boxes and file dialogs through ui::Dialogs() (tests script them), the
//     dialog settings through form.DialogSpec(…) and form.DialogFolder;
//   - the menu actions that belong to it (OutputOpen_Action, GroupOpen_Action,
//     GraphOpen_Action, GraphSave_Action, GroupSave_Action): they start
//     disabled; the unit connects triggered() and enables them;
//   - the workflow through the signals below: connect to them; the main form
//     does its own part first and emits afterwards.
// The placeholder definitions of these functions show that the content is
// not available yet; the owning unit replaces the whole .cpp file.
// What the main form leaves to the sheets' units: the polygonal tab's
// one-time normalising passes (State.DrainagePassDone, AquiferPassDone) and
// the seasonal tab's loading of its groups when shown (on SheetShown), the
// panels of the sub-states (on PolySubStateChanged, SeasonSubStateChanged),
// releasing the grids before a run (RunStarting), showing the errors or
// loading the output after it (RunEnded), clearing the results (ReturnedToInput);
// a unit that stores a data group calls MarkModified(); "Show symbols",
// "Kr Help", "First aid", "Show network map" and "Go to input" buttons call
// ShowInputSymbols(), KrHelp_ButtonClick(), NodalHelp_ButtonClick(),
// ShowNetworkMap() and ReturnToInput().
// Windows of other units are reached the same way through one function each
// (ShowNetworkMapWindow in network/qt/UNetworkForm.h).
// Add members and signals here as needed; do not rename the existing ones.
#pragma once

#include "app/UBaseForm.h"
#include "data/UDataMod.h"
#include "input/Workflow.h"
#include "model/season/ModelState.h"
#include "model/runs/RunCalculation.h"
#include "ui/Dialogs.h"

#include <QString>

#include <filesystem>
#include <memory>

class QAction;
class QMenu;
class QProgressBar;

namespace varnelux::ui {
class TPageControl;
class TMemo;
class TImageBox;
}

namespace varnelux::output {
class TSymbolsForm;
class TFarmForm;
class TWarningForm;
class TMappingForm;
class TNodalHelpForm;
class TExampleForm;
class TSelectExampleForm;
}

namespace varnelux::input {
class TGeneralInput;
}

namespace varnelux::app {

class TCloseForm;

// The file dialogs of the main window; all open in DialogFolder.
enum class TDialogKind {
    InputOpen, InputSave, OutputOpen, GraphOpen, GraphSave, GroupOpen, GroupSave, CsvExport, GeoJsonExport
};

// Which list the symbols window shows.
enum class TSymbolList { Input, Output, KrHelp };

class TMainForm : public TBaseForm {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // ---- Data -----------------------------------------------------------------
    TDataMod DataMod;
    TModelState Model;
    TWorkflowState State;
    // Initial folder of every file dialog: the start folder, later the folder
    // of the input file last opened or saved.
    QString DialogFolder;
    ui::TFileDialogSpec DialogSpec(TDialogKind kind) const;

    // ---- Components -------------------------------------------------------------
    ui::TPageControl* PageControl1 = nullptr;
    QWidget* Intro_Tabsheet = nullptr;
    QWidget* Figure_TabSheet = nullptr;
    QWidget* GeneralInput_TabSheet = nullptr;
    QWidget* PolygonalInput_TabSheet = nullptr;
    QWidget* SeasonalInput_TabSheet = nullptr;
    QWidget* Output_TabSheet = nullptr;
    QWidget* Graphics_TabSheet = nullptr;

    QAction* InputOpen_Action = nullptr;
    QAction* InputSave_Action = nullptr;
    QAction* OutputOpen_Action = nullptr;
    QAction* GroupOpen_Action = nullptr;
    QAction* GraphOpen_Action = nullptr;
    QAction* GraphSave_Action = nullptr;
    QAction* GroupSave_Action = nullptr;
    QAction* FilePrint_Action = nullptr;
    QAction* ProgramExit_Action = nullptr;
    QAction* EditCut_Action = nullptr;
    QAction* EditCopy_Action = nullptr;
    QAction* EditPaste_Action = nullptr;
    QAction* EditDelete_Action = nullptr;
    QMenu* File_Menu = nullptr;
    QMenu* RecentFiles_Menu = nullptr;
    QMenu* Edit_Menu = nullptr;
    QMenu* Help_Menu = nullptr;

    QProgressBar* Progress_Bar = nullptr;
    ui::TMemo* Intro_Memo = nullptr;
    ui::TImageBox* Intro_Image = nullptr;
    ui::TImageBox* Figure_Image = nullptr;

    // The general input tab with the wait box.
    input::TGeneralInput* GeneralInput = nullptr;

    // ---- Other windows (all exist while the program runs) -------------------------
    TCloseForm* CloseForm = nullptr;
    output::TSymbolsForm* SymbolsForm = nullptr;
    output::TFarmForm* FarmForm = nullptr;
    output::TWarningForm* WarningForm = nullptr;
    output::TMappingForm* MappingForm = nullptr;
    output::TNodalHelpForm* NodalHelpForm = nullptr;
    output::TExampleForm* ExampleForm = nullptr;
    output::TSelectExampleForm* SelectExampleForm = nullptr;

    // ---- Workflow -------------------------------------------------------------------
    // The start steps: a new data set with the default general data.
    void StartSteps();
    // "&InputOpen": asks, shows the dialog, opens the chosen file.
    void InputOpen_Execute();
    // Opens an input file without the dialog (command line, recent files);
    // false when it was not opened (a message said why).
    bool OpenInputFile(const QString& fileName);
    // The save button and "Input&Save".
    void InputSave_ButtonClick();
    // "Save all/calculate"; `askToCalculate` false only when saving before
    // closing. True when the input file was written.
    bool SaveAllCalculate(bool askToCalculate = true);
    void Restart_ButtonClick();
    // "Go to input" of the output and graphics tabs.
    void ReturnToInput();
    // The calculation run inside the window, bound to the wait box, the
    // progress bar, the pauses and the boxes.
    void RunInWindow();
    bool RunInProgress() const { return running_; }
    // Between the years of a series with annual input changes: another
    // input file cannot be opened until the series ends.
    bool SeriesInProgress() const { return DataMod.AnnualMode && DataMod.CurrentYear > 0; }
    // Whether the loaded data may be left for another input file (asks the user).
    bool MayLeavePresentData();
    // The input of year 2 or later of a series: saved without a dialog as the
    // series' file with the year number. Year 1 is saved as a first save.
    bool LaterYearOfSeries() const { return DataMod.AnnualMode && DataMod.CurrentYear > 1; }

    // Tab sub-states: the main form's part (tabs, "&InputOpen", status text);
    // the tab's unit shows its panels on the signals.
    void SetPolySubState(TPolySubState subState);
    void SetSeasonSubState(TSeasonSubState subState);

    // Status texts of the workflow.
    void StatusNoInput();
    void StatusInputPresent();
    // Lines of the wait box on the general input tab.
    void ShowWait(bool visible);
    void WaitLine(const QString& line);

    // Auxiliary windows.
    void ShowSymbols(TSymbolList list);
    void ShowInputSymbols() { ShowSymbols(TSymbolList::Input); }
    void KrHelp_ButtonClick() { ShowSymbols(TSymbolList::KrHelp); }
    void NodalHelp_ButtonClick();
    void ShowNetworkMap();

    // The data set has changes not yet saved in an input file: a unit that
    // stores a data group calls this, so that closing asks first.
    void MarkModified() { State.Modified = true; }

    // The input files opened or saved last, newest first.
    QStringList RecentFiles() const;

signals:
    // After an input file was opened and the tabs were filled from it.
    void InputOpened();
    // After "Save all/calculate" wrote the input file (DataMod.SaveFileName).
    void InputSaved();
    // Before the data test of a run: release the group grids and arrays.
    void RunStarting();
    // After a run (step 20): the output page shows the errors or loads the output.
    void RunEnded(const varnelux::TRunOutcome& outcome);
    // "Go to input": clear the results.
    void ReturnedToInput();
    // "Restart" and the start steps.
    void Restarted();
    // A tab sheet came to the front, after the main form's own steps.
    void SheetShown(QWidget* sheet);
    void PolySubStateChanged(varnelux::TPolySubState subState);
    void SeasonSubStateChanged(varnelux::TSeasonSubState subState);
    // The general input tab was shown: output selections are reset.
    void GeneralInputShown();
    // "Save general input" wrote Name0 and brought the polygonal tab to the
    // front: with polygons to add (DataMod.NrAdded > 0) or remove
    // (DataMod.RemovalMode) the "Overall" group is to be opened; with
    // DataMod.SeasonChange ≠ 0 the season change is to be carried out.
    void GeneralInputSaved();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateSheets();
    void PlaceWindow();
    void BindFrontEnd();
    void AddRecentFile(const QString& fileName);
    void RefreshRecentFiles();
    void Intro_TabsheetShow();
    void Figure_TabSheetShow();
    void PolygonalInput_TabSheetShow();
    void SeasonalInput_TabSheetShow();
    void ShowInputTabs(bool visible);
    void DeleteWorkingFiles();
    void FormClose();
    // Chooses SaveFileName; false when the save is abandoned.
    bool ChooseSaveFile(const std::filesystem::path& startFolder);
    void ReadFileForNextYear();

    bool running_ = false;
    bool closing_ = false;
};

// The program's title, also the caption of its message boxes.
QString ApplicationTitle();

} // namespace varnelux::app
