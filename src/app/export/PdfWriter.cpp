#include "app/export/OutputFile.h"
#include "app/export/PageLayout.h"
#include "app/export/PictureWriters.h"

#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>

namespace ptable::exporttool {

namespace {

bool WritePdf(QIODevice& file, QPageSize::PageSizeId paper, int width, int height,
              const std::function<void(Canvas&)>& paint) {
    return PaintPdf(file, paper, [&](QPdfWriter&, QPainter& painter) {
        const QSizeF page = LandscapePagePoints(paper);
        PaintOnPage(painter, page, AreaInsideMargins(page), width, height, [&](Canvas& canvas) {
            painter.fillRect(QRect(0, 0, width, height), Qt::white);
            paint(canvas);
        });
        return true;
    });
}

} // namespace

bool WritePdf(const QString& path, QPageSize::PageSizeId paper, int width, int height,
              const std::function<void(Canvas&)>& paint) {
    return WriteFileAtomically(path,
                               [&](QIODevice& file) { return WritePdf(file, paper, width, height, paint); });
}

} // namespace ptable::exporttool
