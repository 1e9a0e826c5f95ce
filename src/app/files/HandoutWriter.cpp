#include "app/ProgramTitle.h"
#include "app/files/OutputFile.h"
#include "app/files/PageLayout.h"
#include "app/files/Writers.h"
#include "properties/DisplayRules.h"

#include "platform/QtConversions.h"
#include "properties/PropertyTable.h"
#include "reference/ReferencePainter.h"
#include "text/Catalogue.h"
#include "view/TableLayout.h"

#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <functional>
#include <optional>

namespace ptable {

namespace {

// The page's furniture in points: the title's and the footer's type and the bands they take from
// the area inside the margins.
constexpr int TitleSize = 16;
constexpr int FooterSize = 9;
constexpr double TitleBand = 28.0;
constexpr double FooterBand = 18.0;

void DrawPage(QPainter& painter, QSizeF page, ColourPalette palette, Property property, int temperature,
              TableLayout layout) {
    const QRectF inside = AreaInsideMargins(page);
    const int number = static_cast<int>(property) + 1;

    painter.setPen(Qt::black);
    painter.setFont(PageFont(TitleSize, true));
    painter.drawText(QRectF(inside.left(), inside.top(), inside.width(), TitleBand),
                     Qt::AlignHCenter | Qt::AlignTop, ToQString(Caption(property)));
    painter.setFont(PageFont(FooterSize));
    const QRectF footer(inside.left(), inside.bottom() - FooterBand, inside.width(), FooterBand);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, ToQString(ProgramTitle()));
    painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom,
                     ToQString(Text(Message::HandoutPageNumber, {Count(number), Count(PropertyCount)})));

    const DisplayState state = StateOfWindow(palette, property, {}, std::nullopt, temperature);
    const PictureSize size = TablePictureSize(layout);
    painter.save();
    PaintOnPage(painter, page, HandoutTableArea(page), size.width, size.height,
                [&state, layout](Canvas& canvas) { PaintTable(canvas, state, layout); });
    painter.restore();
}

bool WriteHandoutPages(QIODevice& file, QPageSize::PageSizeId paper, ColourPalette palette, int temperature,
                       TableLayout layout) {
    return PaintPdf(file, paper, [&](QPdfWriter& pdf, QPainter& painter) {
        const QSizeF page = LandscapePagePoints(paper);
        for (int p = 0; p < PropertyCount; ++p) {
            if (p > 0 && !pdf.newPage())
                return false;
            DrawPage(painter, page, palette, static_cast<Property>(p), temperature, layout);
        }
        return true;
    });
}

// The exam's page: the periodic table at the top left under its title, the solubility table at
// the top right and the activity series across the page below them, as the three hang in a
// classroom; the footer as on the other handout. Points between the pictures, and the title's type:
constexpr double ExamGap = 12.0;
constexpr int ExamTitleSize = 10;
constexpr double ExamTitleBand = 16.0;
// The periodic table's share of the top row's width.
constexpr double ExamTableShare = 0.45;

void DrawExamPage(QPainter& painter, QSizeF page, ColourPalette palette, int temperature) {
    const QRectF inside = AreaInsideMargins(page);
    const SolubilityTable& solubility = BuiltinSolubility();
    // Each picture takes the whole width of its area and the height that goes with it.
    const auto heightAt = [](double width, int pictureWidth, int pictureHeight) {
        return width * pictureHeight / pictureWidth;
    };
    const double tableWidth = (inside.width() - ExamGap) * ExamTableShare;
    const double solubilityWidth = inside.width() - ExamGap - tableWidth;
    const QRectF tableTitle(inside.left(), inside.top(), tableWidth, ExamTitleBand);
    const PictureSize tableSize = TablePictureSize(TableLayout::Long);
    const QRectF table(inside.left(), tableTitle.bottom(), tableWidth,
                       heightAt(tableWidth, tableSize.width, tableSize.height));
    const QRectF solubilityArea(
        inside.right() - solubilityWidth, inside.top(), solubilityWidth,
        heightAt(solubilityWidth, SolubilityWidth(solubility), SolubilityHeight(solubility)));
    const QRectF series(inside.left(), std::max(table.bottom(), solubilityArea.bottom()) + ExamGap,
                        inside.width(),
                        heightAt(inside.width(), SeriesWidth(Series::Activity), SeriesHeight()));

    painter.setPen(Qt::black);
    painter.setFont(PageFont(ExamTitleSize));
    painter.drawText(tableTitle, Qt::AlignLeft | Qt::AlignVCenter, ToQString(PeriodicTableTitle()));
    painter.setFont(PageFont(FooterSize));
    painter.drawText(QRectF(inside.left(), inside.bottom() - FooterBand, inside.width(), FooterBand),
                     Qt::AlignLeft | Qt::AlignBottom, ToQString(ProgramTitle()));

    const DisplayState state = StateOfWindow(palette, Property::None, {}, std::nullopt, temperature);
    const auto place = [&](QRectF area, int width, int height, const std::function<void(Canvas&)>& paint) {
        painter.save();
        PaintOnPage(painter, page, area, width, height, paint);
        painter.restore();
    };
    place(table, tableSize.width, tableSize.height,
          [&state](Canvas& canvas) { PaintTable(canvas, state, TableLayout::Long); });
    place(solubilityArea, SolubilityWidth(solubility), SolubilityHeight(solubility),
          [&](Canvas& canvas) { PaintSolubility(canvas, solubility, palette); });
    place(series, SeriesWidth(Series::Activity), SeriesHeight(),
          [](Canvas& canvas) { PaintSeries(canvas, Series::Activity); });
}

bool WriteExamPage(QIODevice& file, QPageSize::PageSizeId paper, ColourPalette palette, int temperature) {
    return PaintPdf(file, paper, [&](QPdfWriter&, QPainter& painter) {
        DrawExamPage(painter, LandscapePagePoints(paper), palette, temperature);
        return true;
    });
}

} // namespace

bool WriteExamHandout(const QString& path, QPageSize::PageSizeId paper, ColourPalette palette,
                      int temperature) {
    return WriteFileAtomically(
        path, [&](QIODevice& file) { return WriteExamPage(file, paper, palette, temperature); });
}

QRectF HandoutTableArea(QSizeF page) {
    return AreaInsideMargins(page).adjusted(0, TitleBand, 0, -FooterBand);
}

bool WriteHandout(const QString& path, QPageSize::PageSizeId paper, ColourPalette palette, int temperature,
                  TableLayout layout) {
    return WriteFileAtomically(
        path, [&](QIODevice& file) { return WriteHandoutPages(file, paper, palette, temperature, layout); });
}

} // namespace ptable
