#pragma once

#include <QIcon>

namespace ptable {

// The program's icon: the desktop theme's when the program is installed, otherwise the same
// pictures compiled into the program, so the window shows the icon of its menu entry either way.
QIcon ProgramIcon();

} // namespace ptable
