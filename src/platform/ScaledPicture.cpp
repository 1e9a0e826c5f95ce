#include "platform/ScaledPicture.h"

#include "platform/ImageCanvas.h"
#include "platform/ScaledImageCanvas.h"

#include <QPainter>

#include <cmath>

namespace ptable {

QImage PaintScaledPicture(int width, int height, qreal scale, const std::function<void(Canvas&)>& paint) {
    if (!(scale > 1.0)) {
        ImageCanvas canvas(width, height);
        paint(canvas);
        return canvas.Image();
    }
    QImage picture(static_cast<int>(std::ceil(std::max(width, 0) * scale)),
                   static_cast<int>(std::ceil(std::max(height, 0) * scale)), QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    ScaledImageCanvas canvas(picture, painter, width, height);
    paint(canvas);
    return picture;
}

} // namespace ptable
