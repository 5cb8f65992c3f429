// The exit window: shown after the main window was closed and its working
// files removed; "Finish", or closing this window, ends the program.
#pragma once

#include "ui/UBaseForm.h"

class QPushButton;

namespace varnelux::app {

class TCloseForm : public ui::TBaseForm {
    Q_OBJECT
public:
    explicit TCloseForm(QWidget* parent = nullptr);

    QPushButton* Finish_Button;

signals:
    // The program is to end.
    void Finished();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace varnelux::app
