#include "platform/ImageCanvas.h"

#include "platform/QtConversions.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <utility>

namespace ptable {

namespace {

// A figure's box with its corners in order; it covers x1..x2-1 and y1..y2-1.
struct Box {
    int x1, y1, x2, y2;
    int Width() const { return x2 - x1; }
    int Height() const { return y2 - y1; }
    bool IsEmpty() const { return x2 <= x1 || y2 <= y1; }
    QRect Area() const { return QRect(x1, y1, Width(), Height()); }
    // Qt strokes a rectangle of width w with a one-pixel pen over w + 1 pixels, so the curve that
    // outlines our box runs through the centres of its border pixels.
    QRect Outline() const { return QRect(x1, y1, Width() - 1, Height() - 1); }
};

Box Ordered(int x1, int y1, int x2, int y2) {
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    return {x1, y1, x2, y2};
}

// Angle in degrees of direction (dx, dy) (screen axes, y down), counter-clockwise on screen from
// 3 o'clock.
double ScreenAngle(double dx, double dy) {
    return std::atan2(-dy, dx) * 180.0 / std::numbers::pi;
}

QPointF Direction(double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return {std::cos(radians), -std::sin(radians)};
}

// The area between the rays from the box centre at `start` and `start + span` degrees, far enough
// out to hold the whole ellipse. Coordinates here are pixel edges: the box centre (x1 + x2) / 2
// is where the rays meet, and a pixel belongs to the area when its centre does.
QPainterPath Sector(const Box& box, double start, double span) {
    const QPointF apex((box.x1 + box.x2) / 2.0, (box.y1 + box.y2) / 2.0);
    const double reach = 2.0 * std::max(box.Width(), box.Height());
    const int steps = static_cast<int>(std::ceil(span / 45.0));
    QPainterPath sector(apex);
    for (int i = 0; i <= steps; ++i)
        sector.lineTo(apex + reach * Direction(start + span * i / steps));
    sector.closeSubpath();
    return sector;
}

// The pixels of the box's centre and of the point where the ray at `degrees` meets the curve that
// Ellipse draws through the centres of the box's border pixels.
QPoint CentrePixel(const Box& box) {
    return {static_cast<int>(std::floor((box.x1 + box.x2) / 2.0)),
            static_cast<int>(std::floor((box.y1 + box.y2) / 2.0))};
}

QPoint RimPixel(const Box& box, double degrees) {
    const QPointF centre((box.x1 + box.x2 - 1) / 2.0, (box.y1 + box.y2 - 1) / 2.0);
    const double a = (box.Width() - 1) / 2.0;
    const double b = (box.Height() - 1) / 2.0;
    const QPointF d = Direction(degrees);
    const QPointF rim = centre + d / std::hypot(d.x() / a, d.y() / b);
    return {static_cast<int>(std::floor(rim.x() + 0.5)), static_cast<int>(std::floor(rim.y() + 0.5))};
}

// Bresenham's walk from `from` to `to`, with or without `to` itself; 64-bit so that no pair of
// coordinates overflows. Only the pixels inside `bounds` are kept.
QPolygon LinePixels(QPoint from, QPoint to, bool withEnd, const QRect& bounds) {
    const std::int64_t dx = std::llabs(std::int64_t{to.x()} - from.x());
    const std::int64_t dy = -std::llabs(std::int64_t{to.y()} - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    std::int64_t error = dx + dy;
    std::int64_t x = from.x();
    std::int64_t y = from.y();
    QPolygon pixels;
    for (;;) {
        const bool atEnd = x == to.x() && y == to.y();
        if ((withEnd || !atEnd) && x >= bounds.left() && x <= bounds.right() && y >= bounds.top() &&
            y <= bounds.bottom())
            pixels.append(QPoint(static_cast<int>(x), static_cast<int>(y)));
        if (atEnd)
            return pixels;
        const std::int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

// Pen and brush for a curved figure. The curve is stroked in the pen; with a clear pen it is
// stroked in the brush colour instead, so that the filled figure still covers its whole box as
// Rectangle's does. Returns false when neither outline nor inside is drawn.
bool SetUpFigure(QPainter& painter, const Canvas& canvas) {
    const bool outlined = canvas.GetPenStyle() == PenStyle::psSolid;
    const bool filled = canvas.GetBrushStyle() == BrushStyle::bsSolid;
    if (!outlined && !filled)
        return false;
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Width 0 is Qt's cosmetic one-pixel pen, whose aliased pixels are exact.
    painter.setPen(QPen(ToQColor(outlined ? canvas.GetPenColour() : canvas.GetBrushColour()), 0));
    painter.setBrush(filled ? QBrush(ToQColor(canvas.GetBrushColour())) : QBrush(Qt::NoBrush));
    return true;
}

} // namespace

ImageCanvas::ImageCanvas(int width, int height)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32) {
    image_.fill(Qt::white);
}

void ImageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const Box box = Ordered(x1, y1, x2, y2);
    if (box.IsEmpty() || image_.isNull())
        return;
    QPainter painter(&image_);
    const QRect area = box.Area();
    if (GetPenStyle() == PenStyle::psClear) {
        if (GetBrushStyle() == BrushStyle::bsSolid)
            painter.fillRect(area, ToQColor(GetBrushColour()));
        return;
    }
    if (GetBrushStyle() == BrushStyle::bsSolid && box.Width() > 2 && box.Height() > 2)
        painter.fillRect(area.adjusted(1, 1, -1, -1), ToQColor(GetBrushColour()));
    // The border as four strips, so that no stroking rule decides its pixels.
    const QColor pen = ToQColor(GetPenColour());
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), pen);
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), pen);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), pen);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), pen);
}

void ImageCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const Box box = Ordered(x1, y1, x2, y2);
    if (box.IsEmpty() || image_.isNull())
        return;
    QPainter painter(&image_);
    if (!SetUpFigure(painter, *this))
        return;
    if (box.Width() <= 2 || box.Height() <= 2) {
        // Too thin to have an inside: the outline is the whole box.
        painter.fillRect(box.Area(), painter.pen().color());
        return;
    }
    painter.drawEllipse(box.Outline());
}

void ImageCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const Box box = Ordered(x1, y1, x2, y2);
    if (box.IsEmpty() || image_.isNull())
        return;
    // Directions from the box centre, doubled so that a half-pixel centre stays an integer and
    // the same-radial test is exact.
    const std::int64_t dx3 = 2 * std::int64_t{x3} - box.x1 - box.x2;
    const std::int64_t dy3 = 2 * std::int64_t{y3} - box.y1 - box.y2;
    const std::int64_t dx4 = 2 * std::int64_t{x4} - box.x1 - box.x2;
    const std::int64_t dy4 = 2 * std::int64_t{y4} - box.y1 - box.y2;
    const bool sameRadial = dx3 * dy4 == dy3 * dx4 && dx3 * dx4 + dy3 * dy4 >= 0;
    if (sameRadial || box.Width() <= 2 || box.Height() <= 2) {
        Ellipse(box.x1, box.y1, box.x2, box.y2);
        return;
    }
    QPainter painter(&image_);
    if (!SetUpFigure(painter, *this))
        return;
    const double start = ScreenAngle(static_cast<double>(dx3), static_cast<double>(dy3));
    double span = std::fmod(ScreenAngle(static_cast<double>(dx4), static_cast<double>(dy4)) - start, 360.0);
    if (span <= 0.0)
        span += 360.0;
    // The wedge is the ellipse as Ellipse draws it, fill and curve, cut to the sector between
    // the two rays; then the two radii close it. So a wedge's pixels on the curve are exactly
    // those of the whole ellipse, and wedges that make up a full circle show an even rim.
    painter.save();
    painter.setClipPath(Sector(box, start, span));
    painter.drawEllipse(box.Outline());
    painter.restore();
    const QPoint centre = CentrePixel(box);
    QPolygon radii = LinePixels(centre, RimPixel(box, start), true, image_.rect());
    radii += LinePixels(centre, RimPixel(box, start + span), true, image_.rect());
    painter.drawPoints(radii);
}

void ImageCanvas::DrawLine(Point from, Point to) {
    if (GetPenStyle() == PenStyle::psClear || image_.isNull())
        return;
    const QPolygon pixels = LinePixels(QPoint(from.x, from.y), QPoint(to.x, to.y), false, image_.rect());
    if (pixels.isEmpty())
        return;
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ToQColor(GetPenColour()), 0));
    painter.drawPoints(pixels);
}

int ImageCanvas::DrawText(int x, int y, std::u16string_view text) {
    QFont font = PointFont(ToQString(GetFontName()), GetFontSize());
    // Grey glyph edges, never coloured fringes: the picture is copied to screens of any layout.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    const QFontMetrics metrics(font, &image_);
    const QString line = ToQString(text);
    const int advance = metrics.horizontalAdvance(line);
    if (image_.isNull())
        return advance;
    QPainter painter(&image_);
    if (GetBrushStyle() == BrushStyle::bsSolid)
        painter.fillRect(QRect(x, y, advance, metrics.ascent() + metrics.descent()),
                         ToQColor(GetBrushColour()));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(x, y + metrics.ascent()), line);
    return advance;
}

void ImageCanvas::Draw(int x, int y, const ImageCanvas& picture) {
    if (image_.isNull())
        return;
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(x, y), picture.image_);
}

} // namespace ptable
