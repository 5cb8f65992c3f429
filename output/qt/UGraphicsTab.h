// The graphics tab: graphs of output data.
#pragma once

class QWidget;

namespace varnelux::app {
class TMainForm;
}

namespace varnelux {

void BuildGraphicsTab(app::TMainForm& form, QWidget* sheet);

} // namespace varnelux
