// "Select column": which quantity of a category with several a colour map
// shows.
#pragma once

#include "data/OutputSelection.h"

#include <QWidget>

class QPushButton;

namespace varnelux {

namespace ui {
class TRadioGroup;
}
class TOutputTabs;

class TSelectColumnForm : public QWidget {
    Q_OBJECT
public:
    TSelectColumnForm(TOutputTabs& tabs, QWidget* parent);

    // The panel of `category`, its first quantity chosen (Ga in the discharge panel).
    void ShowFor(TOutputCategory category);
    void SelectCol_ButtonClick();

    ui::TRadioGroup* Column_RadioGroup = nullptr;
    QPushButton* SelectCol_Button = nullptr;

private:
    TOutputTabs& tabs_;
};

// The captions of the quantities a colour map of `category` can show.
QStringList ColumnCaptions(TOutputCategory category);

} // namespace varnelux
