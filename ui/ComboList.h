// A drop-down list of fixed items with enter, exit and change events; the
// change event follows a choice of the user only.
#pragma once

#include "ui/EnterExit.h"

#include <QComboBox>

#include <functional>

namespace varnelux::ui {

class TComboList : public QComboBox {
    Q_OBJECT
public:
    explicit TComboList(QWidget* parent = nullptr);

    TEnterExit Events;
    std::function<void()> OnChange;

    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index) { setCurrentIndex(index); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace varnelux::ui
