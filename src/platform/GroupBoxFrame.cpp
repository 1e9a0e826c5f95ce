#include "platform/GroupBoxFrame.h"

#include <QApplication>
#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <QResource>
#include <QString>
#include <QStyle>

#include <png.h>

#include <cstddef>
#include <cstdint>

namespace ptable {

namespace {

const QString FramePicture = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");

// The picture as Qt's PNG reader gives it: 32-bit with its alpha kept, no gamma applied (the
// picture carries no colour space of its own); a null image if it cannot be read.
QImage DecodePng(const QByteArray& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.constData(), static_cast<std::size_t>(bytes.size())) ==
        0)
        return {};
    image.format = PNG_FORMAT_BGRA; // QImage::Format_ARGB32's bytes on a little-endian machine
    QImage decoded(static_cast<int>(image.width), static_cast<int>(image.height), QImage::Format_ARGB32);
    if (decoded.isNull() ||
        png_image_finish_read(&image, nullptr, decoded.bits(),
                              static_cast<png_int_32>(decoded.bytesPerLine()), nullptr) == 0) {
        png_image_free(&image);
        return {};
    }
    return decoded;
}

// The number as QPixmap's names write one: its bytes in memory order (lowest first on this
// machine), each as two hexadecimal digits, the low one first.
QString MemoryHex(std::uint64_t value, std::size_t bytes) {
    QString hex;
    for (std::size_t i = 0; i < bytes; ++i) {
        const auto byte = static_cast<unsigned>((value >> (8 * i)) & 0xffu);
        hex += QLatin1Char("0123456789abcdef"[byte & 0xfu]);
        hex += QLatin1Char("0123456789abcdef"[byte >> 4]);
    }
    return hex;
}

// The name QPixmap's reading of a file gives its pixmap in the cache: the path, then the file's
// time (32 bits), its size (64 bits) and the pixmap's type (32 bits, 0 for a pixmap).
QString CacheName(const QFileInfo& file) {
    return QStringLiteral("qt_pixmap") + file.absoluteFilePath() +
           MemoryHex(static_cast<std::uint32_t>(file.lastModified().toSecsSinceEpoch()), 4) +
           MemoryHex(static_cast<std::uint64_t>(file.size()), 8) + MemoryHex(0, 4);
}

} // namespace

QPixmap ReadGroupBoxFrameAhead() {
    if (Q_BYTE_ORDER != Q_LITTLE_ENDIAN || QApplication::style()->name() != QLatin1String("fusion"))
        return {};
    const QResource resource(FramePicture);
    if (!resource.isValid())
        return {};
    const QImage picture = DecodePng(resource.uncompressedData());
    if (picture.isNull())
        return {};
    const QPixmap frame = QPixmap::fromImage(picture);
    QPixmapCache::insert(CacheName(QFileInfo(FramePicture)), frame);
    return frame;
}

} // namespace ptable
