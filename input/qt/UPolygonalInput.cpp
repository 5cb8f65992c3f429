/*
 * Builds the polygonal input tab: the sheet's group tabs with the seasonal flag off, plus the
 * nodal network setup bound to those tabs.
 */
#include "input/qt/UPolygonalInput.h"

#include "input/qt/GroupTabsBinding.h"
#include "input/qt/NetworkSetup.h"

namespace varnelux {

void BuildPolygonalInput(const ui::TMainWindowContext& main, QWidget* sheet)
{
    TGroupTab* tab = TGroupTabsBinding::Build(main, sheet, false);
    new TNetworkSetup(main, *tab, sheet);
}

} // namespace varnelux
