/*
 * Picks the picture folder and grabs widgets into PNG files. It also opens the example for the
 * Screenshots fixture, so each test starts with data in the window.
 */
#include "tests/ui/qt/Screenshots.h"

#include "ui/PageControl.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

namespace varnelux::testing {

QString ScreenshotFolder()
{
    const QByteArray folder = qgetenv("VARNELUX_SCREENSHOTS_DIR");
    const QString path = folder.isEmpty() ? QDir::tempPath() + QStringLiteral("/varnelux-screenshots")
                                          : QString::fromLocal8Bit(folder);
    QDir().mkpath(path);
    return path;
}

void SaveShot(QWidget* widget, const QString& name)
{
    // A fatal assertion here returns from SaveShot only; the calling test carries on with its next
    // shot.
    ASSERT_NE(widget, nullptr);
    widget->show();
    // Runs the pending layout and paint events so the grab sees the window as shown.
    QApplication::processEvents();
    const QString file = ScreenshotFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
    const QPixmap picture = widget->grab();
    ASSERT_FALSE(picture.isNull()) << name.toStdString();
    ASSERT_TRUE(picture.save(file)) << file.toStdString();
    EXPECT_GT(QFileInfo(file).size(), 1000) << file.toStdString();
}

void Screenshots::SetUp()
{
    TWindowTest::SetUp();
    Example = CopyExample(Start() / "data");
    Form().show();
    ASSERT_TRUE(Form().OpenInputFile(QString::fromStdString(Example.string())));
    Form().PageControl1->SetActivePage(Form().GeneralInput_TabSheet);
}

} // namespace varnelux::testing
