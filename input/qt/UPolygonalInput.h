// The polygonal input tab: the nodal network and the polygonal data groups.
#pragma once

class QWidget;

namespace varnelux::app {
class TMainForm;
}

namespace varnelux {

void BuildPolygonalInput(app::TMainForm& form, QWidget* sheet);

} // namespace varnelux
