#pragma once

#include <cmath>
#include <numbers>
#include <utility>

namespace ptable {

// A figure's box with its corners in order, as both canvases over Qt take it: it covers x1..x2-1 and
// y1..y2-1 (view/Canvas.h).
struct FigureBox {
    int x1, y1, x2, y2;
    int Width() const { return x2 - x1; }
    int Height() const { return y2 - y1; }
    bool IsEmpty() const { return x2 <= x1 || y2 <= y1; }
};

// The box of a figure given by two opposite corners in any order.
inline FigureBox OrderedBox(int x1, int y1, int x2, int y2) {
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    return {x1, y1, x2, y2};
}

// Angle in degrees of direction (dx, dy) (screen axes, y down), counter-clockwise on screen from
// 3 o'clock.
inline double ScreenAngle(double dx, double dy) {
    return std::atan2(-dy, dx) * 180.0 / std::numbers::pi;
}

} // namespace ptable
