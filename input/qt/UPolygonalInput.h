// The polygonal input tab: the nodal network and the polygonal data groups.
#pragma once

class QWidget;

namespace varnelux::ui {
struct TMainWindowContext;
}

namespace varnelux {

void BuildPolygonalInput(const ui::TMainWindowContext& main, QWidget* sheet);

} // namespace varnelux
