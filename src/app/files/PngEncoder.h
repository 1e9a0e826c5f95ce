#pragma once

class QImage;
class QIODevice;

namespace ptable {

// Writes an opaque picture to `device` as an 8-bit RGB PNG with the picture's resolution, as
// Qt's own writer does, but encoded for speed: every row with the "up" filter (the difference from
// the row above) and zlib at level 3. Qt's writer leaves libpng to try all five filters on every
// row, which took most of the encoding time; on the table's flat fills and on the anti-aliased
// edges of a scaled picture alike the one filter compresses within a few per cent of that choice.
// False, with nothing reported, when the picture is empty or the device refuses bytes.
bool EncodePng(const QImage& picture, QIODevice& device);

} // namespace ptable
