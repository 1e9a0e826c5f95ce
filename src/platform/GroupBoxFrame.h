#pragma once

#include <QPixmap>

namespace ptable {

// Qt's Fusion style draws a group box's frame from a small PNG picture among Qt's resources. Its
// first reading through Qt's image readers makes Qt list and ask every image format plugin, some
// 1.4 ms of a window's first frame. This reads the picture with libpng alone and hands it to Qt's
// pixmap cache under the name the style's own reading looks it up by, so that the style finds it
// there and draws the same frame from the same pixels. Should that name ever differ, the style
// reads the picture itself as before; under another style nothing is read. Call once, with the
// application made.
// Gives the pixmap handed to the cache, a null one when none was.
QPixmap ReadGroupBoxFrameAhead();

} // namespace ptable
