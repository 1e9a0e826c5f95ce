#include "app/PrintedPages.h"

#include "app/HeadingColour.h"
#include "app/files/PageLayout.h"
#include "atom/StructurePicture.h"
#include "atom/StructureSheet.h"
#include "data/ElementTable.h"
#include "details/DetailSheet.h"
#include "details/IsotopeChart.h"
#include "platform/QtConversions.h"
#include "properties/PropertyTable.h"
#include "view/TableLayout.h"

#include <QDate>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <optional>

namespace ptable {

namespace {

// The pages' type and bands, in points.
constexpr int HeadingSize = 16;
constexpr int LineSize = 10;
constexpr int FooterSize = 8;
constexpr double HeadingBand = 28.0;
constexpr double LineHeight = 14.0;
constexpr double FooterBand = 14.0;
constexpr double ChartSide = 140.0;
// Where the sheet's values begin, after the labels, as the sheet's tab stop lines them up.
constexpr double ValueColumn = 190.0;

void DrawTablePage(QPainter& painter, QSizeF page, const DisplayState& state, TableLayout layout) {
    const QRectF inside = AreaInsideMargins(page);
    painter.setPen(Qt::black);
    painter.setFont(PageFont(FooterSize));
    const QRectF footer(inside.left(), inside.bottom() - FooterBand, inside.width(), FooterBand);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, ToQString(Caption(state.property)));
    painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom,
                     QLocale(QLocale::Russian).toString(QDate::currentDate(), QLocale::LongFormat));
    painter.save();
    const PictureSize size = TablePictureSize(layout);
    PaintOnPage(painter, page, inside.adjusted(0, 0, 0, -FooterBand), size.width, size.height,
                [&state, layout](Canvas& canvas) { PaintTable(canvas, state, layout); });
    painter.restore();
}

void DrawHeading(QPainter& painter, const QRectF& inside, const std::u16string& heading) {
    painter.setPen(HeadingNavy);
    painter.setFont(PageFont(HeadingSize, true, true));
    painter.drawText(QRectF(inside.left(), inside.top(), inside.width(), HeadingBand),
                     Qt::AlignLeft | Qt::AlignTop, ToQString(heading).trimmed());
}

// The sheet's lines from `top` on, the values in one column; gives the top of the next.
double DrawLines(QPainter& painter, double left, double right, double top,
                 const std::vector<SheetLine>& lines) {
    painter.setPen(Qt::black);
    painter.setFont(PageFont(LineSize));
    for (const SheetLine& line : lines) {
        painter.drawText(QRectF(left, top, ValueColumn, LineHeight), Qt::AlignLeft | Qt::AlignTop,
                         ToQString(line.label));
        painter.drawText(QRectF(left + ValueColumn, top, right - left - ValueColumn, LineHeight),
                         Qt::AlignLeft | Qt::AlignTop, ToQString(line.value.value_or(std::u16string())));
        top += LineHeight;
    }
    return top;
}

// The structure of the element's atom: its lines, then the picture with every level's boxes,
// as large as the rest of the page holds it.
void DrawStructurePage(QPainter& painter, QSizeF page, int element) {
    const QRectF inside = AreaInsideMargins(page);
    const StructureSheet sheet = BuildStructureSheet(FactsOf(element));
    DrawHeading(painter, inside, sheet.heading);
    const double top =
        DrawLines(painter, inside.left(), inside.right(), inside.top() + HeadingBand, sheet.lines);
    const PictureSize size = StructurePictureSize(StructureOf(FactsOf(element)), BoxLevels::All);
    painter.save();
    PaintOnPage(painter, page,
                QRectF(inside.left(), top + LineHeight, inside.width(), inside.bottom() - top - LineHeight),
                size.width, size.height,
                [element](Canvas& canvas) { DrawStructure(canvas, FactsOf(element), BoxLevels::All); });
    painter.restore();
}

void DrawElementPage(QPainter& painter, QSizeF page, int element, ColourPalette palette) {
    const QRectF inside = AreaInsideMargins(page);
    std::optional<DetailSheet> sheet;
    painter.save();
    PaintOnPage(painter, page, QRectF(inside.left(), inside.top() + HeadingBand, ChartSide, ChartSide),
                ChartWidth, ChartHeight,
                [&](Canvas& canvas) { sheet = DescribeElement(element, canvas, palette); });
    painter.restore();

    DrawHeading(painter, inside, sheet->heading);
    DrawLines(painter, inside.left() + ChartSide + LineSize, inside.right(), inside.top() + HeadingBand,
              sheet->lines);
}

// Begins the painter on the printer's pages, working in points from the paper's corner; gives the
// page's size in points, or nothing when the printer cannot be painted on.
std::optional<QSizeF> BeginInPoints(QPrinter& printer, QPainter& painter) {
    printer.setFullPage(true); // the pages are laid out from the paper's corner, margins included
    if (!painter.begin(&printer))
        return std::nullopt;
    const double pointsToDevice = printer.resolution() / 72.0;
    painter.scale(pointsToDevice, pointsToDevice);
    return printer.pageLayout().fullRectPoints().size();
}

} // namespace

bool PrintPicture(QPrinter& printer, int width, int height, const std::function<void(Canvas&)>& paint) {
    QPainter painter;
    const std::optional<QSizeF> page = BeginInPoints(printer, painter);
    if (!page)
        return false;
    PaintOnPage(painter, *page, AreaInsideMargins(*page), width, height, paint);
    return painter.end();
}

bool PrintPages(QPrinter& printer, const DisplayState& state, int element, TableLayout layout) {
    QPainter painter;
    const std::optional<QSizeF> pageSize = BeginInPoints(printer, painter);
    if (!pageSize)
        return false;
    const QSizeF page = *pageSize;
    DrawTablePage(painter, page, state, layout);
    if (element >= 1 && element <= ElementCount) {
        if (!printer.newPage())
            return false;
        DrawElementPage(painter, page, element, state.palette);
        if (!printer.newPage())
            return false;
        DrawStructurePage(painter, page, element);
    }
    return painter.end();
}

} // namespace ptable
