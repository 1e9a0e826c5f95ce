#include "platform/ImageCanvas.h"

#include "platform/AreaStore.h"
#include "platform/CachedFont.h"
#include "platform/FigureBox.h"
#include "platform/QtConversions.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <utility>

namespace ptable {

namespace {

QRect Area(const FigureBox& box) {
    return QRect(box.x1, box.y1, box.Width(), box.Height());
}
// Qt strokes a rectangle of width w with a one-pixel pen over w + 1 pixels, so the curve that
// outlines our box runs through the centres of its border pixels.
QRect Outline(const FigureBox& box) {
    return QRect(box.x1, box.y1, box.Width() - 1, box.Height() - 1);
}

QPointF Direction(double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return {std::cos(radians), -std::sin(radians)};
}

// The area between the rays from the box centre at `start` and `start + span` degrees, far enough
// out to hold the whole ellipse. Coordinates here are pixel edges: the box centre (x1 + x2) / 2
// is where the rays meet, and a pixel belongs to the area when its centre does.
QPainterPath Sector(const FigureBox& box, double start, double span) {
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
QPoint CentrePixel(const FigureBox& box) {
    return {static_cast<int>(std::floor((box.x1 + box.x2) / 2.0)),
            static_cast<int>(std::floor((box.y1 + box.y2) / 2.0))};
}

QPoint RimPixel(const FigureBox& box, double degrees) {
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

} // namespace

ImageCanvas::ImageCanvas(int width, int height)
    : ImageCanvas(QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32)) {}

ImageCanvas::ImageCanvas(QImage picture)
    : image_(std::move(picture)) {
    image_.fill(Qt::white);
}

QPainter& ImageCanvas::Painter() {
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        penUse_ = PenUse::Unset;
        brushSet_ = false;
    }
    return painter_;
}

// Qt's raster engine writes every call straight into the image, so ending is all it takes for the
// picture to be complete; a copy made while a painter is open would share the pixels still to come.
void ImageCanvas::EndPainting() const {
    if (painter_.isActive())
        painter_.end();
}

QImage ImageCanvas::Image() const {
    EndPainting();
    return image_;
}

// Qt's raster engine also writes each call straight into the pixels, so these writes and the
// painter's fall in the order they are made. The image is never shared while it is being drawn on
// (Image() hands out a copy only after ending the painter, and the next drawing detaches it), so
// the pixels written here are those the open painter draws on.
void ImageCanvas::Fill(const QRect& area, Colour colour) {
    const QRect clipped = area & image_.rect();
    if (clipped.isEmpty())
        return;
    // Opaque, as QPainter::fillRect writes an opaque colour into an RGB32 image.
    const QRgb pixel = qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
    // Eight pixels a copy: a memcpy of fixed size compiles to a few wide stores.
    constexpr int BlockSize = 8;
    std::array<QRgb, BlockSize> block;
    block.fill(pixel);
    const int width = clipped.width();
    const qsizetype stride = image_.bytesPerLine();
    uchar* row = image_.bits() + clipped.top() * stride + clipped.left() * qsizetype{sizeof(QRgb)};
    for (int y = 0; y < clipped.height(); ++y, row += stride) {
        QRgb* const pixels = reinterpret_cast<QRgb*>(row);
        int x = 0;
        for (; x + BlockSize <= width; x += BlockSize)
            std::memcpy(pixels + x, block.data(), sizeof block);
        for (; x < width; ++x)
            pixels[x] = pixel;
    }
}

void ImageCanvas::UseFigurePen(Colour colour) {
    if (penUse_ == PenUse::Figure && penColour_ == colour)
        return;
    // Width 0 is Qt's cosmetic one-pixel pen, whose aliased pixels are exact.
    painter_.setPen(QPen(ToQColor(colour), 0));
    penUse_ = PenUse::Figure;
    penColour_ = colour;
}

// Glyphs take the font's colour, whatever the canvas's pen.
void ImageCanvas::UseTextPen(Colour colour) {
    if (penUse_ == PenUse::Text && penColour_ == colour)
        return;
    painter_.setPen(ToQColor(colour));
    penUse_ = PenUse::Text;
    penColour_ = colour;
}

void ImageCanvas::UseBrush(std::optional<Colour> colour) {
    if (brushSet_ && brushColour_ == colour)
        return;
    painter_.setBrush(colour ? QBrush(ToQColor(*colour)) : QBrush(Qt::NoBrush));
    brushSet_ = true;
    brushColour_ = colour;
}

// The curve is stroked in the pen; with a clear pen it is stroked in the brush colour instead, so
// that the filled figure still covers its whole box as Rectangle's does.
bool ImageCanvas::SetUpFigure() {
    const bool outlined = GetPenStyle() == PenStyle::Solid;
    const bool filled = GetBrushStyle() == BrushStyle::Solid;
    if (!outlined && !filled)
        return false;
    Painter();
    UseFigurePen(outlined ? GetPenColour() : GetBrushColour());
    UseBrush(filled ? std::optional<Colour>(GetBrushColour()) : std::nullopt);
    return true;
}

void ImageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (image_.isNull())
        return;
    FillRectangle(OrderedBox(x1, y1, x2, y2), SolidPen(*this), SolidBrush(*this),
                  [this](const FigureBox& area, Colour colour) { Fill(Area(area), colour); });
}

void ImageCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const FigureBox box = OrderedBox(x1, y1, x2, y2);
    if (box.IsEmpty() || image_.isNull())
        return;
    if (!SetUpFigure())
        return;
    if (box.IsThin()) {
        // Too thin to have an inside: the outline is the whole box.
        Fill(Area(box), GetPenStyle() == PenStyle::Solid ? GetPenColour() : GetBrushColour());
        return;
    }
    painter_.drawEllipse(Outline(box));
}

void ImageCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const FigureBox box = OrderedBox(x1, y1, x2, y2);
    if (box.IsEmpty() || image_.isNull())
        return;
    const std::optional<WedgeAngles> wedge = PieAngles(box, x3, y3, x4, y4);
    if (!wedge || box.IsThin()) {
        Ellipse(box.x1, box.y1, box.x2, box.y2);
        return;
    }
    if (!SetUpFigure())
        return;
    const double start = wedge->start;
    const double span = wedge->span;
    // The wedge is the ellipse as Ellipse draws it, fill and curve, cut to the sector between
    // the two rays; then the two radii close it. So a wedge's pixels on the curve are exactly
    // those of the whole ellipse, and wedges that make up a full circle show an even rim.
    painter_.save();
    painter_.setClipPath(Sector(box, start, span));
    painter_.drawEllipse(Outline(box));
    painter_.restore();
    const QPoint centre = CentrePixel(box);
    QPolygon radii = LinePixels(centre, RimPixel(box, start), true, image_.rect());
    radii += LinePixels(centre, RimPixel(box, start + span), true, image_.rect());
    painter_.drawPoints(radii);
}

void ImageCanvas::DrawLine(Point from, Point to) {
    if (GetPenStyle() == PenStyle::Clear || image_.isNull())
        return;
    // A level or upright line is a one-pixel strip of the same pixels Bresenham's walk visits,
    // from `from` up to the one before `to`, cut to the picture.
    if (from == to)
        return;
    if (from.x == to.x || from.y == to.y) {
        const auto cut = [](std::pair<int, int> span, int size) {
            return std::pair(std::max(span.first, 0), std::min(span.second, size - 1));
        };
        const auto [left, right] = cut(LinePixelSpan(from.x, to.x), Width());
        const auto [top, bottom] = cut(LinePixelSpan(from.y, to.y), Height());
        if (left <= right && top <= bottom)
            Fill(QRect(QPoint(left, top), QPoint(right, bottom)), GetPenColour());
        return;
    }
    const QPolygon pixels = LinePixels(QPoint(from.x, from.y), QPoint(to.x, to.y), false, image_.rect());
    if (pixels.isEmpty())
        return;
    Painter();
    UseFigurePen(GetPenColour());
    painter_.drawPoints(pixels);
}

int ImageCanvas::TextWidth(std::u16string_view text) const {
    return SharedFont(GetFontName(), GetFontSize(), image_)->Lay(text).advance;
}

int ImageCanvas::DrawText(int x, int y, std::u16string_view text) {
    const std::shared_ptr<CachedFont> font = SharedFont(GetFontName(), GetFontSize(), image_);
    const CachedFont::Text& laid = font->Lay(text);
    if (image_.isNull())
        return laid.advance;
    if (GetBrushStyle() == BrushStyle::Solid)
        Fill(QRect(x, y, laid.advance, font->Height()), GetBrushColour());
    Painter();
    UseTextPen(GetFontColour());
    font->Draw(painter_, x, y + font->Ascent(), laid);
    return laid.advance;
}

// Kept areas are whole pixels copied straight into the image, in order with the open painter's
// drawing as Fill's writes are.
bool ImageCanvas::CopyKept(const Key& key, int x, int y) {
    if (image_.isNull())
        return false;
    const KeptArea* kept = SharedAreaStore(image_).Find(key);
    if (kept == nullptr)
        return false;
    PasteArea(kept->picture, image_, QPoint(x, y));
    RestoreState(kept->state);
    MoveTo(x + kept->penOffset.x, y + kept->penOffset.y);
    return true;
}

// Only an area wholly inside the picture is kept: a copy of a part would not redraw the rest.
void ImageCanvas::Keep(const Key& key, int x, int y, int width, int height) {
    const QRect area(x, y, width, height);
    if (area.isEmpty() || !image_.rect().contains(area))
        return;
    const Point pen = PenPos();
    SharedAreaStore(image_).Add(key, {image_.copy(area), {pen.x - x, pen.y - y}, State(), {x, y}});
}

} // namespace ptable
