// "Polygonal network help" (First aid): how a new network is made, with a
// button to the example picture.
#pragma once

#include <QWidget>

class QPushButton;

namespace varnelux::ui {
class TMemo;
}

namespace varnelux::output {

class TNodalHelpForm : public QWidget {
    Q_OBJECT
public:
    explicit TNodalHelpForm(QWidget* parent = nullptr);
    ui::TMemo* NodalHelp_Memo;
    QPushButton* SeeNetwork_Button;

signals:
    // "Example of netwok": the example picture is to be shown.
    void ExampleRequested();
};

} // namespace varnelux::output
