#include "input/qt/USeasonalInput.h"

#include "ui/Placeholder.h"

namespace varnelux {

void BuildSeasonalInput(app::TMainForm&, QWidget* sheet)
{
    ui::ShowNotAvailable(sheet, QStringLiteral("The editing of the seasonal data groups"));
}

} // namespace varnelux
