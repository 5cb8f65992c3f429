// The output tab: the output file, its errors, and the selection of output data.
#pragma once

class QWidget;

namespace varnelux::ui {
struct TMainWindowContext;
}

namespace varnelux {

void BuildOutputTab(const ui::TMainWindowContext& main, QWidget* sheet);

} // namespace varnelux
