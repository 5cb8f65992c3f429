// The general input tab: the titles, the numbers of polygons, the map scale,
// years, seasons and their durations, the annual index, the output time
// step and the accuracy level; each box checked when the user leaves it,
// all checked again and written to Name0 by "Save general input". The tab
// also holds the wait box of the runs and the buttons of the workflow.
#pragma once

#include "input/GeneralInputRules.h"
#include "ui/MainWindowContext.h"

#include <QObject>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace varnelux::ui {
class TEditBox;
class TComboList;
class TMemo;
}

namespace varnelux::input {

inline constexpr const char* SaveGeneralCaption = "Save general input";
inline constexpr const char* SaveAllCaption = "Save all/calculate";

class TGeneralInput : public QObject {
    Q_OBJECT
public:
    TGeneralInput(const ui::TMainWindowContext& main, QWidget* sheet);

    // ---- Components -------------------------------------------------------------
    ui::TEditBox* Title1_Edit;
    ui::TEditBox* Title2_Edit;
    QLabel* GeneralFile_Label;
    QLabel* GeneralFileName_Label;
    QLineEdit* GeneralExplanation1_Edit;
    QLineEdit* GeneralExplanation2_Edit;
    QGroupBox* General_GroupBox;
    QLineEdit* NrOfPoly_Edit;
    ui::TEditBox* NrAdded_Edit;
    ui::TEditBox* NrRemoved_Edit;
    ui::TEditBox* Scale_Edit;
    ui::TEditBox* NrOfYears_Edit;
    ui::TComboList* NrOfSeasons_Combo;
    ui::TComboList* AnnualCalc_Combo;
    ui::TEditBox* TimeStep_Edit;
    ui::TComboList* Accuracy_Combo;
    QGroupBox* SeasonDurations_GroupBox;
    std::array<ui::TEditBox*, MaxSeasons> Season_Edit{};
    std::array<QLabel*, MaxSeasons> Season_Label{};
    QPushButton* InputSave_Button;
    // A run also writes the water and salt balance (NAME.bal.csv); the
    // choice is kept between sessions.
    QCheckBox* Balance_CheckBox;
    QPushButton* GenFileOpen_Button;
    QPushButton* GeneralInputSymbols_Button;
    QPushButton* Restart_Button;
    QPushButton* NodalHelp_Button;
    ui::TMemo* AnnualGen_Memo;
    ui::TMemo* GeneralWait_Memo;

    // ---- Operations -----------------------------------------------------------------
    // The controls' defaults (start steps).
    void Defaults();
    // Every control from the data set.
    void ShowGeneral();
    // The season boxes from the data set.
    void ShowDurations();
    // "Save general input"; true when the general data were written.
    bool SaveGeneralInput();
    // Re-applies the rule of every box to the data set and the general check:
    // the message of the first rule that fails is shown and nothing is
    // stored. True when everything passed and was stored.
    bool TakeGeneralFromBoxes();
    // The check of the general data; shows its message when it fails.
    bool CheckGeneral();
    void SetSaveCaption(const char* caption);
    bool SaveCaptionIsGeneral() const;
    // The file name shown in the tab's labels.
    void ShowFileName(const QString& fileName);
    // The tab came to the front.
    void GeneralInput_TabSheetShow();
    // Enables every general control, or only those that may change between
    // the years of an annual series.
    void EnableControls(bool betweenSeriesYears);

    // ---- Handlers (public so that tests can drive them as the user would) ------------
    void Title1_EditExit();
    void Title2_EditExit();
    void EditEnter(QWidget* box);
    void ComboNrOfSeasonsEnter();
    void ComboNrOfSeasonsChange();
    void ComboNrOfSeasonsExit();
    void EditNrAddedExit();
    void NrAdded_EditChange();
    void EditNrRemovedExit();
    void NrRemoved_EditChange();
    void EditScaleExit();
    void EditNrOfYearsExit();
    void EditOutputTimeStepExit();
    void ComboAnnualIndexExit();
    void ComboAccuracyLevelExit();
    void EditSeasonDurationExit(int season);

private:
    QWidget* BuildGeneralBox(QWidget* parent);
    QWidget* BuildButtons(QWidget* parent);
    ui::TEditBox* AddEdit(QWidget* parent, const char* name, const QString& hint);
    ui::TComboList* AddCombo(QWidget* parent, const char* name, const QStringList& items, const QString& hint);
    // Applies the rule of `box`; true when the value was stored.
    bool LeaveBox(TGeneralBox box, ui::TEditBox* edit);
    // The numbers to add or remove changed: back to saving the general input.
    void BackToGeneralSave();

    const ui::TMainWindowContext main_;
};

} // namespace varnelux::input
