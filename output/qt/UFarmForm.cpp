/*
 * Shows the farmers'-responses file of a run in a fixed-pitch memo. Each time the window is shown,
 * it derives the ".frs" name from OutputFileName, reads the file line by line and puts the lines
 * in the memo. If the file cannot be opened, it reports the error and leaves the memo empty.
 * OutputFileName must therefore be set before each show.
 */
#include "output/qt/UFarmForm.h"

#include "ui/Dialogs.h"
#include "ui/Memo.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QVBoxLayout>

namespace varnelux::output {

TFarmForm::TFarmForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FarmForm"));
    setWindowTitle(QStringLiteral("Farmers' responses"));
    auto* layout = new QVBoxLayout(this);
    FarmMemo = new ui::TMemo(this);
    FarmMemo->setObjectName(QStringLiteral("FarmMemo"));
    FarmMemo->UseFixedPitch();
    layout->addWidget(FarmMemo);
    resize(520, 440);
}

void TFarmForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TFarmForm::FormShow()
{
    // Cleared first, so a read that fails shows no lines left over from an earlier file.
    FarmMemo->clear();
    const QFileInfo output(OutputFileName);
    // Only the last suffix is replaced, and the folder is kept: "runs/a.b.out" gives
    // "runs/a.b.frs".
    const QString name = output.path() + QLatin1Char('/') + output.completeBaseName() + QStringLiteral(".frs");
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ui::Dialogs().ShowError(QStringLiteral("The farmers' responses file %1 cannot be read: %2")
                                    .arg(name, file.errorString()));
        return;
    }
    QTextStream in(&file);
    QStringList lines;
    while (!in.atEnd())
        lines << in.readLine();
    FarmMemo->SetLines(lines);
}

} // namespace varnelux::output
