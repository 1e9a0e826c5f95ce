#include "app/export/OutputFile.h"
#include "app/export/PictureWriters.h"
#include "app/export/PngEncoder.h"
#include "platform/ScaledPicture.h"

#include <QImage>

namespace ptable::exporttool {

bool WritePng(const QString& path, int width, int height, int scale,
              const std::function<void(Canvas&)>& paint) {
    const QImage picture = PaintScaledPicture(width, height, scale, paint);
    return WriteFileAtomically(path, [&picture](QIODevice& file) { return EncodePng(picture, file); });
}

} // namespace ptable::exporttool
