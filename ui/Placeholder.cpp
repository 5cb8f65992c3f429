/*
 * Gives an empty sheet a layout with one centred, word-wrapped label naming what is not available;
 * the sheet must not have a layout yet.
 */
#include "ui/Placeholder.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varnelux::ui {

void ShowNotAvailable(QWidget* sheet, const QString& what)
{
    auto* layout = new QVBoxLayout(sheet);
    auto* label = new QLabel(what + QStringLiteral(" is not available yet in this version of Varnelux."), sheet);
    label->setObjectName(QStringLiteral("NotAvailable_Label"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
}

} // namespace varnelux::ui
