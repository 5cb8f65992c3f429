// An edit box with enter, exit and change events.
#pragma once

#include "ui/EnterExit.h"

#include <QLineEdit>

#include <functional>

namespace varnelux::ui {

class TEditBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TEditBox(QWidget* parent = nullptr);

    TEnterExit Events;
    // The text changed, by the user or by the program.
    std::function<void()> OnChange;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace varnelux::ui
