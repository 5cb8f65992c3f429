// The main window: seven tab sheets (introduction, figure, general,
// polygonal and seasonal input, output, graphics), the menus and actions,
// and the workflow from a new or opened data set through saving and the
// calculation run to the results, back to the input, and to the exit window.
//
// The windows below this one (the tab sheets' units, the network windows)
// reach it only through the one value Context() hands them when they are
// built: see ui/MainWindowContext.h. This window composes them; nothing
// below it includes this header.
#pragma once

#include "data/UDataMod.h"
#include "model/runs/RunCalculation.h"
#include "model/season/ModelState.h"
#include "ui/MainWindowContext.h"
#include "ui/UBaseForm.h"
#include "ui/Workflow.h"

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

// The file dialogs and symbol lists of this window, as the windows below name them.
using ui::TDialogKind;
using ui::TSymbolList;

class TMainForm : public ui::TBaseForm {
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

    // ---- What the windows below reach of this one ------------------------------------
    // The workflow's signals (InputOpened, RunEnded, SheetShown, …).
    ui::TMainWindowSignals Signals;
    // The value each window below is handed when it is built.
    ui::TMainWindowContext Context();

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
