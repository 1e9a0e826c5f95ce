#pragma once

#include <QIcon>

class QWidget;

namespace ptable {

// The program's icon as compiled into it: the sizes a window manager shows, rendered at build time
// from the same drawing the installed theme carries. Cheap enough to load before the first frame.
QIcon ProgramIcon();

// Gives the window the installed theme's icon of the program, when there is one, once its first
// frame is on the screen, so that it shows the icon of its menu entry. Looking a theme up costs
// several milliseconds, which the first frame need not wait for: until then the window shows the
// compiled-in icon, the same drawing.
void UseThemeIconAfterFirstFrame(QWidget& window);

} // namespace ptable
