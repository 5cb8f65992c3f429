/*
 * Wraps a non-editable combo box: a user's choice calls OnChange, and focus changes are passed to
 * Events after Qt has handled them.
 */
#include "ui/ComboList.h"

namespace varnelux::ui {

TComboList::TComboList(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
    // activated comes only from the user, not from setCurrentIndex.
    connect(this, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange();
    });
}

void TComboList::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    Events.FocusIn(event);
}

void TComboList::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    Events.FocusOut(event);
}

} // namespace varnelux::ui
