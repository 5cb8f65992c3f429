#include "input/qt/UPolygonalInput.h"

#include "input/qt/GroupTabsBinding.h"
#include "input/qt/NetworkSetup.h"

namespace varnelux {

void BuildPolygonalInput(app::TMainForm& form, QWidget* sheet)
{
    TGroupTab* tab = TGroupTabsBinding::Of(form).Build(sheet, false);
    new TNetworkSetup(form, *tab, sheet);
}

} // namespace varnelux
