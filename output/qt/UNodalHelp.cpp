/*
 * Builds a help window with the network help text, wrapped to the widget's width, and a button
 * beneath it. The window itself does nothing with the button: a click is passed on as the
 * ExampleRequested signal, and whatever is connected to that signal decides how the example is
 * shown.
 */
#include "output/qt/UNodalHelp.h"

#include "output/AuxTexts.h"
#include "ui/Memo.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace varnelux::output {

TNodalHelpForm::TNodalHelpForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("NodalHelpForm"));
    setWindowTitle(QStringLiteral("Polygonal network help"));
    auto* layout = new QVBoxLayout(this);
    NodalHelp_Memo = new ui::TMemo(this);
    NodalHelp_Memo->setObjectName(QStringLiteral("NodalHelp_Memo"));
    NodalHelp_Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    NodalHelp_Memo->SetLines(NetworkHelpLines());
    layout->addWidget(NodalHelp_Memo);
    SeeNetwork_Button = new QPushButton(QStringLiteral("Example of netwok"), this);
    SeeNetwork_Button->setObjectName(QStringLiteral("SeeNetwork_Button"));
    layout->addWidget(SeeNetwork_Button, 0, Qt::AlignRight);
    connect(SeeNetwork_Button, &QPushButton::clicked, this, &TNodalHelpForm::ExampleRequested);
    resize(420, 460);
}

} // namespace varnelux::output
