// The seasonal input tab: the seasonal data groups.
#pragma once

class QWidget;

namespace varnelux::ui {
struct TMainWindowContext;
}

namespace varnelux {

void BuildSeasonalInput(const ui::TMainWindowContext& main, QWidget* sheet);

} // namespace varnelux
