#include "platform/ScaledPicture.h"

#include "platform/ImageCanvas.h"
#include "platform/ScaledImageCanvas.h"

#include <QPainter>
#include <QTransform>

#include <cmath>
#include <optional>
#include <utility>

namespace ptable {

QImage PaintScaledPicture(int width, int height, qreal scale, const std::function<void(Canvas&)>& paint,
                          QImage reuse) {
    const bool scaled = scale > 1.0;
    const QSize size = scaled ? QSize(static_cast<int>(std::ceil(std::max(width, 0) * scale)),
                                      static_cast<int>(std::ceil(std::max(height, 0) * scale)))
                              : QSize(std::max(width, 0), std::max(height, 0));
    const bool reusable = !reuse.isNull() && reuse.isDetached() && reuse.size() == size &&
                          reuse.format() == QImage::Format_RGB32 &&
                          reuse.devicePixelRatio() == (scaled ? scale : 1.0);
    if (!scaled) {
        std::optional<ImageCanvas> canvas;
        if (reusable)
            canvas.emplace(std::move(reuse));
        else
            canvas.emplace(width, height);
        paint(*canvas);
        return canvas->Image();
    }
    QImage picture = reusable ? std::move(reuse) : QImage(size, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    ScaledImageCanvas canvas(picture, painter, width, height);
    paint(canvas);
    return picture;
}

void DrawPicture(QPainter& painter, const QImage& picture) {
    const qreal scale = picture.devicePixelRatio();
    // The whole mapping, the world's transform and the device's scale together.
    const QTransform toDevice = painter.deviceTransform();
    const QPointF origin = toDevice.map(QPointF(0, 0));
    const bool oneToOne = scale != 1.0 && toDevice.type() <= QTransform::TxScale && toDevice.m11() == scale &&
                          toDevice.m22() == scale && origin.x() == std::floor(origin.x()) &&
                          origin.y() == std::floor(origin.y());
    if (!oneToOne) {
        painter.drawImage(0, 0, picture);
        return;
    }
    // The same pixels as a picture of one device pixel per pixel, placed in device pixels.
    const QImage devicePixels(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                              picture.format());
    painter.save();
    // A world transform that undoes the device's scale: the whole mapping becomes the identity.
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    painter.drawImage(origin, devicePixels);
    painter.restore();
}

} // namespace ptable
