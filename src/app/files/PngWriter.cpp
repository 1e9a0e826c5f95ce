#include "app/files/OutputFile.h"
#include "app/files/PictureWriters.h"
#include "app/files/PngEncoder.h"
#include "platform/ScaledPicture.h"

#include <QImage>

namespace ptable {

bool WritePng(const QString& path, int width, int height, int scale,
              const std::function<void(Canvas&)>& paint) {
    const QImage picture = PaintScaledPicture(width, height, scale, paint);
    return WriteFileAtomically(path, [&picture](QIODevice& file) { return EncodePng(picture, file); });
}

} // namespace ptable
