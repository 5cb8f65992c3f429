// The output tab: the output file, its errors, and the selection of output data.
#pragma once

class QWidget;

namespace varnelux::app {
class TMainForm;
}

namespace varnelux {

void BuildOutputTab(app::TMainForm& form, QWidget* sheet);

} // namespace varnelux
