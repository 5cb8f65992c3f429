/*
 * Builds the exit window: a memo with a farewell text and a default Finish button. Both clicking
 * Finish and closing the window emit Finished. The main window connects this signal to the
 * application's quit, so the program ends here. Each time the window is shown, it sets its status
 * text and puts the focus on Finish.
 */
#include "app/UCloseForm.h"

#include "ui/Memo.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace varnelux::app {

TCloseForm::TCloseForm(QWidget* parent)
    : TBaseForm(parent)
{
    setObjectName(QStringLiteral("CloseForm"));
    setWindowTitle(QStringLiteral("Varnelux exit"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* memo = new ui::TMemo(central);
    memo->setObjectName(QStringLiteral("Close_Memo"));
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->SetLines(QStringList{
        QString(), QStringLiteral("Thank you for using Varnelux, the spatial agro-hydro-salinity model."), QString(),
        QStringLiteral("The working files of the data set have been removed; your input and output files stay "
                       "where you saved them.")});
    layout->addWidget(memo);
    Finish_Button = new QPushButton(QStringLiteral("Finish"), central);
    Finish_Button->setObjectName(QStringLiteral("Finish_Button"));
    // As the default button, Finish is pressed by Enter.
    Finish_Button->setDefault(true);
    layout->addWidget(Finish_Button, 0, Qt::AlignRight);
    setCentralWidget(central);
    resize(420, 220);
    // The click is forwarded directly as the Finished signal.
    connect(Finish_Button, &QPushButton::clicked, this, &TCloseForm::Finished);
}

void TCloseForm::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Runs on every show, so the prompt and the focus are restored each time.
    SetStatus(QStringLiteral("Click on Finish button to end program."));
    Finish_Button->setFocus();
}

void TCloseForm::closeEvent(QCloseEvent* event)
{
    // Closing is accepted and ends the program in the same way as Finish.
    event->accept();
    emit Finished();
}

} // namespace varnelux::app
