#include "platform/VectorCanvas.h"

#include "platform/CachedFont.h"
#include "platform/FigureBox.h"
#include "platform/QtConversions.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace ptable {

namespace {

QRectF Area(const FigureBox& box) {
    return QRectF(box.x1, box.y1, box.Width(), box.Height());
}
// The curve through the centres of the border pixels.
QRectF Outline(const FigureBox& box) {
    return QRectF(box.x1 + 0.5, box.y1 + 0.5, box.Width() - 1, box.Height() - 1);
}

double ToDegrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

// QPainterPath::arcTo measures its angles on the ellipse's parameter, not as directions from its
// centre; this gives the parameter of the point where the ray at `degrees` meets the ellipse.
double ArcParameter(const QRectF& ellipse, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return ToDegrees(std::atan2(ellipse.width() * std::sin(radians), ellipse.height() * std::cos(radians)));
}

} // namespace

VectorCanvas::VectorCanvas(QPainter& painter, int width, int height)
    : painter_(painter)
    , width_(std::max(width, 0))
    , height_(std::max(height, 0))
    , metricsDevice_(1, 1, QImage::Format_RGB32) {}

void VectorCanvas::Fill(const QRectF& area, Colour colour) {
    if (area.isEmpty())
        return;
    // Aliased, so that at a fractional scale an edge falls on one device pixel instead of two
    // half-coloured ones; at whole scales the edges land on device pixels either way.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillRect(area, ToQColor(colour));
}

void VectorCanvas::DrawFigure(const QPainterPath& figure) {
    const bool outlined = GetPenStyle() == PenStyle::Solid;
    const bool filled = GetBrushStyle() == BrushStyle::Solid;
    if (!outlined && !filled)
        return;
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(QPen(ToQColor(outlined ? GetPenColour() : GetBrushColour()), 1.0));
    painter_.setBrush(filled ? QBrush(ToQColor(GetBrushColour())) : QBrush(Qt::NoBrush));
    painter_.drawPath(figure);
}

void VectorCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    // Strips, as the pixel canvas draws them, so that the border covers its pixels at any scale.
    FillRectangle(OrderedBox(x1, y1, x2, y2), SolidPen(*this), SolidBrush(*this),
                  [this](const FigureBox& area, Colour colour) { Fill(Area(area), colour); });
}

void VectorCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const FigureBox box = OrderedBox(x1, y1, x2, y2);
    if (box.IsEmpty())
        return;
    if (box.IsThin()) {
        // Too thin to have an inside: the outline is the whole box.
        if (GetPenStyle() == PenStyle::Solid || GetBrushStyle() == BrushStyle::Solid)
            Fill(Area(box), GetPenStyle() == PenStyle::Solid ? GetPenColour() : GetBrushColour());
        return;
    }
    QPainterPath figure;
    figure.addEllipse(Outline(box));
    DrawFigure(figure);
}

void VectorCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const FigureBox box = OrderedBox(x1, y1, x2, y2);
    if (box.IsEmpty())
        return;
    const std::optional<WedgeAngles> angles = PieAngles(box, x3, y3, x4, y4);
    if (!angles || box.IsThin()) {
        Ellipse(box.x1, box.y1, box.x2, box.y2);
        return;
    }
    const double start = angles->start;
    const double span = angles->span;
    const QRectF outline = Outline(box);
    const double startParameter = ArcParameter(outline, start);
    double parameterSpan = std::fmod(ArcParameter(outline, start + span) - startParameter, 360.0);
    if (parameterSpan <= 0.0)
        parameterSpan += 360.0;
    QPainterPath wedge(outline.center());
    wedge.arcTo(outline, startParameter, parameterSpan);
    wedge.closeSubpath();
    DrawFigure(wedge);
}

void VectorCanvas::DrawLine(Point from, Point to) {
    if (GetPenStyle() == PenStyle::Clear || from == to)
        return;
    // A level or upright line is the strip of pixels from `from` up to the one before `to`.
    if (from.x == to.x || from.y == to.y) {
        const auto [left, right] = LinePixelSpan(from.x, to.x);
        const auto [top, bottom] = LinePixelSpan(from.y, to.y);
        Fill(QRectF(QPointF(left, top), QPointF(right + 1.0, bottom + 1.0)), GetPenColour());
        return;
    }
    // A slanted line runs between the centres of its end pixels; the drawing code uses none.
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(QPen(ToQColor(GetPenColour()), 1.0, Qt::SolidLine, Qt::FlatCap));
    painter_.drawLine(QPointF(from.x + 0.5, from.y + 0.5), QPointF(to.x + 0.5, to.y + 0.5));
}

int VectorCanvas::TextWidth(std::u16string_view text) const {
    return SharedFont(GetFontName(), GetFontSize(), metricsDevice_)->Lay(text).advance;
}

int VectorCanvas::DrawText(int x, int y, std::u16string_view text) {
    const std::shared_ptr<CachedFont> font = SharedFont(GetFontName(), GetFontSize(), metricsDevice_);
    const CachedFont::Text& laid = font->Lay(text);
    if (GetBrushStyle() == BrushStyle::Solid)
        Fill(QRectF(x, y, laid.advance, font->Height()), GetBrushColour());
    painter_.setFont(font->PlainFont());
    painter_.setPen(ToQColor(GetFontColour()));
    painter_.drawText(QPointF(x, y + font->Ascent()), laid.line);
    return laid.advance;
}

} // namespace ptable
