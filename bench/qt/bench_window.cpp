// How quickly the desktop program is usable: making the main window (with
// every other window), showing it, opening the shipped example, and
// bringing each tab to the front. Offscreen, messages answered at once, the
// wait pauses cut out; best and mean of a few rounds, in milliseconds.
#include "app/UMainForm.h"
#include "bench/BenchReport.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "ui/Pause.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// Answers every dialog without waiting, so the rounds run unattended. Messages and errors are
// dropped, a yes/no question gets yes, a yes/no/cancel question gets no, and both file choosers
// return an empty name.
class TSilentDialogs final : public varnelux::ui::TDialogs {
public:
    void ShowMessage(const QString&) override {}
    void ShowError(const QString&) override {}
    bool AskYesNo(const QString&) override { return true; }
    varnelux::ui::TAnswer AskYesNoCancel(const QString&) override { return varnelux::ui::TAnswer::No; }
    QString OpenFileName(const varnelux::ui::TFileDialogSpec&) override { return {}; }
    QString SaveFileName(const varnelux::ui::TFileDialogSpec&) override { return {}; }
};

} // namespace

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    // When the caller names no Qt platform, an offscreen one is set here, before the QApplication
    // is made; a platform already named in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("varnelux-bench"));
    varnelux::ui::SetDialogs(std::make_unique<TSilentDialogs>());
    // Set once, before any window exists, so every round runs with the silent dialogs and without
    // pauses.
    varnelux::ui::SetPauseScale(0);

    const fs::path folder = fs::temp_directory_path() / "varnelux-bench-window";
    fs::create_directories(folder);
    const fs::path example = folder / "example.inp";
    fs::copy_file(fs::path(VARNELUX_EXAMPLE), example, fs::copy_options::overwrite_existing);
    // The temporary folder becomes the working folder, so anything written by a relative name
    // lands there and is removed with the folder at the end.
    fs::current_path(folder);

    const int rounds = 10;
    std::vector<double> start, open, tabs;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        auto form = std::make_unique<varnelux::app::TMainForm>();
        form->show();
        // Letting the queued events run means the first showing and painting are counted in this
        // round's start time.
        QApplication::processEvents();
        start.push_back(timer.nsecsElapsed() / 1e6);

        // Restarting the timer makes each measure cover only its own step.
        timer.restart();
        form->OpenInputFile(QString::fromStdString(example.string()));
        QApplication::processEvents();
        open.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        varnelux::ui::TPageControl* pages = form->PageControl1;
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            // repaint draws at once rather than queueing, so the measure covers the drawing of
            // every page and not only the switch between tabs.
            pages->currentWidget()->repaint();
        }
        tabs.push_back(timer.nsecsElapsed() / 1e6);
        // Called while the form still exists; the form itself is destroyed when the round's scope
        // ends.
        form->Restart_ButtonClick();
    }
    Report("main window made and shown", start);
    Report("example opened and shown", open);
    Report("all seven tabs brought to the front", tabs);
    fs::remove_all(folder);
    return 0;
}
