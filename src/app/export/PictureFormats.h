#pragma once

#include "view/Canvas.h"

#include <QCommandLineOption>
#include <QList>
#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QCommandLineParser;
class QPainter;
class QPdfWriter;

namespace ptable::exporttool {

// The picture formats, chosen by the output file's extension.
enum class PictureFormat : std::uint8_t { Png, Svg, Pdf };

struct PictureFormatName {
    PictureFormat format;
    const char* extension; // lower case, without the dot
};
inline constexpr std::array<PictureFormatName, 3> PictureFormatNames = {{
    {PictureFormat::Png, "png"},
    {PictureFormat::Svg, "svg"},
    {PictureFormat::Pdf, "pdf"},
}};

// The extensions, ".png, .svg, .pdf", for help and errors.
QString PictureExtensions();

// The format of the file's extension (any case), or nothing for another extension or none. Standard
// output ("-") and an existing file that is not a regular one (a folder, a pipe, a device) take
// PNG when their name has none of the extensions.
std::optional<PictureFormat> FormatOfPath(const QString& path);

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

// How a picture is written: its format, the paper of a PDF and the scale of a PNG.
struct PictureOptions {
    PictureFormat format = PictureFormat::Png;
    QPageSize::PageSizeId paper = PaperNames.front().size;
    int scale = 1;
};

inline constexpr int MaxPictureScale = 4;

// Sets up a PDF of landscape pages of the paper and begins the painter on it, working in points
// from the page's top-left corner.
bool BeginPdfInPoints(QPdfWriter& pdf, QPageSize::PageSizeId paper, QPainter& painter);

// --page and --scale, for every command that writes a picture.
QList<QCommandLineOption> PictureCommandOptions();

// The options for writing `path` (the format from its extension) with the parser's --page and
// --scale; prints one line and gives nothing on bad input: an unknown extension, an unknown paper,
// a scale out of range, or an option that does not apply to the format.
std::optional<PictureOptions> ReadPictureOptions(const QCommandLineParser& parser, const QString& path);

// Writes the picture of `width` x `height` canvas pixels that `paint` draws to `path` as the
// options say, through WriteFileAtomically: a PNG of the size times the scale, an SVG of the size,
// or a PDF of one page with the picture placed inside the margins. Reports its own errors.
bool WritePicture(const QString& path, const PictureOptions& options, int width, int height,
                  const std::function<void(Canvas&)>& paint);

} // namespace ptable::exporttool
