#include "input/qt/UPolygonalInput.h"

#include "ui/Placeholder.h"

namespace varnelux {

void BuildPolygonalInput(app::TMainForm&, QWidget* sheet)
{
    ui::ShowNotAvailable(sheet, QStringLiteral("The editing of the polygonal data groups"));
}

} // namespace varnelux
