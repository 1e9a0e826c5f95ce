#include "app/files/PngEncoder.h"

#include <QIODevice>
#include <QImage>

#include <png.h>

#include <csetjmp>

namespace ptable {

namespace {

constexpr int ZlibLevel = 3;

void WriteToDevice(png_structp png, png_bytep bytes, png_size_t length) {
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (device->write(reinterpret_cast<const char*>(bytes), static_cast<qint64>(length)) !=
        static_cast<qint64>(length))
        png_error(png, "the device refused the bytes");
}

void FlushNothing(png_structp) {}

// libpng's failures and warnings are the caller's to report, not printed on standard error.
[[noreturn]] void FailQuietly(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void WarnNowhere(png_structp, png_const_charp) {}

// A failure jumps back to the setjmp here: only trivially destructible objects live in this
// frame, so that the jump leaves no destructor unrun.
bool WriteRows(png_structp png, png_infop info, const QImage& rows) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width()), static_cast<png_uint_32>(rows.height()),
                 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (rows.dotsPerMeterX() > 0 || rows.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, static_cast<png_uint_32>(rows.dotsPerMeterX()),
                     static_cast<png_uint_32>(rows.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, ZlibLevel);
    png_write_info(png, info);
    for (int y = 0; y < rows.height(); ++y)
        png_write_row(png, rows.constScanLine(y));
    png_write_end(png, info);
    return true;
}

} // namespace

bool EncodePng(const QImage& picture, QIODevice& device) {
    if (picture.isNull())
        return false;
    // Rows of red, green and blue bytes, as the file holds them, whatever the machine's byte order.
    const QImage rows = picture.convertToFormat(QImage::Format_RGB888);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, FailQuietly, WarnNowhere);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    bool written = false;
    if (info != nullptr) {
        png_set_write_fn(png, &device, WriteToDevice, FlushNothing);
        written = WriteRows(png, info, rows);
    }
    png_destroy_write_struct(&png, &info);
    return written;
}

} // namespace ptable
