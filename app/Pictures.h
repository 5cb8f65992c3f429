// The pictures of the program, drawn by it: the icon, the introduction
// figure, and the figure that explains the symbols of the input.
#pragma once

#include <QIcon>
#include <QImage>
#include <QStringList>

namespace varnelux::app {

QIcon ProgramIcon();
// The icon at one size, for the icon file shipped for desktops.
QImage ProgramIconImage(int size);
QStringList IntroText();
QImage IntroPicture();
QImage InputSymbolsFigure();

} // namespace varnelux::app
