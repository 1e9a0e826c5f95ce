#include "app/files/OutputFile.h"
#include "app/files/PageLayout.h"
#include "app/files/PictureWriters.h"

#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>

namespace ptable {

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

} // namespace ptable
