#pragma once

#include "view/Canvas.h"

#include <QFont>
#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QIODevice;
class QPainter;
class QPdfWriter;

namespace ptable {

// The paper sizes of --page, the first the default.
struct PaperName {
    QPageSize::PageSizeId size;
    const char* name;
};
inline constexpr std::array<PaperName, 3> PaperNames = {{
    {QPageSize::A4, "A4"},
    {QPageSize::A3, "A3"},
    {QPageSize::A5, "A5"},
}};

// The paper names, "A4|A3|A5", for help and errors.
QString PaperList();

// The paper of a --page value (any case), or nothing.
std::optional<QPageSize::PageSizeId> PaperOfName(const QString& name);

// Where a picture goes on a page: its top-left corner and the size of one of its pixels, in points.
struct PagePlacement {
    QPointF origin;
    double pixelSize = 0.0;
};

inline constexpr double PageMarginMillimetres = 10.0;

// The paper's size in points, landscape, as the PDF writer gives its page box.
QSizeF LandscapePagePoints(QPageSize::PageSizeId paper);

// The largest placement of a picture of `pictureSize` pixels inside `area` (points) of a page of
// `pageSize` points, centred to within half a picture pixel. The pixel size divides the page's
// width a whole number of times and the corner lies on that grid, so that a rendering of the page
// at the resolution that gives the picture its own size puts every picture pixel on one pixel.
PagePlacement PlaceOnPage(QSizeF pageSize, QRectF area, QSizeF pictureSize);

// The area inside the margins of a page of `pageSize` points.
QRectF AreaInsideMargins(QSizeF pageSize);

// Paints the picture of `width` x `height` canvas pixels that `paint` draws on a vector canvas,
// placed by PlaceOnPage inside `area` of a page of `pageSize` points. The painter works in points
// and is left working in the picture's pixels: a caller that draws on saves and restores it.
void PaintOnPage(QPainter& painter, QSizeF pageSize, QRectF area, int width, int height,
                 const std::function<void(Canvas&)>& paint);

// The program's font at `points` for text drawn on a page, bold or italic as asked. It is sized in
// pixels, as the painter works in points and a point size would be scaled twice.
QFont PageFont(int points, bool bold = false, bool italic = false);

// Writes a PDF of landscape pages of the paper to `file`: `draw` paints on a painter that works in
// points from the page's top-left corner and starts further pages on the writer. When memory runs
// out, std::bad_alloc goes on to the caller and the process lives on.
bool PaintPdf(QIODevice& file, QPageSize::PageSizeId paper,
              const std::function<bool(QPdfWriter&, QPainter&)>& draw);

} // namespace ptable
