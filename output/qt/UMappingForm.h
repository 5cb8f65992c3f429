// Mapping help: how to make a contour map of a result outside the program.
#pragma once

#include <QWidget>

namespace varnelux::ui {
class TMemo;
}

namespace varnelux::output {

class TMappingForm : public QWidget {
    Q_OBJECT
public:
    explicit TMappingForm(QWidget* parent = nullptr);
    ui::TMemo* Mapping_Memo;
};

} // namespace varnelux::output
