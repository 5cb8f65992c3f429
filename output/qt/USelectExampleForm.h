// An example of a polygon selection for graphs: nodes and the serial
// numbers that put them in sequence along a cross-section.
#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

namespace varnelux::ui {
class TMemo;
class TStringGrid;
}

namespace varnelux::output {

class TSelectExampleForm : public QWidget {
    Q_OBJECT
public:
    explicit TSelectExampleForm(QWidget* parent = nullptr);

    ui::TStringGrid* ExampleStringGrid;
    ui::TMemo* NodeMemo;
    ui::TMemo* SelectMemo;
    ui::TMemo* SelectionExplainMemo;
    QPushButton* CancelEButton;
    // Puts the caption of the selection window's example button back to
    // "See example"; set by that window.
    std::function<void()> OnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void CancelEButtonClick();
};

} // namespace varnelux::output
