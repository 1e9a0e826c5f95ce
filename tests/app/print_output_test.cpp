// The export tool's vector pictures and handout, read back by independent readers (Qt's SVG
// renderer, rsvg-convert, poppler's pdftoppm, pdfinfo and pdftotext) and compared with the PNG, and
// the pictures drawn for high-density screens.
//
// Figures must cover exactly the PNG's pixels. Glyphs are placed by the same metrics but rasterised
// by another engine (a PDF reader does not hint them as Qt's raster engine does), so inside the
// boxes that the texts take only their ink is compared: the darkness summed over each box, which
// stays close when the same glyphs are drawn with other anti-aliasing and changes by a whole glyph
// when a character is missing or moved.

#include "app/MainWindow.h"
#include "app/TableView.h"
#include "app/files/PageLayout.h"
#include "app/files/Writers.h"
#include "data/ElementFacts.h"
#include "data/ElementTable.h"
#include "platform/ImageCanvas.h"
#include "properties/ClassLook.h"
#include "properties/ColourClasses.h"
#include "properties/DisplayRules.h"
#include "properties/PropertyTable.h"
#include "support/RgbImage.h"
#include "support/ToolRun.h"
#include "view/TableGeometry.h"
#include "view/TableLayout.h"
#include "view/TablePainter.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

namespace ptable {
namespace {

using fixtures::Export;
using fixtures::Rgb;
using fixtures::RunProgram;
using fixtures::ToolRun;

// The image canvas, noting the box of every text it writes.
class TextBoxCanvas : public ImageCanvas {
public:
    using ImageCanvas::ImageCanvas;
    std::vector<QRect> boxes;

protected:
    int DrawText(int x, int y, std::u16string_view text) override {
        const int advance = ImageCanvas::DrawText(x, y, text);
        // One pixel more all round for the glyphs' anti-aliased edges and overhangs.
        boxes.push_back(QRect(x, y, advance, GetFontSize() * 2).adjusted(-1, -1, 1, 1));
        return advance;
    }
};

DisplayState StateOfProperty(int property) {
    const DisplayState chosen = ChooseProperty(DisplayState{}, static_cast<Property>(property));
    return TakeSpinValues(ApplyFilterTicks(chosen, TicksOf(chosen)), YearRange.initial,
                          TemperatureRange.initial);
}

struct Comparison {
    int figurePixelsDiffering = 0; // outside every text box, the pixels that are not exactly equal
    QPoint firstDiffering;
    double worstInkRatio = 1.0; // over the text boxes, the ink of the one that strays most, relative
};

double Ink(const QImage& image, const QRect& box) {
    double ink = 0;
    const QRect inside = box & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ink += 255 - qGray(image.pixel(x, y));
    return ink;
}

// `picture` against the PNG that `expected` is, with the text boxes of the table it shows.
Comparison Compare(const QImage& picture, const QImage& expected, const std::vector<QRect>& textBoxes) {
    Comparison result;
    QImage mask(expected.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        for (const QRect& box : textBoxes)
            painter.fillRect(box, Qt::white);
    }
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (qGray(mask.pixel(x, y)) == 0 && picture.pixel(x, y) != expected.pixel(x, y) &&
                result.figurePixelsDiffering++ == 0)
                result.firstDiffering = QPoint(x, y);
    for (const QRect& box : textBoxes) {
        const double want = Ink(expected, box);
        const double got = Ink(picture, box);
        if (want > 0)
            result.worstInkRatio = std::abs(got / want - 1.0) > std::abs(result.worstInkRatio - 1.0)
                                       ? got / want
                                       : result.worstInkRatio;
    }
    return result;
}

// How far the ink of a text box may stray. Measured on DejaVu Sans, the worst box of a table: 5 to
// 6.6 % for the SVG read by Qt or rsvg-convert, 4.7 % for the picture at scale 2 shrunk back, 9.7 to
// 13 % for the PDF read by pdftoppm (poppler does not hint glyphs), 20.8 % for the physical state's
// legend title "Агрегатное состояние при 20 °C" there. A digit missing from a cell's number or
// symbol takes a third or more of its box's ink.
constexpr double InkTolerance = 0.25;

class PrintOutputTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }

    // The PNG the tool writes for the property, and the text boxes of that table, in either form.
    QImage Png(int property, const char* layout = "long") {
        const QString file = Path(QStringLiteral("table%1%2.png").arg(property).arg(QLatin1String(layout)));
        EXPECT_EQ(
            Export({"table", "--property", QString::number(property), "--layout", layout, "--output", file})
                .status,
            0);
        return Rgb(QImage(file));
    }
    static std::vector<QRect> TextBoxes(int property, TableLayout layout = TableLayout::Long) {
        const PictureSize size = TablePictureSize(layout);
        TextBoxCanvas canvas(size.width, size.height);
        PaintTable(canvas, StateOfProperty(property), layout);
        return canvas.boxes;
    }
    // The SVG as Qt's renderer draws it on white, at its own size.
    static QImage RenderedSvg(const QString& svg) {
        QSvgRenderer renderer(svg);
        EXPECT_TRUE(renderer.isValid());
        QImage rendered(renderer.defaultSize(), QImage::Format_RGB32);
        rendered.fill(Qt::white);
        QPainter painter(&rendered);
        renderer.render(&painter);
        return rendered;
    }
    // The picture of `size` on the PDF's first page, as pdftoppm renders it at the resolution
    // where a picture pixel is a page pixel.
    QImage RenderedPdfPicture(const QString& pdf, QSize size) const {
        const QSizeF page = LandscapePagePoints(QPageSize::A4);
        const PagePlacement placed = PlaceOnPage(page, AreaInsideMargins(page), QSizeF(size));
        const QPoint corner = (placed.origin / placed.pixelSize).toPoint();
        const QString prefix = Path(QStringLiteral("page"));
        const ToolRun render =
            RunProgram(QStringLiteral("pdftoppm"),
                       {"-png", "-singlefile", "-r", QString::number(72.0 / placed.pixelSize, 'g', 17), "-x",
                        QString::number(corner.x()), "-y", QString::number(corner.y()), "-W",
                        QString::number(size.width()), "-H", QString::number(size.height()), pdf, prefix});
        EXPECT_EQ(render.status, 0) << render.err.toStdString();
        return QImage(prefix + QStringLiteral(".png"));
    }

    QTemporaryDir dir;
};

void ExpectSamePicture(const QImage& picture, const QImage& png, const std::vector<QRect>& boxes) {
    ASSERT_EQ(picture.size(), png.size());
    const Comparison c = Compare(Rgb(picture), png, boxes);
    EXPECT_EQ(c.figurePixelsDiffering, 0)
        << "first at " << c.firstDiffering.x() << "," << c.firstDiffering.y();
    EXPECT_NEAR(c.worstInkRatio, 1.0, InkTolerance);
}

// Properties with every kind of legend: classes by colour, the groups, the physical state.
class VectorTableTest : public PrintOutputTest, public ::testing::WithParamInterface<int> {};

TEST_P(VectorTableTest, SvgRendersBackToThePng) {
    const int property = GetParam();
    const QString svg = Path(QStringLiteral("table.svg"));
    const ToolRun run = Export({"table", "--property", QString::number(property), "--output", svg});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage rendered = RenderedSvg(svg);
    EXPECT_EQ(rendered.size(), QSize(TableWidth, TableHeight));
    ExpectSamePicture(rendered, Png(property), TextBoxes(property));
}

TEST_P(VectorTableTest, PdfPageRendersBackToThePng) {
    const int property = GetParam();
    const QString pdf = Path(QStringLiteral("table.pdf"));
    const ToolRun run = Export({"table", "--property", QString::number(property), "--output", pdf});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    ExpectSamePicture(RenderedPdfPicture(pdf, QSize(TableWidth, TableHeight)), Png(property),
                      TextBoxes(property));
}

INSTANTIATE_TEST_SUITE_P(Properties, VectorTableTest, ::testing::Values(0, 1, 5, 17));

// The short form is the same picture in PNG, SVG and PDF, as the long one is.
TEST_F(PrintOutputTest, ShortFormRendersBackToThePngFromSvgAndPdf) {
    const int property = 5;
    const QString number = QString::number(property);
    const QString svg = Path(QStringLiteral("short.svg"));
    const QString pdf = Path(QStringLiteral("short.pdf"));
    for (const QString& file : {svg, pdf}) {
        const ToolRun run = Export({"table", "--property", number, "--layout", "short", "--output", file});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
    }
    const PictureSize size = TablePictureSize(TableLayout::Short);
    const QImage png = Png(property, "short");
    EXPECT_EQ(png.size(), QSize(size.width, size.height));
    const std::vector<QRect> boxes = TextBoxes(property, TableLayout::Short);
    ExpectSamePicture(RenderedSvg(svg), png, boxes);
    ExpectSamePicture(RenderedPdfPicture(pdf, png.size()), png, boxes);
}

TEST_F(PrintOutputTest, SvgReadsTheSameInAnIndependentRenderer) {
    const QString svg = Path(QStringLiteral("table.svg"));
    const QString png = Path(QStringLiteral("rsvg.png"));
    ASSERT_EQ(Export({"table", "--property", "3", "--output", svg}).status, 0);
    const ToolRun render =
        RunProgram(QStringLiteral("rsvg-convert"), {"--format", "png", "--output", png, svg});
    ASSERT_EQ(render.status, 0) << render.err.toStdString();
    ExpectSamePicture(QImage(png), Png(3), TextBoxes(3));
}

TEST_F(PrintOutputTest, SvgKeepsTextAsText) {
    const QString svg = Path(QStringLiteral("table.svg"));
    ASSERT_EQ(Export({"table", "--output", svg}).status, 0);
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_EQ(text.count(QStringLiteral("<image")), 0);
    for (const char16_t* symbol : {u"Og", u"Fe", u"Ia"})
        EXPECT_TRUE(text.contains(QStringLiteral(">%1<").arg(QString::fromUtf16(symbol))))
            << QString::fromUtf16(symbol).toStdString();
}

// pdfinfo's "Pages:" and "Page size:" lines, and pdftotext's words.
struct PdfFacts {
    int pages = 0;
    QString pageSize;
    QString text;
};

PdfFacts ReadPdf(const QString& pdf) {
    PdfFacts facts;
    const ToolRun info = RunProgram(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Pages:")))
            facts.pages = line.mid(6).trimmed().toInt();
        if (line.startsWith(QStringLiteral("Page size:")))
            facts.pageSize = line.mid(10).trimmed();
    }
    facts.text = RunProgram(QStringLiteral("pdftotext"), {"-enc", "UTF-8", pdf, "-"}).out;
    return facts;
}

TEST_F(PrintOutputTest, PdfTableIsOnePageOfTheChosenPaper) {
    struct Case {
        QStringList page;
        const char* size;
    };
    for (const Case& c : {Case{{}, "842 x 595 pts (A4)"}, Case{{"--page", "a3"}, "1191 x 842 pts (A3)"},
                          Case{{"--page", "A5"}, "595 x 420 pts (A5)"}}) {
        const QString pdf = Path(QStringLiteral("table.pdf"));
        const ToolRun run = Export(QStringList{"table", "--output", pdf} + c.page);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const PdfFacts facts = ReadPdf(pdf);
        EXPECT_EQ(facts.pages, 1);
        EXPECT_TRUE(facts.pageSize.startsWith(QLatin1String(c.size))) << facts.pageSize.toStdString();
    }
}

TEST_F(PrintOutputTest, PlacementIsCentredInsideTheMarginsOnTheGridOfThePicture) {
    for (const auto paper : {QPageSize::A4, QPageSize::A3, QPageSize::A5}) {
        const QSizeF page = LandscapePagePoints(paper);
        const QRectF area = AreaInsideMargins(page);
        const QSizeF picture(TableWidth, TableHeight);
        const PagePlacement placed = PlaceOnPage(page, area, picture);
        const QRectF covered(placed.origin, picture * placed.pixelSize);
        EXPECT_TRUE(area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(covered));
        // Fills the width within three picture pixels, centred within one.
        EXPECT_LT(area.width() - covered.width(), 3 * placed.pixelSize);
        EXPECT_LT(std::abs(covered.center().x() - area.center().x()), placed.pixelSize);
        EXPECT_LT(std::abs(covered.center().y() - area.center().y()), placed.pixelSize);
        const double across = page.width() / placed.pixelSize;
        EXPECT_NEAR(across, std::round(across), 1e-9);
        const QPointF corner = placed.origin / placed.pixelSize;
        EXPECT_NEAR(corner.x(), std::round(corner.x()), 1e-9);
        EXPECT_NEAR(corner.y(), std::round(corner.y()), 1e-9);
    }
}

TEST_F(PrintOutputTest, HandoutHasAPageForEveryPropertyWithItsTitleAndFooter) {
    const QString pdf = Path(QStringLiteral("handout.pdf"));
    const ToolRun run = Export({"handout", "--page", "A3", "--output", pdf});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const PdfFacts facts = ReadPdf(pdf);
    EXPECT_EQ(facts.pages, PropertyCount);
    EXPECT_TRUE(facts.pageSize.startsWith(QLatin1String("1191 x 842 pts"))) << facts.pageSize.toStdString();

    const QStringList pages = facts.text.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), PropertyCount);
    for (int p = 0; p < PropertyCount; ++p) {
        const QString& page = pages[p];
        const QString caption =
            QString::fromUtf16(Caption(static_cast<Property>(p)).data(),
                               static_cast<qsizetype>(Caption(static_cast<Property>(p)).size()));
        EXPECT_TRUE(page.contains(caption.simplified())) << "page " << p + 1;
        EXPECT_TRUE(page.contains(QStringLiteral("Периодическая система химических элементов")));
        EXPECT_TRUE(page.contains(QStringLiteral("Страница %1 из %2").arg(p + 1).arg(PropertyCount)));
    }
    // Every element's symbol and number on the first page, as words of their own.
    const QStringList words =
        pages.front().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (int n = 1; n <= ElementCount; ++n) {
        const std::u16string_view symbol = ElementSymbol(n);
        EXPECT_TRUE(words.contains(QString::fromUtf16(symbol.data(), static_cast<qsizetype>(symbol.size()))))
            << n;
        EXPECT_TRUE(words.contains(QString::number(n))) << n;
    }
}

TEST_F(PrintOutputTest, HandoutTemperatureReachesThePhysicalStatePage) {
    // At 1000 °C, the highest the tool takes, many elements have melted or boiled, so the page
    // differs from 20 °C's.
    const QString warm = Path(QStringLiteral("warm.pdf"));
    const QString hot = Path(QStringLiteral("hot.pdf"));
    ASSERT_EQ(Export({"handout", "--output", warm}).status, 0);
    ASSERT_EQ(Export({"handout", "--temperature", "1000", "--output", hot}).status, 0);
    const auto page = [this](const QString& pdf, int number) {
        const QString prefix = Path(QStringLiteral("p"));
        RunProgram(QStringLiteral("pdftoppm"),
                   {"-png", "-singlefile", "-r", "30", "-f", QString::number(number), "-l",
                    QString::number(number), pdf, prefix});
        return Rgb(QImage(prefix + QStringLiteral(".png")));
    };
    const int physicalState = static_cast<int>(Property::PhysicalState) + 1;
    EXPECT_EQ(page(warm, 1), page(hot, 1));
    EXPECT_NE(page(warm, physicalState), page(hot, physicalState));
}

// The mean grey of the pixels of the box.
double MeanGrey(const QImage& image, const QRect& box) {
    double sum = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (box.width() * box.height());
}

// The contrast palette's handout printed on a black-and-white printer: every page of an ordered
// property, rendered in greyscale by poppler, shows its classes lighter step by step, in the legend's
// swatches and in the cells, and every cell's grey is that of its class's swatch.
TEST_F(PrintOutputTest, ContrastHandoutKeepsTheOrderOfOrderedClassesInGreyscale) {
    const QString pdf = Path(QStringLiteral("contrast.pdf"));
    const ToolRun run = Export({"handout", "--palette", "contrast", "--output", pdf});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QSizeF page = LandscapePagePoints(QPageSize::A4);
    const PagePlacement placed = PlaceOnPage(page, HandoutTableArea(page), QSizeF(TableWidth, TableHeight));
    const QPoint corner = (placed.origin / placed.pixelSize).toPoint();
    // Between neighbouring classes, the least step of grey (of 255) that a reader is sure to see.
    constexpr double GreyStep = 10.0;
    constexpr double SameGrey = 3.0;

    for (const PropertyScale& scale : PropertyScales) {
        if (scale.scale != ClassScale::Ordered)
            continue;
        const int number = PropertyIndex(scale.property) + 1;
        SCOPED_TRACE(number);
        const QString prefix = Path(QStringLiteral("grey"));
        const ToolRun render =
            RunProgram(QStringLiteral("pdftoppm"),
                       {"-gray", "-singlefile", "-f", QString::number(number), "-l", QString::number(number),
                        "-r", QString::number(72.0 / placed.pixelSize, 'g', 17), "-x",
                        QString::number(corner.x()), "-y", QString::number(corner.y()), "-W",
                        QString::number(TableWidth), "-H", QString::number(TableHeight), pdf, prefix});
        ASSERT_EQ(render.status, 0) << render.err.toStdString();
        const QImage grey(prefix + QStringLiteral(".pgm"));
        ASSERT_EQ(grey.size(), QSize(TableWidth, TableHeight));

        // The inside of each swatch, within its outline: the left column from x 194, the right from 364.
        std::map<int, double> swatchGrey;
        double previous = -1.0;
        for (int k = 0; k < ColourClassCount; ++k) {
            if (!ShowsInLegend(ColourPalette::Contrast, scale.property, k) || scale.noDataClass == k)
                continue;
            const QRect inside(k < 5 ? 196 : 366, 54 + 10 * (k % 5), 8, 5);
            swatchGrey[k] = MeanGrey(grey, inside);
            EXPECT_GE(swatchGrey[k] - previous, previous < 0 ? 0.0 : GreyStep) << "class " << k;
            previous = swatchGrey[k];
        }
        // A patch of each cell's fill left of its symbol and below its number.
        for (int n = 1; n <= ElementCount; ++n) {
            const int colourClass =
                ColourClass(scale.property, FactsOf(n), DisplayState{}.temperature).value();
            if (scale.noDataClass == colourClass)
                continue;
            const QRect patch(TableLeft + ElementColumn(n) * NarrowCellWidth + 2, ElementRowY(n) + 13, 4, 4);
            EXPECT_NEAR(MeanGrey(grey, patch), swatchGrey.at(colourClass), SameGrey) << "element " << n;
        }
    }
}

TEST_F(PrintOutputTest, BadInputIsOneLineNonZeroAndNoFile) {
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    const QString kept = Path(QStringLiteral("kept.svg"));
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    struct Case {
        QStringList arguments;
        int status;
    };
    const QString missing = Path(QStringLiteral("no/such/folder/table.svg"));
    const QString throughFile = kept + QStringLiteral("/table.pdf");
    for (const Case& c : {
             Case{{"table", "--output", Path(QStringLiteral("table.jpg"))}, 2},
             Case{{"table", "--output", Path(QStringLiteral("table"))}, 2},
             Case{{"table", "--page", "A4", "--output", Path(QStringLiteral("table.png"))}, 2},
             Case{{"table", "--page", "Letter", "--output", Path(QStringLiteral("table.pdf"))}, 2},
             Case{{"table", "--scale", "5", "--output", Path(QStringLiteral("table.png"))}, 2},
             Case{{"table", "--scale", "0", "--output", Path(QStringLiteral("table.png"))}, 2},
             Case{{"table", "--scale", "2", "--output", kept}, 2},
             Case{{"table", "--property", "20", "--output", kept}, 2},
             Case{{"element", "8", "--chart", Path(QStringLiteral("chart.gif"))}, 2},
             Case{{"element", "8", "--scale", "2"}, 2},
             Case{{"handout", "--output", Path(QStringLiteral("handout.svg"))}, 2},
             Case{{"handout", "--temperature", "warm", "--output", Path(QStringLiteral("h.pdf"))}, 2},
             Case{{"handout"}, 2},
             Case{{"handout", "--scale", "2", "--output", Path(QStringLiteral("h.pdf"))}, 2},
             Case{{"table", "--output", missing}, 1},
             Case{{"table", "--output", throughFile}, 1},
             Case{{"handout", "--output", Path(QStringLiteral("no/h.pdf"))}, 1},
             Case{{"element", "8", "--chart", Path(QStringLiteral("no/chart.pdf"))}, 1},
         }) {
        const ToolRun run = Export(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // Nothing was written but the folders and the one file made here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"kept.svg", "sub"}));
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");
}

TEST_F(PrintOutputTest, ScaledPngIsTheSamePictureAtTwiceTheDensity) {
    const QString scaled = Path(QStringLiteral("scaled.png"));
    const QString plain = Path(QStringLiteral("plain.png"));
    const QString one = Path(QStringLiteral("one.png"));
    ASSERT_EQ(Export({"table", "--property", "5", "--scale", "2", "--output", scaled}).status, 0);
    ASSERT_EQ(Export({"table", "--property", "5", "--output", plain}).status, 0);
    ASSERT_EQ(Export({"table", "--property", "5", "--scale", "1", "--output", one}).status, 0);
    const QImage twice = Rgb(QImage(scaled));
    const QImage single = Rgb(QImage(plain));
    EXPECT_EQ(Rgb(QImage(one)), single);
    ASSERT_EQ(twice.size(), QSize(2 * TableWidth, 2 * TableHeight));

    // Every edge lands on whole device pixels, so outside the texts each device pixel is its
    // picture pixel; the texts, shrunk back by averaging, keep their ink.
    QImage shrunk(single.size(), QImage::Format_RGB32);
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb p = twice.pixel(2 * x + dx, 2 * y + dy);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            shrunk.setPixel(x, y, qRgb((r + 2) / 4, (g + 2) / 4, (b + 2) / 4));
        }
    const std::vector<QRect> boxes = TextBoxes(5);
    ExpectSamePicture(shrunk, single, boxes);
    const Comparison c = Compare(shrunk, single, boxes);
    EXPECT_EQ(c.figurePixelsDiffering, 0);
}

TEST_F(PrintOutputTest, ChartIsWrittenInEveryFormat) {
    const QString png = Path(QStringLiteral("chart.png"));
    const QString svg = Path(QStringLiteral("chart.svg"));
    const QString pdf = Path(QStringLiteral("chart.pdf"));
    const QString big = Path(QStringLiteral("big.png"));
    for (const QString& file : {png, svg, pdf})
        ASSERT_EQ(Export({"element", "50", "--chart", file}).status, 0) << file.toStdString();
    ASSERT_EQ(Export({"element", "50", "--chart", big, "--scale", "3"}).status, 0);
    EXPECT_EQ(QImage(big).size(), QSize(3 * 97, 3 * 94));
    EXPECT_EQ(ReadPdf(pdf).pages, 1);
    // The wedges are curves and slanted radii, anti-aliased: away from the edges of the PNG's
    // figures every pixel is the PNG's within a shade, and the pixels near them are few.
    QSvgRenderer renderer(svg);
    QImage rendered(renderer.defaultSize(), QImage::Format_RGB32);
    rendered.fill(Qt::white);
    QPainter painter(&rendered);
    renderer.render(&painter);
    painter.end();
    const QImage expected = Rgb(QImage(png));
    ASSERT_EQ(rendered.size(), expected.size());
    const QRect bounds = expected.rect();
    int awayFromEdges = 0;
    int nearEdges = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            if (rendered.pixel(x, y) == expected.pixel(x, y))
                continue;
            bool nearEdge = false;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    nearEdge = nearEdge || (bounds.contains(x + dx, y + dy) &&
                                            expected.pixel(x + dx, y + dy) != expected.pixel(x, y));
            // Where several radii meet, their anti-aliased strokes leave a black pixel a shade off.
            const QRgb a = rendered.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            const int distance = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                           std::abs(qBlue(a) - qBlue(b))});
            if (nearEdge)
                ++nearEdges;
            else if (distance > 16)
                ++awayFromEdges;
        }
    EXPECT_EQ(awayFromEdges, 0);
    // Measured: 963 of the 9118 pixels for tin's ten wedges, all on the rim and the radii.
    EXPECT_LT(nearEdges, 2000);
}

TEST_F(PrintOutputTest, WindowDrawsAtTheScreensDensityAndUnchangedAtOne) {
    MainWindow window;
    window.show();
    window.PropertyButton(5)->click();
    const QImage one = Rgb(window.Table()->RenderTable());
    const QImage two = window.Table()->RenderTable(2.0);
    EXPECT_EQ(two.size(), 2 * one.size());
    EXPECT_EQ(two.devicePixelRatio(), 2.0);
    const QImage oneAndAHalf = window.Table()->RenderTable(1.5);
    EXPECT_EQ(oneAndAHalf.size(), QSize(static_cast<int>(std::ceil(1.5 * one.width())),
                                        static_cast<int>(std::ceil(1.5 * one.height()))));
    EXPECT_EQ(Rgb(window.Table()->RenderTable(1.0)), one);
}

} // namespace
} // namespace ptable
