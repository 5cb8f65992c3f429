// The short pause that lets a wait text be read: the window is repainted and
// keeps painting while it waits, but takes no input.
#pragma once

namespace varnelux::ui {

void Pause(int milliseconds = 500);

// Tests shorten every pause (0 repaints and goes on at once).
void SetPauseScale(double scale);

} // namespace varnelux::ui
