#pragma once

#include <QIcon>

class QWidget;

namespace ptable {

// The program's icon as compiled into it: the sizes a window manager shows, rendered at build time
// from the same drawing the installed theme carries. Cheap enough to load before the first frame.
QIcon ProgramIcon();

// Gives the window the installed theme's icon of the program when there is one, so that it shows
// the icon of its menu entry. Looking a theme up costs several milliseconds, so the window asks
// once it is on the screen with the compiled-in icon.
void UseThemeIcon(QWidget& window);

} // namespace ptable
