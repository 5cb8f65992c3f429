#include "output/qt/UGraphicsTab.h"

#include "ui/Placeholder.h"

namespace varnelux {

void BuildGraphicsTab(app::TMainForm&, QWidget* sheet)
{
    ui::ShowNotAvailable(sheet, QStringLiteral("The graphics page"));
}

} // namespace varnelux
