#pragma once

#include "view/Canvas.h"

#include <QPageSize>
#include <QString>

#include <functional>

namespace ptable {

// The writers of one picture format each: the picture of `width` x `height` canvas pixels that
// `paint` draws, written to `path` through WriteFileAtomically. They report their own errors.

// A PNG of the size times `scale`, drawn with that many device pixels per pixel.
bool WritePng(const QString& path, int width, int height, int scale,
              const std::function<void(Canvas&)>& paint);

// An SVG of the size, one unit per canvas pixel.
bool WriteSvg(const QString& path, int width, int height, const std::function<void(Canvas&)>& paint);

// A PDF of one landscape page of `paper`, the picture placed inside the margins.
bool WritePdf(const QString& path, QPageSize::PageSizeId paper, int width, int height,
              const std::function<void(Canvas&)>& paint);

} // namespace ptable
