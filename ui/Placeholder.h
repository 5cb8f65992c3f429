// What a tab sheet shows while its content is not available in this build.
#pragma once

#include <QString>

class QWidget;

namespace varnelux::ui {

void ShowNotAvailable(QWidget* sheet, const QString& what);

} // namespace varnelux::ui
