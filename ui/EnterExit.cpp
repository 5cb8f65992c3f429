#include "ui/EnterExit.h"

#include "ui/Dialogs.h"

namespace varnelux::ui {

namespace {

// Focus that comes and goes with another window (a message box, a menu, a
// switch to another program) neither enters nor leaves the control.
bool MovesWithinWindow(const QFocusEvent* event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace

void TEnterExit::FocusIn(const QFocusEvent* event)
{
    if (MovesWithinWindow(event))
        FireEnter();
}

void TEnterExit::FocusOut(const QFocusEvent* event)
{
    if (MovesWithinWindow(event))
        FireExit();
}

void TEnterExit::Fire(const std::function<void()>& handler)
{
    if (!handler || running_ || BoxOpen())
        return;
    running_ = true;
    try {
        handler();
    } catch (...) {
        running_ = false;
        throw;
    }
    running_ = false;
}

} // namespace varnelux::ui
