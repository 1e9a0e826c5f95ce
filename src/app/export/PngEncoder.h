#pragma once

class QImage;
class QIODevice;

namespace ptable::exporttool {

// Writes an opaque picture to `device` as an 8-bit RGB PNG with the picture's resolution, as
// Qt's own writer does, but encoded for speed: every row unfiltered and zlib at level 3. The
// table's flat fills compress as well without a filter as with libpng's adaptive choice, which
// tried all five filters on every row and took most of the encoding time. False, with nothing
// reported, when the picture is empty or the device refuses bytes.
bool EncodePng(const QImage& picture, QIODevice& device);

} // namespace ptable::exporttool
