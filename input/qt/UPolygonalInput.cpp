#include "input/qt/UPolygonalInput.h"

#include "input/qt/GroupTabsBinding.h"

namespace varnelux {

void BuildPolygonalInput(app::TMainForm& form, QWidget* sheet)
{
    TGroupTabsBinding::Of(form).Build(sheet, false);
}

} // namespace varnelux
