// The list of symbols: the input list, the output list, or the help on the
// rotation key, one at a time. The list asked for is applied when the window
// becomes visible; a request while it is open only brings it to the front.
#pragma once

#include <QWidget>

class QPushButton;

namespace varnelux::ui {
class TMemo;
}

namespace varnelux::output {

class TSymbolsForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* InputChoice = "Input";
    static constexpr const char* OutputChoice = "Output";
    static constexpr const char* KrHelpChoice = "KrHelp";

    explicit TSymbolsForm(QWidget* parent = nullptr);

    // Sets the choice and shows the window (or brings it to the front).
    void Request(const char* choice);

    // The program-wide symbol-list choice.
    QString Choice;
    ui::TMemo* OutputSymbolsMemo;
    ui::TMemo* InputSymbolsMemo;
    ui::TMemo* KrMemo;
    QPushButton* SymbolsCloseButton;

    // The memo that is shown.
    ui::TMemo* VisibleMemo() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
};

} // namespace varnelux::output
