#pragma once

#include <QIcon>

namespace ptable {

// The program's icon as compiled into it: the sizes a window manager shows, rendered at build time
// from the same drawing the installed theme carries. Cheap enough to load before the first frame,
// and the window's only icon: looking the theme's up cost several milliseconds of every start
// (the icon engine and image format plugins loaded, the theme's folders read) for the same drawing.
QIcon ProgramIcon();

} // namespace ptable
