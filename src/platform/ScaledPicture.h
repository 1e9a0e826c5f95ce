#pragma once

#include "view/Canvas.h"

#include <QImage>

class QPainter;

#include <functional>

namespace ptable {

// The picture of `width` x `height` canvas pixels that `paint` draws, made for `scale` device
// pixels per canvas pixel: at 1 exactly ImageCanvas's picture; above 1 an image of the size times
// the scale (rounded up) with that device pixel ratio, drawn by the same code in the same canvas
// coordinates through VectorCanvas, so that texts and curves are sharp on a high-density screen,
// with the areas it keeps (ScaledImageCanvas.h) copied from one picture to the next.
// A picture of the same size and scale that no one else holds may be given as `reuse`: it is
// painted over instead of a new one, so that a paint touches no memory for the first time.
QImage PaintScaledPicture(int width, int height, qreal scale, const std::function<void(Canvas&)>& paint,
                          QImage reuse = {});

// Draws such a picture with its top-left corner at the painter's origin, as QPainter::drawImage
// does. Where the painter maps the picture's pixels one to one onto whole device pixels, they are
// copied straight: at a fractional ratio drawImage takes its scaling path, some three times the
// cost of the copy, for the same pixels.
void DrawPicture(QPainter& painter, const QImage& picture);

} // namespace ptable
