#pragma once

#include <QImage>

namespace ptable::fixtures {

// The image's pixels as 32-bit RGB, so that pictures read, rendered and painted in different
// formats compare pixel by pixel.
inline QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace ptable::fixtures
