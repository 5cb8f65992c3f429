// The farmers' responses of a run: the lines of the farmers'-responses file
// (".frs") beside the loaded output file.
#pragma once

#include <QWidget>

namespace varnelux::ui {
class TMemo;
}

namespace varnelux::output {

class TFarmForm : public QWidget {
    Q_OBJECT
public:
    explicit TFarmForm(QWidget* parent = nullptr);

    // The output file whose responses are shown; set before showing.
    QString OutputFileName;
    ui::TMemo* FarmMemo;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
};

} // namespace varnelux::output
