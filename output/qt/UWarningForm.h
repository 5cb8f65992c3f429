// The runtime comments of a run (rotation keys changed, wells, re-use
// adjusted): the model adds the lines, the window only shows them.
#pragma once

#include <QWidget>

namespace varnelux::ui {
class TMemo;
}

namespace varnelux::output {

class TWarningForm : public QWidget {
    Q_OBJECT
public:
    explicit TWarningForm(QWidget* parent = nullptr);

    void AddLine(const QString& line);
    ui::TMemo* WarningMemo;
};

} // namespace varnelux::output
