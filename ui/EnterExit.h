// Enter and exit events of an input control, the way a form sees them: a
// control is entered when the focus moves to it from another control of the
// program and left when the focus moves on. A box that an exit handler
// raises takes the focus without the control being left, and a handler
// never runs again while it is still running.
#pragma once

#include <QFocusEvent>

#include <functional>

namespace varnelux::ui {

class TEnterExit {
public:
    std::function<void()> OnEnter;
    std::function<void()> OnExit;

    // Runs the handler unless a box is open or a handler of this control is
    // running (a box raised by the handler moves the focus).
    void FireEnter() { Fire(OnEnter); }
    void FireExit() { Fire(OnExit); }

    // For the control's focus events.
    void FocusIn(const QFocusEvent* event);
    void FocusOut(const QFocusEvent* event);

private:
    void Fire(const std::function<void()>& handler);
    bool running_ = false;
};

} // namespace varnelux::ui
