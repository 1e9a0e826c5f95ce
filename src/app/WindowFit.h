#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace ptable {

// Where the window goes on a screen, how large it is, and whether its content scrolls in it.
struct WindowPlace {
    QPoint frameTopLeft;
    QSize clientSize;
    bool scrolls = false;
};

// The window's place in `available` (a screen's area without its panels) when the window manager
// frames it with `frame`: centred, `fullSize` where that fits, else lower, down to `shortestHeight`,
// with its width kept. Where even that does not fit, the window fills the free area and its content
// of `fullSize` scrolls inside it, with room for scroll bars `scrollBarExtent` pixels thick, so that
// every control can be reached.
WindowPlace FitWindow(QRect available, QMargins frame, QSize fullSize, int shortestHeight,
                      int scrollBarExtent);

} // namespace ptable
