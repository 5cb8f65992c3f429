/*
 * Waits by processing events, without user input, and sleeping in slices of at most 20 ms until
 * the scaled time has passed.
 */
#include "ui/Pause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <algorithm>

namespace varnelux::ui {

namespace {
double pauseScale = 1.0;
}

void SetPauseScale(double scale)
{
    pauseScale = scale < 0 ? 0 : scale;
}

void Pause(int milliseconds)
{
    const int wait = static_cast<int>(milliseconds * pauseScale);
    QElapsedTimer timer;
    timer.start();
    // Do-while, so a zero wait still processes events once and the window repaints.
    do {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        const qint64 left = wait - timer.elapsed();
        if (left > 0)
            QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 20)));
    } while (timer.elapsed() < wait);
}

} // namespace varnelux::ui
