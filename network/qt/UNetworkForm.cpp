#include "network/qt/UNetworkForm.h"

#include "ui/Dialogs.h"

namespace varnelux {

void ShowNetworkMapWindow(app::TMainForm&)
{
    ui::Dialogs().ShowMessage(QStringLiteral("The network map is not available yet in this version of Varnelux."));
}

} // namespace varnelux
