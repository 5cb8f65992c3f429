/*
 * Wraps a line edit: every text change calls OnChange, and focus changes are passed to Events
 * after Qt's own handling.
 */
#include "ui/EditBox.h"

namespace varnelux::ui {

TEditBox::TEditBox(QWidget* parent)
    : QLineEdit(parent)
{
    // textChanged also fires when the program calls setText, not only when the user types.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
}

void TEditBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    Events.FocusIn(event);
}

void TEditBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    Events.FocusOut(event);
}

} // namespace varnelux::ui
