#pragma once

#include "platform/VectorCanvas.h"

#include <QImage>

class QPainter;

namespace ptable {

// The picture for a screen of more than one device pixel per pixel: VectorCanvas's drawing on an
// image of that device pixel ratio, with the image canvas's kept areas (Canvas.h) in whole device
// pixels, so that a cell drawn in one paint is copied in the next. A kept area's device pixels are
// those its aliased fills cover; at a fractional ratio it is copied only where it falls on the
// device pixels alike, as it does at the place it was kept.
class ScaledImageCanvas : public VectorCanvas, private KeptAreas {
public:
    // The painter is active on the picture, whose device pixel ratio is the scale, with no transform
    // of its own; both outlive the canvas.
    ScaledImageCanvas(QImage& picture, QPainter& painter, int width, int height);

    KeptAreas* Kept() override { return this; }

private:
    bool CopyKept(const Key& key, int x, int y) override;
    void Keep(const Key& key, int x, int y, int width, int height) override;

    // The device pixels whose centres lie in the canvas area: those an aliased fill of it covers.
    QRect DeviceArea(int x, int y, int width, int height) const;

    QImage& picture_;
    qreal scale_;
};

} // namespace ptable
