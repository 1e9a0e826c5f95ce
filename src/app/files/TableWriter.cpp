#include "app/files/Writers.h"

namespace ptable {

bool WriteTable(const QString& path, const PictureOptions& options, const DisplayState& state,
                TableLayout layout) {
    const PictureSize size = TablePictureSize(layout);
    return WritePicture(path, options, size.width, size.height,
                        [&state, layout](Canvas& canvas) { PaintTable(canvas, state, layout); });
}

} // namespace ptable
