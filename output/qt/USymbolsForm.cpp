/*
 * Shows one of three fixed-pitch text lists in one window: output symbols, input symbols or the
 * rotation-key help, with the other two hidden. Request stores the choice in Choice and shows the
 * window. The resulting showEvent calls FormShow, which leaves only the memo for Choice visible.
 * The choice is applied only when the window is shown, so a Request while the window is visible
 * just raises it and keeps the current list.
 */
#include "output/qt/USymbolsForm.h"

#include "output/AuxTexts.h"
#include "ui/Memo.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace varnelux::output {

namespace {

ui::TMemo* SymbolMemo(QWidget* parent, const char* name, const TTextLines& lines)
{
    auto* memo = new ui::TMemo(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->UseFixedPitch();
    // Tab stops fall every 16 space widths, so tab-separated columns line up in the fixed-pitch
    // font.
    memo->setTabStopDistance(memo->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 16);
    memo->SetLines(lines);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

} // namespace

TSymbolsForm::TSymbolsForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , Choice(QString::fromLatin1(InputChoice))
{
    setObjectName(QStringLiteral("SymbolsForm"));
    setWindowTitle(QStringLiteral("Varnelux input/output symbols"));
    auto* layout = new QVBoxLayout(this);
    OutputSymbolsMemo = SymbolMemo(this, "OutputSymbolsMemo", OutputSymbolLines());
    InputSymbolsMemo = SymbolMemo(this, "InputSymbolsMemo", InputSymbolLines());
    KrMemo = SymbolMemo(this, "KrMemo", RotationKeyLines());
    for (ui::TMemo* memo : {OutputSymbolsMemo, InputSymbolsMemo, KrMemo})
        layout->addWidget(memo, 1);
    SymbolsCloseButton = new QPushButton(QStringLiteral("Close"), this);
    SymbolsCloseButton->setObjectName(QStringLiteral("SymbolsCloseButton"));
    layout->addWidget(SymbolsCloseButton, 0, Qt::AlignRight);
    connect(SymbolsCloseButton, &QPushButton::clicked, this, &QWidget::hide);
    resize(680, 460);
    FormShow();
}

void TSymbolsForm::Request(const char* choice)
{
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // Choice is set before show() so that the showEvent triggered by show() already uses it.
    Choice = QString::fromLatin1(choice);
    show();
    raise();
}

ui::TMemo* TSymbolsForm::VisibleMemo() const
{
    // isHidden is used instead of isVisible so that the answer still holds while the window itself
    // is hidden. After FormShow, exactly one memo is not hidden.
    for (ui::TMemo* memo : {OutputSymbolsMemo, InputSymbolsMemo, KrMemo})
        if (!memo->isHidden())
            return memo;
    return nullptr;
}

void TSymbolsForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TSymbolsForm::FormShow()
{
    // Any choice other than Input or Output shows the rotation-key memo, whether it is KrHelp or
    // an unknown string.
    ui::TMemo* shown = Choice == QLatin1String(InputChoice)    ? InputSymbolsMemo
                       : Choice == QLatin1String(OutputChoice) ? OutputSymbolsMemo
                                                               : KrMemo;
    for (ui::TMemo* memo : {OutputSymbolsMemo, InputSymbolsMemo, KrMemo})
        memo->setVisible(memo == shown);
}

} // namespace varnelux::output
