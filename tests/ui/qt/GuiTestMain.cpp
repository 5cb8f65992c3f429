// The window tests: one QApplication on the offscreen platform, settings in
// a folder of their own, no pauses, and dialogs that refuse to open unless a
// test scripted their answers.
#include "tests/ui/qt/ScriptedDialogs.h"
#include "ui/Pause.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The tests never touch the user's own settings (recent files, geometry).
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settings;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VarneluxTests"));
    QApplication::setApplicationName(QStringLiteral("varnelux-tests"));
    varnelux::ui::SetPauseScale(0);
    // A box that no test scripted fails that test instead of waiting forever.
    varnelux::ui::SetDialogs(std::make_unique<varnelux::testing::TScriptedDialogs>());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
