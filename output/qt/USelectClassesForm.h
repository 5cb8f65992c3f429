// "Select class limits": the automatic limits of a colour map, or limits and
// colour codes of the user's own.
#pragma once

#include "output/ClassLimits.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace varnelux {

class TOutputTabs;

class TSelectClassesForm : public QWidget {
    Q_OBJECT
public:
    TSelectClassesForm(TOutputTabs& tabs, QWidget* parent);

    // Automatic limits, six of them, seven rows, the colour panel hidden.
    void Reset();
    // Shows the window with the automatic limits of `limits`.
    void ShowAutomatic(const TClassLimits& limits);
    void Classes_ComboBoxChange();
    void NrOfClasses_ComboBoxChange();
    // "Ready": false (after a message) when an entry does not read.
    bool Classes_ButtonClick();

    QTableWidget* Classes_Grid = nullptr;
    QComboBox* Classes_ComboBox = nullptr;
    QComboBox* NrOfClasses_ComboBox = nullptr;
    QPushButton* Classes_Button = nullptr;
    QPushButton* CancelCButton = nullptr;
    QWidget* Color_Panel = nullptr;

private:
    void SetCell(int row, int column, const QString& text);
    QString Cell(int row, int column) const;
    TOutputTabs& tabs_;
};

} // namespace varnelux
