// The seasonal input tab: the seasonal data groups.
#pragma once

class QWidget;

namespace varnelux::app {
class TMainForm;
}

namespace varnelux {

void BuildSeasonalInput(app::TMainForm& form, QWidget* sheet);

} // namespace varnelux
