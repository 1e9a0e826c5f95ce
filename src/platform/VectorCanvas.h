#pragma once

#include "view/Canvas.h"

#include <QImage>

class QPainter;
class QPainterPath;
class QRectF;

namespace ptable {

// The canvas on any QPainter, for pictures that keep their vectors (SVG, PDF) and for pictures drawn
// at a screen's device pixel ratio. It draws in the canvas's own pixels, 0..Width() by 0..Height();
// the caller places and scales them with the painter's transform.
//
// Every figure stays a path and every text stays text, with the pixel canvas's geometry: a pixel
// (x, y) is the unit square from (x, y) to (x + 1, y + 1), a filled area covers exactly its pixels,
// and an outline is a stroke one pixel wide through the centres of its border pixels. So a
// rendering at 1 : 1 covers the pixels that ImageCanvas covers, and any zoom stays sharp. Texts are
// measured by the same font metrics as ImageCanvas, so they stand where they stand there.
class VectorCanvas : public Canvas {
public:
    // The painter must be active and outlive the canvas; the canvas sets its pen, brush, font and
    // render hints at each call and leaves its transform alone.
    VectorCanvas(QPainter& painter, int width, int height);

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    int TextWidth(std::u16string_view text) const override;

protected:
    void DrawLine(Point from, Point to) override;
    int DrawText(int x, int y, std::u16string_view text) override;

private:
    // Fills the area with the colour, its edges kept on whole pixels.
    void Fill(const QRectF& area, Colour colour);
    // Fills a curved figure with the brush and strokes it in the pen, as ImageCanvas draws them; a
    // clear pen strokes in the brush colour so that the figure covers the same pixels.
    void DrawFigure(const QPainterPath& figure);

    QPainter& painter_;
    int width_;
    int height_;
    // The pixel canvas's resolution, on which texts are measured.
    QImage metricsDevice_;
};

} // namespace ptable
