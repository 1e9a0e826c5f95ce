#include "app/files/PageLayout.h"

#include "app/ProgramTitle.h"
#include "platform/JoinedNames.h"
#include "platform/PaintOnDevice.h"
#include "platform/QtConversions.h"
#include "platform/VectorCanvas.h"
#include "view/ProgramFont.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace ptable {

namespace {

constexpr double PointsPerMillimetre = 72.0 / 25.4;
// The PDF writer's device units per point: fine enough that no coordinate is rounded visibly.
constexpr int PdfResolution = 1200;

} // namespace

QString PaperList() {
    return JoinedNames(
        PaperNames, [](const PaperName& paper) { return QLatin1String(paper.name); }, QStringLiteral("|"));
}

std::optional<QPageSize::PageSizeId> PaperOfName(const QString& name) {
    for (const PaperName& paper : PaperNames)
        if (name.compare(QLatin1String(paper.name), Qt::CaseInsensitive) == 0)
            return paper.size;
    return std::nullopt;
}

QSizeF LandscapePagePoints(QPageSize::PageSizeId paper) {
    const QSize portrait = QPageSize(paper).sizePoints();
    return QSizeF(std::max(portrait.width(), portrait.height()),
                  std::min(portrait.width(), portrait.height()));
}

QRectF AreaInsideMargins(QSizeF pageSize) {
    const double margin = PageMarginMillimetres * PointsPerMillimetre;
    return QRectF(QPointF(0, 0), pageSize).adjusted(margin, margin, -margin, -margin);
}

PagePlacement PlaceOnPage(QSizeF pageSize, QRectF area, QSizeF pictureSize) {
    const double fit = std::min(area.width() / pictureSize.width(), area.height() / pictureSize.height());
    // The grid: the page's width in whole picture pixels, from the fewest that let the picture fit.
    for (double across = std::ceil(pageSize.width() / fit);; ++across) {
        const double pixel = pageSize.width() / across;
        const double left = std::floor(area.center().x() / pixel - pictureSize.width() / 2.0);
        const double top = std::floor(area.center().y() / pixel - pictureSize.height() / 2.0);
        const QRectF placed(left * pixel, top * pixel, pictureSize.width() * pixel,
                            pictureSize.height() * pixel);
        // A hair of slack for the rounding of the divisions above.
        if (area.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(placed))
            return {placed.topLeft(), pixel};
    }
}

void PaintOnPage(QPainter& painter, QSizeF pageSize, QRectF area, int width, int height,
                 const std::function<void(Canvas&)>& paint) {
    const PagePlacement placement = PlaceOnPage(pageSize, area, QSizeF(width, height));
    painter.translate(placement.origin);
    painter.scale(placement.pixelSize, placement.pixelSize);
    VectorCanvas canvas(painter, width, height);
    paint(canvas);
}

bool PaintPdf(QIODevice& file, QPageSize::PageSizeId paper,
              const std::function<bool(QPdfWriter&, QPainter&)>& draw) {
    QPdfWriter pdf(&file);
    pdf.setCreator(ToQString(ProgramTitle()));
    pdf.setTitle(ToQString(ProgramTitle()));
    pdf.setResolution(PdfResolution);
    // No margins of the writer's own: the pictures are placed on the whole page.
    pdf.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Landscape, QMarginsF()));
    return PaintOnDevice(pdf, [&](QPainter& painter) {
        painter.scale(PdfResolution / 72.0, PdfResolution / 72.0);
        return draw(pdf, painter);
    });
}

QFont PageFont(int points, bool bold, bool italic) {
    QFont font(ToQString(ProgramFontName));
    font.setPixelSize(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace ptable
