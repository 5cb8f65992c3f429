// The output and graphics tabs of the main window and what they share: the
// output file opened (its block index), the selection and its values, the
// group table last shown, the graph on the graphics tab, and the class
// limits of the colour maps (which the network-map window shows). Everything the user does on either tab
// goes through this one object, a child of the main window.
#pragma once

#include "data/OutputFile.h"
#include "data/OutputSelection.h"
#include "data/UDataMod.h"
#include "output/ClassLimits.h"
#include "output/GroupTable.h"
#include "ui/MainWindowContext.h"

#include <QObject>
#include <QImage>

#include <filesystem>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace varnelux::ui {
class TMemo;
class TRadioGroup;
class TImageBox;
}

namespace varnelux {

class TLinesView;
class TSelectPolyForm;
class TSelectColumnForm;
class TSelectClassesForm;
class TExportForm;
struct TRunOutcome;

class TOutputTabs : public QObject {
    Q_OBJECT
public:
    TOutputTabs(const ui::TMainWindowContext& main, QWidget* outputSheet);
    void BuildGraphics(QWidget* graphicsSheet);

    // ---- State -----------------------------------------------------------
    const ui::TMainWindowContext Main;   // what the tabs reach of the main window
    TOutputFile File;
    std::filesystem::path OutputFileName;
    bool OutputPresent = false;
    std::optional<TDataMod> Network;        // for the maps; none without the input file
    TOutputCategory Category = TOutputCategory::Characteristics;
    bool PerSeasonData = false;
    int SelectedYear = 0, SelectedSeason = 1, SelectedPolygon = 0;
    std::vector<int> SelectedPolygons;
    std::optional<TOutputValues> Values;    // the selection (or group file) last read
    TGroupTable Table;                      // what the memo shows
    TClassLimits Limits;
    int ChosenQuantity = -1;                // of the column window, −1 until chosen
    bool GraphRequested = false;

    // ---- Output tab ---------------------------------------------------------
    QWidget* Output_TabSheet = nullptr;
    TLinesView* Output_Memo = nullptr;
    ui::TMemo* OutputWait_Memo = nullptr;
    QPushButton* OutputOpenFile_Button = nullptr;
    QPushButton* OutputSelection_Button = nullptr;
    QWidget* MainSelection_Panel = nullptr;
    ui::TRadioGroup* Output_RadioGroup = nullptr;
    QPushButton* MainSelection_Button = nullptr;
    QWidget* TypeSelection_Panel = nullptr;
    QRadioButton* Poly_RadioButton = nullptr;
    QRadioButton* Time_RadioButton = nullptr;
    QPushButton* TypeSelection_Button = nullptr;
    QWidget* TimeSelection_Panel = nullptr;
    QLineEdit* YearNr_Edit = nullptr;
    QLineEdit* SeasNr_Edit = nullptr;
    QLabel* YearRange_Label = nullptr;
    QLabel* SeasonRange_Label = nullptr;
    QPushButton* TimeSelection_Button = nullptr;
    QWidget* PolyNumber_Panel = nullptr;
    QLineEdit* PolyNr_Edit = nullptr;
    QLabel* PolyRange_Label = nullptr;
    QPushButton* PolyNumber_Button = nullptr;
    QPushButton* OutputCancel_Button = nullptr;
    QPushButton* SeeGraph_Button = nullptr;
    QPushButton* SaveGroup_Button = nullptr;
    QPushButton* OutputGroupOpen_Button = nullptr;
    QPushButton* CopyTable_Button = nullptr;
    QPushButton* ExportResults_Button = nullptr;
    QPushButton* OutputSymbols_Button = nullptr;
    QPushButton* GotoInput_Button = nullptr;
    QPushButton* OutputShowMap_Button = nullptr;
    QPushButton* Mapping_Button = nullptr;
    QPushButton* FarmButton = nullptr;
    QPushButton* ColorMapButton = nullptr;
    QLabel* GroupMemo = nullptr;

    // ---- Graphics tab ----------------------------------------------------------
    QWidget* Graphics_TabSheet = nullptr;
    ui::TImageBox* Graphics_Image = nullptr;
    QLabel* NoGraph_Label = nullptr;
    QWidget* GraphButtons_Panel = nullptr;
    QPushButton* Select_Button = nullptr;
    QPushButton* GraphColorMapButton = nullptr;
    QPushButton* BackToInputButton = nullptr;
    QPushButton* GraphShowSymbols_Button = nullptr;
    QPushButton* SaveGraph_Button = nullptr;
    QPushButton* CopyGraph_Button = nullptr;
    QPushButton* GraphOpenOutput_Button = nullptr;
    QPushButton* GraphOpenGroup_Button = nullptr;
    QPushButton* OpenGraph_Button = nullptr;
    QLabel* SelectMemo = nullptr;

    // ---- Windows ------------------------------------------------------------------
    TSelectPolyForm* SelectPolyForm = nullptr;
    TSelectColumnForm* SelectColumnForm = nullptr;
    TSelectClassesForm* SelectClassesForm = nullptr;
    TExportForm* ExportForm = nullptr;

    // ---- Actions (the handlers of the buttons) -------------------------------------
    void OutputOpen();
    // Opens `path` without the dialog; false (after a message) when it could not.
    bool OpenOutputFile(const std::filesystem::path& path);
    void OutputSelection_ButtonClick();
    void MainSelection_ButtonClick();
    void TypeSelection_ButtonClick();
    void TimeSelection_ButtonClick();
    void PolyNumber_ButtonClick();
    void OutputCancel_ButtonClick();
    void SeeGraph_ButtonClick();
    void GroupSave();
    void GroupOpen();
    void CopyTable();
    // "Export results": the export window for the output file in use.
    void ExportResults_ButtonClick();
    void ColorMapButtonClick();
    void Select_ButtonClick();
    void GraphSave();
    void GraphOpen();
    void CopyGraph();
    // The polygons chosen in the selection window: their graph.
    void ShowSelectionGraph(const std::vector<int>& nodes);
    // A colour map: the class window shows the automatic limits of `range`
    // (the limits of the user's own are set aside); its "Ready" then shows
    // `map` drawn with the limits set in the network-map window, saving its
    // pictures to `folder`.
    void AskClassLimits(const TMapRange& range, std::function<TNetworkPicture(const TClassLimits&)> map,
                        const QString& folder);
    // The class window's "Ready": the colour map with the limits now set.
    void DrawColourMap();
    // The picture on the graphics tab (a graph, or a picture opened).
    const QImage& Picture() const { return picture_; }

private:
    void BuildOutput(QWidget* sheet);
    void OnRunEnded(const TRunOutcome& outcome);
    void ShowOutputText();
    void ShowTable(TGroupTable table);
    void ReadSelection();
    void ShowPanels(QWidget* panel);
    void SetOutputPresent(bool present);
    void ResetClassWindow();
    void EnableAfterSelection(bool perSeason);
    void DrawGraph();
    void ShowPicture(const QImage& picture);
    void GraphicsShown();
    void Message(const QString& text) const;
    QImage picture_;
    std::function<void(QPainter&)> drawAgain_; // the picture as vectors, for SVG
    std::function<TNetworkPicture(const TClassLimits&)> colourMap_; // what "Ready" draws
    QString mapFolder_;
};

// A button with its component name.
QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption);

// The tabs' object of a main window.
TOutputTabs* OutputTabsOf(QObject& mainWindow);

} // namespace varnelux
