// What the windows below the main window reach of it, handed to each of them
// as one plain value when it is built: the data set, the workflow state, the
// tab sheets and menu actions, the auxiliary windows, the status-bar,
// dialog and workflow steps, and the signals of the workflow. A window sees
// nothing else of the main window, and the main window is the only code that
// fills this value.
//
// HOW A TAB SHEET IS FILLED BY ANOTHER UNIT
// The polygonal, seasonal, output and graphics sheets belong to the units
// that edit or show their content. Each such unit provides one function
//     void Build<Sheet>(const ui::TMainWindowContext& main, QWidget* sheet);
// declared in its own header:
//     BuildPolygonalInput   input/qt/UPolygonalInput.h   (sheet PolygonalInput_TabSheet)
//     BuildSeasonalInput    input/qt/USeasonalInput.h    (sheet SeasonalInput_TabSheet)
//     BuildOutputTab        output/qt/UOutputTab.h       (sheet Output_TabSheet)
//     BuildGraphicsTab      output/qt/UGraphicsTab.h     (sheet Graphics_TabSheet)
// The main window calls each once, in its constructor, after the general
// input tab exists. The function gives `sheet` a layout and its controls, and
// keeps its own state in a QObject child of main.Window (so it lives as long
// as the window). It reaches:
//   - the data set main.DataMod, the workflow state main.State, the status
//     bar main.SetStatus(…);
//   - boxes and file dialogs through ui::Dialogs() (tests script them), the
//     dialog settings through main.DialogSpec(…);
//   - the menu actions that belong to it (OutputOpen_Action, GroupOpen_Action,
//     GraphOpen_Action, GraphSave_Action, GroupSave_Action): they start
//     disabled; the unit connects triggered() and enables them;
//   - the workflow through main.Signals: connect to them; the main window
//     does its own part first and emits afterwards.
// What the main window leaves to the sheets' units: the polygonal tab's
// one-time normalising passes (State.DrainagePassDone, AquiferPassDone) and
// the seasonal tab's loading of its groups when shown (on SheetShown), the
// panels of the sub-states (on PolySubStateChanged, SeasonSubStateChanged),
// releasing the grids before a run (RunStarting), showing the errors or
// loading the output after it (RunEnded), clearing the results
// (ReturnedToInput); a unit that stores a data group calls MarkModified();
// "Show symbols", "Kr Help", "First aid" and "Go to input" buttons call
// ShowSymbols(…), NodalHelp_ButtonClick() and ReturnToInput(); "Show network
// map" calls ShowNetworkMapWindow(main) of network/qt/UNetworkForm.h.
// Members keep the names they have on the main window; add members as
// needed, do not rename the existing ones.
#pragma once

#include "data/UDataMod.h"
#include "model/runs/RunCalculation.h"
#include "ui/Dialogs.h"
#include "ui/Workflow.h"

#include <QMainWindow>
#include <QString>

#include <functional>

class QAction;
class QProgressBar;

namespace varnelux::ui {

class TPageControl;

// The file dialogs of the main window; all open in its dialog folder.
enum class TDialogKind {
    InputOpen, InputSave, OutputOpen, GraphOpen, GraphSave, GroupOpen, GroupSave, CsvExport, GeoJsonExport
};

// Which list the symbols window shows.
enum class TSymbolList { Input, Output, KrHelp };

// The workflow's signals, emitted by the main window (TGeneralInput emits
// GeneralInputSaved) after its own part of each step.
class TMainWindowSignals : public QObject {
    Q_OBJECT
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
    // A tab sheet came to the front, after the main window's own steps.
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
};

struct TMainWindowContext {
    // The main window itself: the parent of the windows, the owner of their
    // state objects, and the context of their connections.
    QMainWindow* Window;
    TMainWindowSignals* Signals;

    // ---- Data -------------------------------------------------------------------
    TDataMod& DataMod;
    TWorkflowState& State;
    // The caption, filter and folder of each file dialog.
    std::function<TFileDialogSpec(TDialogKind)> DialogSpec;

    // ---- Components ---------------------------------------------------------------
    TPageControl* PageControl1;
    QWidget* GeneralInput_TabSheet;
    QWidget* PolygonalInput_TabSheet;
    QWidget* SeasonalInput_TabSheet;
    QWidget* Output_TabSheet;
    QWidget* Graphics_TabSheet;
    QAction* InputOpen_Action;
    QAction* OutputOpen_Action;
    QAction* GroupOpen_Action;
    QAction* GroupSave_Action;
    QAction* GraphOpen_Action;
    QAction* GraphSave_Action;
    QProgressBar* Progress_Bar;
    // Windows that buttons show.
    QWidget* MappingForm;
    QWidget* FarmForm;
    QWidget* ExampleForm;
    QWidget* SelectExampleForm;

    // ---- Status bar, wait box, auxiliary windows ------------------------------------
    std::function<void(const QString&)> SetStatus;
    std::function<void()> StatusNoInput;
    std::function<void()> StatusInputPresent;
    std::function<void(bool)> ShowWait;
    std::function<void(TSymbolList)> ShowSymbols;
    std::function<void()> NodalHelp_ButtonClick;

    // ---- Workflow ---------------------------------------------------------------------
    std::function<void()> InputOpen_Execute;
    std::function<void()> InputSave_ButtonClick;
    std::function<void()> Restart_ButtonClick;
    std::function<void()> ReturnToInput;
    std::function<void(TPolySubState)> SetPolySubState;
    std::function<void(TSeasonSubState)> SetSeasonSubState;
    // The data set has changes not yet saved in an input file.
    std::function<void()> MarkModified;
    // Between the years of a series with annual input changes.
    std::function<bool()> SeriesInProgress;
    // Every control of the general input tab from the data set.
    std::function<void()> ShowGeneral;
};

} // namespace varnelux::ui
