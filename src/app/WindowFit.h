#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace ptable {

// Where the window goes on a screen and how high it is.
struct WindowPlace {
    QPoint frameTopLeft;
    QSize clientSize;
};

// The window's place in `available` (a screen's area without its panels) when the window manager
// frames it with `frame`: centred, `fullSize` where that fits, else lower, down to `shortestHeight`,
// with its width kept. A window that does not fit even so keeps its title bar on the screen, so
// that it can still be moved.
WindowPlace FitWindow(QRect available, QMargins frame, QSize fullSize, int shortestHeight);

} // namespace ptable
