#include "input/qt/USeasonalInput.h"

#include "input/qt/GroupTabsBinding.h"

namespace varnelux {

void BuildSeasonalInput(app::TMainForm& form, QWidget* sheet)
{
    TGroupTabsBinding::Of(form).Build(sheet, true);
}

} // namespace varnelux
