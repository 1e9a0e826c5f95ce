#include "platform/ScaledImageCanvas.h"

#include "platform/AreaStore.h"

#include <QPainter>

#include <cmath>

namespace ptable {

namespace {

// Qt's raster engine rounds each edge of an aliased fill, mapped to device pixels, to the nearest.
int DeviceEdge(int canvasEdge, qreal scale) {
    return qRound(canvasEdge * scale);
}

bool IsWhole(qreal value) {
    return value == std::floor(value);
}

} // namespace

ScaledImageCanvas::ScaledImageCanvas(QImage& picture, QPainter& painter, int width, int height)
    : VectorCanvas(painter, width, height)
    , picture_(picture)
    , scale_(picture.devicePixelRatio()) {}

QRect ScaledImageCanvas::DeviceArea(int x, int y, int width, int height) const {
    const QPoint topLeft(DeviceEdge(x, scale_), DeviceEdge(y, scale_));
    const QPoint end(DeviceEdge(x + width, scale_), DeviceEdge(y + height, scale_));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

// The painter's raster engine writes each call straight into the image's pixels, so a copy into
// them falls in order with its drawing.
bool ScaledImageCanvas::CopyKept(const Key& key, int x, int y) {
    if (picture_.isNull())
        return false;
    const KeptArea* kept = SharedAreaStore(picture_).Find(key);
    if (kept == nullptr || !IsWhole((x - kept->origin.x) * scale_) || !IsWhole((y - kept->origin.y) * scale_))
        return false;
    PasteArea(kept->picture, picture_, QPoint(DeviceEdge(x, scale_), DeviceEdge(y, scale_)));
    RestoreState(kept->state);
    MoveTo(x + kept->penOffset.x, y + kept->penOffset.y);
    return true;
}

// Only an area wholly inside the picture is kept: a copy of a part would not redraw the rest.
void ScaledImageCanvas::Keep(const Key& key, int x, int y, int width, int height) {
    const QRect area = DeviceArea(x, y, width, height);
    if (width <= 0 || height <= 0 || area.isEmpty() || !picture_.rect().contains(area))
        return;
    const Point pen = PenPos();
    SharedAreaStore(picture_).Add(key, {picture_.copy(area), {pen.x - x, pen.y - y}, State(), {x, y}});
}

} // namespace ptable
