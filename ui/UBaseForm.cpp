#include "ui/UBaseForm.h"

#include <QLabel>
#include <QPainter>
#include <QStatusBar>

namespace varnelux::ui {

namespace {

// The one simple panel: a text too long for the bar ends in "…", and the
// whole of it is the panel's tooltip.
class TStatusPanel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect area = contentsRect();
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    }
};

} // namespace

TBaseForm::TBaseForm(QWidget* parent)
    : QMainWindow(parent)
    , StatusBar1(statusBar())
    , statusText_(new TStatusPanel(this))
{
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    statusText_->setObjectName(QStringLiteral("StatusText_Label"));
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

} // namespace varnelux::ui
