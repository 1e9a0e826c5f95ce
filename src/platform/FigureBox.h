#pragma once

#include "view/Canvas.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <utility>

namespace ptable {

// A figure's box with its corners in order, as both canvases over Qt take it: it covers x1..x2-1 and
// y1..y2-1 (view/Canvas.h).
struct FigureBox {
    int x1, y1, x2, y2;
    int Width() const { return x2 - x1; }
    int Height() const { return y2 - y1; }
    bool IsEmpty() const { return x2 <= x1 || y2 <= y1; }
    // Too narrow or too low for a curve: drawn as a plain block.
    bool IsThin() const { return Width() <= 2 || Height() <= 2; }
};

// The box's border as four one-pixel strips, top, bottom, left and right, which both canvases fill
// so that no stroking rule decides the border's pixels.
inline std::array<FigureBox, 4> BorderStrips(const FigureBox& box) {
    return {{{box.x1, box.y1, box.x2, box.y1 + 1},
             {box.x1, box.y2 - 1, box.x2, box.y2},
             {box.x1, box.y1, box.x1 + 1, box.y2},
             {box.x2 - 1, box.y1, box.x2, box.y2}}};
}

// The canvas's pen and brush colours, none when clear.
inline std::optional<Colour> SolidPen(const Canvas& canvas) {
    return canvas.GetPenStyle() == PenStyle::Solid ? std::optional(canvas.GetPenColour()) : std::nullopt;
}
inline std::optional<Colour> SolidBrush(const Canvas& canvas) {
    return canvas.GetBrushStyle() == BrushStyle::Solid ? std::optional(canvas.GetBrushColour())
                                                       : std::nullopt;
}

// A rectangle's pixels as the areas a canvas fills, in order: with a clear pen (none) the brush
// over the whole box; otherwise the brush inside a one-pixel border, when the box has an inside,
// then the border's four strips in the pen, so that no stroking rule decides the border's pixels.
// Nothing for an empty box or a clear pen and brush. fill(box, colour) fills one area.
template <typename FillArea>
void FillRectangle(const FigureBox& box, std::optional<Colour> pen, std::optional<Colour> brush,
                   FillArea fill) {
    if (box.IsEmpty())
        return;
    if (!pen) {
        if (brush)
            fill(box, *brush);
        return;
    }
    if (box.IsThin()) {
        fill(box, *pen);
        return;
    }
    if (brush)
        fill(FigureBox{box.x1 + 1, box.y1 + 1, box.x2 - 1, box.y2 - 1}, *brush);
    for (const FigureBox& strip : BorderStrips(box))
        fill(strip, *pen);
}

// Along one axis, the first and the last pixel of a level or upright line from `start` up to the
// one before `end`; the one pixel `start` where the line does not move along the axis. The last
// pixel itself, not one past it, so that no line overflows at INT_MAX.
inline std::pair<int, int> LinePixelSpan(int start, int end) {
    if (start < end)
        return {start, end - 1};
    if (start > end)
        return {end + 1, start};
    return {start, start};
}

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

// A pie wedge's rays from its box's centre, as degrees counter-clockwise on screen from 3 o'clock:
// the first ray's angle and the span to the second, in (0, 360].
struct WedgeAngles {
    double start;
    double span;
};

// The wedge whose rays run from the box's centre through (x3, y3) and (x4, y4); none when both
// points give the same radial, which makes the whole ellipse.
inline std::optional<WedgeAngles> PieAngles(const FigureBox& box, int x3, int y3, int x4, int y4) {
    // Directions from the box centre, doubled so that a half-pixel centre stays an integer and the
    // same-radial test is exact.
    const std::int64_t dx3 = 2 * std::int64_t{x3} - box.x1 - box.x2;
    const std::int64_t dy3 = 2 * std::int64_t{y3} - box.y1 - box.y2;
    const std::int64_t dx4 = 2 * std::int64_t{x4} - box.x1 - box.x2;
    const std::int64_t dy4 = 2 * std::int64_t{y4} - box.y1 - box.y2;
    if (dx3 * dy4 == dy3 * dx4 && dx3 * dx4 + dy3 * dy4 >= 0)
        return std::nullopt;
    const double start = ScreenAngle(static_cast<double>(dx3), static_cast<double>(dy3));
    double span = std::fmod(ScreenAngle(static_cast<double>(dx4), static_cast<double>(dy4)) - start, 360.0);
    if (span <= 0.0)
        span += 360.0;
    return WedgeAngles{start, span};
}

} // namespace ptable
