#include "app/UBaseForm.h"

#include <QLabel>
#include <QStatusBar>

namespace varnelux::app {

TBaseForm::TBaseForm(QWidget* parent)
    : QMainWindow(parent)
    , StatusBar1(statusBar())
    , statusText_(new QLabel(this))
{
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    statusText_->setObjectName(QStringLiteral("StatusText_Label"));
    statusText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The text takes the width of the bar; a long one is cut rather than
    // widening the window.
    statusText_->setMinimumWidth(1);
    StatusBar1->addWidget(statusText_, 1);
    StatusBar1->setSizeGripEnabled(true);
}

void TBaseForm::SetStatus(const QString& text)
{
    statusText_->setText(text);
    statusText_->setToolTip(text);
    if (isVisible())
        repaint();
}

QString TBaseForm::Status() const
{
    return statusText_->text();
}

} // namespace varnelux::app
