/*
 * Builds the seasonal input tab from the group tabs alone, with the seasonal flag set.
 */
#include "input/qt/USeasonalInput.h"

#include "input/qt/GroupTabsBinding.h"

namespace varnelux {

void BuildSeasonalInput(const ui::TMainWindowContext& main, QWidget* sheet)
{
    TGroupTabsBinding::Build(main, sheet, true);
}

} // namespace varnelux
