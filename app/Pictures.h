// The pictures of the program, drawn by it: the icon, the introduction
// figure, and the figure that explains the symbols of the input.
#pragma once

#include <QIcon>
#include <QImage>
#include <QStringList>

namespace varnelux::app {

// The icon of the program (app/varnelux.svg, also shipped for desktops).
QIcon ProgramIcon();
QStringList IntroText();
QImage IntroPicture();
QImage InputSymbolsFigure();

} // namespace varnelux::app
