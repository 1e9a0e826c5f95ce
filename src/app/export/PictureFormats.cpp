#include "app/export/PictureFormats.h"

#include "app/ProgramTitle.h"
#include "app/export/CommandLine.h"
#include "platform/QtConversions.h"
#include "platform/ScaledPicture.h"
#include "platform/VectorCanvas.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIODevice>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace ptable::exporttool {

namespace {

constexpr double PointsPerMillimetre = 72.0 / 25.4;
// The PDF writer's device units per point: fine enough that no coordinate is rounded visibly.
constexpr int PdfResolution = 1200;

QString PaperList() {
    QStringList names;
    for (const PaperName& paper : PaperNames)
        names.append(QLatin1String(paper.name));
    return names.join(QLatin1Char('|'));
}

} // namespace

QString PictureExtensions() {
    QStringList names;
    for (const PictureFormatName& format : PictureFormatNames)
        names.append(QLatin1Char('.') + QLatin1String(format.extension));
    return names.join(QStringLiteral(", "));
}

std::optional<PictureFormat> FormatOfPath(const QString& path) {
    // The name of the file written decides, whatever lies there: a FIFO named "chart.svg" gets SVG.
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    for (const PictureFormatName& format : PictureFormatNames)
        if (suffix.compare(QLatin1String(format.extension), Qt::CaseInsensitive) == 0)
            return format.format;
    // Standard output and an existing file that is not a regular one (a pipe, a device) with a name
    // that tells no format take PNG, the format the tool always wrote. A folder is left to the
    // writer, which refuses it as a place it cannot write.
    if (path == StandardOutputName || (info.exists() && !info.isFile()))
        return PictureFormat::Png;
    return std::nullopt;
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

bool BeginPdfInPoints(QPdfWriter& pdf, QPageSize::PageSizeId paper, QPainter& painter) {
    pdf.setCreator(ToQString(ProgramTitle));
    pdf.setTitle(ToQString(ProgramTitle));
    pdf.setResolution(PdfResolution);
    // No margins of the writer's own: the pictures are placed on the whole page.
    pdf.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Landscape, QMarginsF()));
    if (!painter.begin(&pdf))
        return false;
    painter.scale(PdfResolution / 72.0, PdfResolution / 72.0);
    return true;
}

QList<QCommandLineOption> PictureCommandOptions() {
    return {
        {QStringLiteral("page"),
         QStringLiteral("The paper of a PDF file, %1 landscape (default %2).")
             .arg(PaperList(), QLatin1String(PaperNames.front().name)),
         QStringLiteral("PAPER")},
        {QStringLiteral("scale"),
         QStringLiteral("Device pixels per picture pixel of a PNG file, 1 to %1 (default 1).")
             .arg(MaxPictureScale),
         QStringLiteral("N")},
    };
}

std::optional<PictureOptions> ReadPictureOptions(const QCommandLineParser& parser, const QString& path) {
    PictureOptions options;
    const std::optional<PictureFormat> format = FormatOfPath(path);
    if (!format) {
        PrintError(QStringLiteral("cannot tell the format of '%1': its name must end in %2")
                       .arg(path, PictureExtensions()));
        return std::nullopt;
    }
    options.format = *format;
    if (parser.isSet(QStringLiteral("page"))) {
        const QString text = parser.value(QStringLiteral("page"));
        const std::optional<QPageSize::PageSizeId> paper = PaperOfName(text);
        if (!paper) {
            PrintError(QStringLiteral("--page takes %1, not '%2'").arg(PaperList(), text));
            return std::nullopt;
        }
        if (options.format != PictureFormat::Pdf) {
            PrintError(QStringLiteral("--page applies only to a PDF file"));
            return std::nullopt;
        }
        options.paper = *paper;
    }
    if (parser.isSet(QStringLiteral("scale"))) {
        const QString text = parser.value(QStringLiteral("scale"));
        const std::optional<int> scale = ParseWholeNumber(text);
        if (!scale || *scale < 1 || *scale > MaxPictureScale) {
            PrintError(QStringLiteral("--scale takes a whole number from 1 to %1, not '%2'")
                           .arg(MaxPictureScale)
                           .arg(text));
            return std::nullopt;
        }
        if (options.format != PictureFormat::Png) {
            PrintError(QStringLiteral("--scale applies only to a PNG file; SVG and PDF keep their vectors"));
            return std::nullopt;
        }
        options.scale = *scale;
    }
    return options;
}

namespace {

bool WriteSvg(QIODevice& file, int width, int height, const std::function<void(Canvas&)>& paint) {
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // One SVG unit for each canvas pixel.
    svg.setSize(QSize(width, height));
    svg.setViewBox(QRect(0, 0, width, height));
    svg.setTitle(ToQString(ProgramTitle));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    painter.fillRect(QRect(0, 0, width, height), Qt::white);
    VectorCanvas canvas(painter, width, height);
    paint(canvas);
    if (!painter.end())
        return false;
    // The generator gives the size in millimetres, rounded so that a reader makes a pixel more of
    // it; in pixels the picture renders 1 : 1 at its own size.
    QByteArray text = buffer.data();
    static const QRegularExpression size(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\""));
    const QRegularExpressionMatch found = size.match(QString::fromLatin1(text.left(200)));
    if (!found.hasMatch())
        return false;
    text.replace(found.capturedStart(), found.capturedLength(),
                 QStringLiteral("<svg width=\"%1\" height=\"%2\"").arg(width).arg(height).toLatin1());
    return file.write(text) == text.size();
}

bool WritePdf(QIODevice& file, QPageSize::PageSizeId paper, int width, int height,
              const std::function<void(Canvas&)>& paint) {
    QPdfWriter pdf(&file);
    QPainter painter;
    if (!BeginPdfInPoints(pdf, paper, painter))
        return false;
    const QSizeF page = LandscapePagePoints(paper);
    PaintOnPage(painter, page, AreaInsideMargins(page), width, height, [&](Canvas& canvas) {
        painter.fillRect(QRect(0, 0, width, height), Qt::white);
        paint(canvas);
    });
    return painter.end();
}

} // namespace

bool WritePicture(const QString& path, const PictureOptions& options, int width, int height,
                  const std::function<void(Canvas&)>& paint) {
    switch (options.format) {
    case PictureFormat::Png:
        return SavePngAtomically(PaintScaledPicture(width, height, options.scale, paint), path);
    case PictureFormat::Svg:
        return WriteFileAtomically(path,
                                   [&](QIODevice& file) { return WriteSvg(file, width, height, paint); });
    case PictureFormat::Pdf:
        return WriteFileAtomically(
            path, [&](QIODevice& file) { return WritePdf(file, options.paper, width, height, paint); });
    }
    return false;
}

} // namespace ptable::exporttool
