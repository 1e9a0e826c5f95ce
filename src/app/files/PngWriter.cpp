#include "app/files/OutputFile.h"
#include "app/files/PictureWriters.h"
#include "platform/ScaledPicture.h"

#include <QIODevice>
#include <QImage>

namespace ptable {

bool WritePng(const QString& path, int width, int height, int scale,
              const std::function<void(Canvas&)>& paint) {
    const QImage picture = PaintScaledPicture(width, height, scale, paint);
    // Quality 60 is zlib level 3: a third less time than Qt's default level 6 for some 8 % more bytes.
    return WriteFileAtomically(path, [&picture](QIODevice& file) { return picture.save(&file, "PNG", 60); });
}

} // namespace ptable
