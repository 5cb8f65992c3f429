// The graphics tab: graphs of output data.
#pragma once

class QWidget;

namespace varnelux::ui {
struct TMainWindowContext;
}

namespace varnelux {

void BuildGraphicsTab(const ui::TMainWindowContext& main, QWidget* sheet);

} // namespace varnelux
