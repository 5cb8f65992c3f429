#include "output/qt/UOutputTab.h"

#include "ui/Placeholder.h"

namespace varnelux {

void BuildOutputTab(app::TMainForm&, QWidget* sheet)
{
    ui::ShowNotAvailable(sheet, QStringLiteral("The output page"));
}

} // namespace varnelux
