// varnelux: the desktop program. `varnelux FILE.inp` opens the input file at
// once (so that a file manager's "open with" works).
#include "app/UMainForm.h"
#include "ui/PageControl.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Varnelux"));
    QApplication::setApplicationName(QStringLiteral("varnelux"));
    QApplication::setDesktopFileName(QStringLiteral("varnelux"));

    varnelux::app::TMainForm mainForm;
    mainForm.show();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        const QString file = arguments.at(1);
        // Once the window is up, so that its messages have a parent.
        QTimer::singleShot(0, &mainForm, [&mainForm, file] {
            if (mainForm.OpenInputFile(file))
                mainForm.PageControl1->setCurrentWidget(mainForm.GeneralInput_TabSheet);
        });
    }
    return QApplication::exec();
}
