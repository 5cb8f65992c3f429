/*
 * Builds a window holding one memo with a permanent vertical scroll bar. Lines are appended to it
 * through AddLine, and this class never clears them.
 */
#include "output/qt/UWarningForm.h"

#include "ui/Memo.h"

#include <QVBoxLayout>

namespace varnelux::output {

TWarningForm::TWarningForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("WarningForm"));
    setWindowTitle(QStringLiteral("Warning"));
    auto* layout = new QVBoxLayout(this);
    WarningMemo = new ui::TMemo(this);
    WarningMemo->setObjectName(QStringLiteral("WarningMemo"));
    WarningMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    WarningMemo->SetLines(QStringList{QString()});
    layout->addWidget(WarningMemo);
    resize(600, 320);
}

void TWarningForm::AddLine(const QString& line)
{
    // There is no visibility check here, so lines are passed on while the window is hidden as
    // well.
    WarningMemo->AddLine(line);
}

} // namespace varnelux::output
