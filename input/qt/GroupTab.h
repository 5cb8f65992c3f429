// The "Polygonal input" or "Seasonal input" tab: the radio buttons of the
// data groups with "GO", the group's grid with its header explanations and
// notes, "Save group (&S)" and "Cancel group (&C)", and the column-fill
// panel. The tab only binds these to the group functions of the engine
// (opening, checking, storing, paste and fill); messages go through the data
// set's front end.
#pragma once

#include "input/GroupEditing.h"
#include "output/InputColourMaps.h"

#include <QWidget>

#include <functional>
#include <map>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace varnelux {

class TColumnsForm;
class TGroupGrid;

class TGroupTab : public QWidget {
    Q_OBJECT
public:
    // `marks` are shared by both tabs: a save on one leads on to the other.
    TGroupTab(TDataMod& data, TGroupMarks& marks, bool seasonal, QWidget* parent = nullptr);

    // Checks the radio button of `key` and opens the group, as "GO" does.
    void OpenKey(const QString& key);
    // Shown again: the file name and the durations follow the data set.
    void Refresh();

    TGroupGrid* Grid() const { return grid_; }
    QString CurrentKey() const { return currentKey_; }

    // The handlers of the buttons, callable as the buttons call them.
    void GroupButtonClick();   // "GO"
    void GroupSaveClick();     // "Save group (&S)"
    void GroupCancelClick();   // "Cancel group (&C)"
    void ColumnFillClick();    // "OK" of the column-fill panel
    void PolyColorMap_ButtonClick();
    void CondMap_ButtonClick();

    // The map buttons of the polygonal tab (none on the seasonal tab).
    QPushButton* PolyColorMap_Button = nullptr;
    QPushButton* CondMap_Button = nullptr;

    // Bound by the main window: the tab's sub-state (editing a group or
    // choosing one), the symbols list, "Open input" and the Kr help.
    std::function<void(bool editing)> OnEditing;
    std::function<void()> OnShowSymbols;
    std::function<void()> OnOpenInput;
    std::function<void()> OnKrHelp;
    std::function<void()> OnStored; // a group was written to its working file
    // "See topographic map" (offered with the internal geometry) and "See
    // conductivity map" (with the hydraulic conductivity) of the polygonal tab.
    std::function<void(TInputMapKind kind)> OnColourMap;
    // A network being built takes over "Save group" and "Cancel group" of
    // its two grids: true when the handler dealt with the click.
    std::function<bool(const QString& key, const TCellMatrix& cells)> OnSave;
    std::function<bool()> OnCancel;

    // Shows `cells` as the grid of group `key` for editing (a network being
    // built shows rows of its own), and ends the editing again.
    void ShowGroupCells(const QString& key, const TCellMatrix& cells);
    void EndEditing();

signals:
    // A save leads on to a group of the other tab.
    void OpenOnOtherTab(const QString& key);
    void ShowPolygonalTab();
    // The network relations were saved: the map shows them.
    void OpenMapRequested();
    // "Cancel" under the group panel: back to the general input.
    void GeneralInputRequested();

private:
    void ShowGroup(const TGroupDefinition& group);
    void ShowGroup(const TGroupDefinition& group, const TCellMatrix& cells);
    void SetEditing(bool editing);
    void Tell(const std::string& text) const;
    void ShowExplanation(int column);
    // Offers the map button of group `key`, if it has one, and hides the other.
    void ShowMapButtons(std::string_view key);

    TDataMod& data_;
    TGroupMarks& marks_;
    const bool seasonal_;
    QString currentKey_ = "None";
    bool redisplay_ = false;

    QLabel* fileName_;
    QLineEdit* explanation1_;
    QLineEdit* explanation2_;
    TGroupGrid* grid_;
    QButtonGroup* radios_;
    std::map<QString, QRadioButton*> radioOf_;
    QPushButton* go_;
    QPushButton* save_;
    QPushButton* cancel_;
    QWidget* commentPanel_;
    QPlainTextEdit* comment_;
    QWidget* columnPanel_;
    QPushButton* krHelp_ = nullptr;
    QLabel* annual_ = nullptr;
    QTableWidget* durations_ = nullptr;
    TColumnsForm* columnsForm_;
};

} // namespace varnelux
