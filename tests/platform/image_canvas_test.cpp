#include "platform/ImageCanvas.h"
#include "platform/QtConversions.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace ptable {
namespace {

constexpr Colour Red = RgbColour(255, 0, 0);
constexpr Colour Blue = RgbColour(0, 0, 255);
constexpr Colour Magenta = RgbColour(255, 0, 255);

class ImageCanvasTest : public ::testing::Test {
protected:
    Colour At(int x, int y) const {
        const QColor c = canvas.Image().pixelColor(x, y);
        return RgbColour(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                         static_cast<std::uint8_t>(c.blue()));
    }
    // The pixels of one colour inside a rectangle of the picture.
    int Count(Colour colour, int x1, int y1, int x2, int y2) const {
        int count = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                count += At(x, y) == colour ? 1 : 0;
        return count;
    }

    // Pixels of glyphs: text is antialiased, so its core is dark rather than exactly black.
    int CountDark(int x1, int y1, int x2, int y2) const {
        int count = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                count += canvas.Image().pixelColor(x, y).value() < 100 ? 1 : 0;
        return count;
    }

    ImageCanvas canvas{160, 120};
};

TEST_F(ImageCanvasTest, StartsWhiteWithTheDefaultState) {
    EXPECT_EQ(canvas.Width(), 160);
    EXPECT_EQ(canvas.Height(), 120);
    EXPECT_EQ(canvas.Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(Count(White, 0, 0, 160, 120), 160 * 120);
}

TEST_F(ImageCanvasTest, RectangleOutlinesItsAreaAndFillsTheInside) {
    canvas.SetBrushColour(Red);
    canvas.Rectangle(10, 20, 30, 35); // covers 10..29 x 20..34
    for (int x = 10; x < 30; ++x) {
        EXPECT_EQ(At(x, 20), Black) << x;
        EXPECT_EQ(At(x, 34), Black) << x;
        EXPECT_EQ(At(x, 19), White) << x;
        EXPECT_EQ(At(x, 35), White) << x;
    }
    for (int y = 20; y < 35; ++y) {
        EXPECT_EQ(At(10, y), Black) << y;
        EXPECT_EQ(At(29, y), Black) << y;
        EXPECT_EQ(At(9, y), White) << y;
        EXPECT_EQ(At(30, y), White) << y;
    }
    EXPECT_EQ(Count(Red, 11, 21, 29, 34), 18 * 13);
    EXPECT_EQ(Count(Red, 0, 0, 160, 120), 18 * 13);
}

TEST_F(ImageCanvasTest, RectangleWithAClearPenFillsTheWholeArea) {
    canvas.SetPenStyle(PenStyle::Clear);
    canvas.SetBrushColour(Blue);
    canvas.Rectangle(40, 30, 60, 40);
    EXPECT_EQ(Count(Blue, 40, 30, 60, 40), 20 * 10);
    EXPECT_EQ(Count(Blue, 0, 0, 160, 120), 20 * 10);
}

TEST_F(ImageCanvasTest, RectangleWithAClearBrushLeavesTheInsideAlone) {
    canvas.SetPenStyle(PenStyle::Clear);
    canvas.SetBrushColour(Blue);
    canvas.Rectangle(0, 0, 160, 120);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColour(Red);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.Rectangle(10, 10, 20, 20);
    EXPECT_EQ(Count(Red, 10, 10, 20, 20), 4 * 9);
    EXPECT_EQ(Count(Blue, 11, 11, 19, 19), 8 * 8);
}

TEST_F(ImageCanvasTest, ClearPenAndClearBrushDrawNothing) {
    canvas.SetPenStyle(PenStyle::Clear);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.Rectangle(10, 10, 50, 50);
    canvas.Ellipse(10, 10, 50, 50);
    canvas.Pie(10, 10, 50, 50, 30, 0, 0, 30);
    canvas.MoveTo(0, 0);
    canvas.LineTo(100, 100);
    EXPECT_EQ(Count(White, 0, 0, 160, 120), 160 * 120);
}

TEST_F(ImageCanvasTest, LinesLeaveTheirEndPointOut) {
    canvas.MoveTo(10, 10);
    canvas.LineTo(20, 10); // rightwards
    canvas.MoveTo(20, 20);
    canvas.LineTo(10, 20); // leftwards
    canvas.MoveTo(30, 10);
    canvas.LineTo(30, 20); // downwards
    canvas.MoveTo(40, 20);
    canvas.LineTo(40, 10); // upwards
    EXPECT_EQ(Count(Black, 10, 10, 20, 11), 10);
    EXPECT_EQ(At(20, 10), White);
    EXPECT_EQ(Count(Black, 11, 20, 21, 21), 10);
    EXPECT_EQ(At(10, 20), White);
    EXPECT_EQ(Count(Black, 30, 10, 31, 20), 10);
    EXPECT_EQ(At(30, 20), White);
    EXPECT_EQ(Count(Black, 40, 11, 41, 21), 10);
    EXPECT_EQ(At(40, 10), White);
    EXPECT_EQ(Count(Black, 0, 0, 160, 120), 40);
    EXPECT_EQ(canvas.PenPos(), (Point{40, 10}));
}

TEST_F(ImageCanvasTest, DiagonalLinesStepOnePixelPerColumn) {
    canvas.SetPenColour(Red);
    canvas.MoveTo(50, 50);
    canvas.LineTo(60, 60);
    canvas.MoveTo(80, 50);
    canvas.LineTo(70, 60);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(At(50 + i, 50 + i), Red) << i;
        EXPECT_EQ(At(80 - i, 50 + i), Red) << i;
    }
    EXPECT_EQ(At(60, 60), White);
    EXPECT_EQ(At(70, 60), White);
    EXPECT_EQ(Count(Red, 0, 0, 160, 120), 20);

    // A shallow line covers each column once, from its start up to the column before its end.
    canvas.SetPenColour(Blue);
    canvas.MoveTo(10, 100);
    canvas.LineTo(40, 90);
    EXPECT_EQ(Count(Blue, 0, 0, 160, 120), 30);
    for (int x = 10; x < 40; ++x)
        EXPECT_EQ(Count(Blue, x, 90, x + 1, 101), 1) << x;
    EXPECT_EQ(At(10, 100), Blue);
    EXPECT_EQ(At(40, 90), White);
}

TEST_F(ImageCanvasTest, ZeroLengthAndClearLinesDrawNothing) {
    canvas.MoveTo(5, 5);
    canvas.LineTo(5, 5);
    canvas.SetPenStyle(PenStyle::Clear);
    canvas.LineTo(50, 5);
    EXPECT_EQ(Count(White, 0, 0, 160, 120), 160 * 120);
    EXPECT_EQ(canvas.PenPos(), (Point{50, 5}));
}

TEST_F(ImageCanvasTest, LinesRunningOffThePictureAreClipped) {
    canvas.MoveTo(-10, 5);
    canvas.LineTo(200, 5);
    EXPECT_EQ(Count(Black, 0, 5, 160, 6), 160);
    // The farthest coordinates there are, both ways.
    canvas.MoveTo(INT_MAX, 7);
    canvas.LineTo(INT_MIN, 7);
    canvas.MoveTo(9, INT_MIN);
    canvas.LineTo(9, INT_MAX);
    canvas.MoveTo(INT_MIN, INT_MIN);
    canvas.LineTo(INT_MIN, INT_MAX);
    EXPECT_EQ(Count(Black, 0, 7, 160, 8), 160);
    EXPECT_EQ(Count(Black, 9, 0, 10, 120), 120);
    EXPECT_EQ(Count(Black, 0, 0, 160, 120), 160 * 2 + 120 - 2);
}

// The bevel of an element cell: a coloured cell, a light bevel on its left and top edges and a
// dark one just inside its right and bottom edges.
TEST_F(ImageCanvasTest, CellBevelKeepsTheOutlineOnTheRightAndBottomEdges) {
    const Colour fill = RgbColour(0, 200, 0);
    canvas.SetBrushColour(fill);
    canvas.Rectangle(69, 30, 109, 70);
    canvas.SetPenColour(White);
    canvas.MoveTo(69, 68);
    canvas.LineTo(69, 30);
    canvas.LineTo(108, 30);
    canvas.SetPenColour(Gray);
    canvas.MoveTo(107, 31);
    canvas.LineTo(107, 68);
    canvas.LineTo(70, 68);

    for (int y = 30; y < 70; ++y)
        EXPECT_EQ(At(108, y), Black) << "right edge " << y;
    for (int x = 69; x < 109; ++x)
        EXPECT_EQ(At(x, 69), Black) << "bottom edge " << x;
    for (int y = 30; y < 69; ++y)
        EXPECT_EQ(At(69, y), White) << "left edge " << y;
    for (int x = 69; x < 108; ++x)
        EXPECT_EQ(At(x, 30), White) << "top edge " << x;
    for (int y = 31; y < 69; ++y)
        EXPECT_EQ(At(107, y), Gray) << "dark bevel right " << y;
    for (int x = 71; x < 108; ++x)
        EXPECT_EQ(At(x, 68), Gray) << "dark bevel bottom " << x;
    EXPECT_EQ(At(70, 68), fill);
    EXPECT_EQ(Count(fill, 70, 31, 107, 68), 37 * 37);
    EXPECT_EQ(At(68, 50), White);
    EXPECT_EQ(At(109, 50), White);
    EXPECT_EQ(At(90, 70), White);
}

TEST_F(ImageCanvasTest, EllipseStaysInsideItsBoxAndTouchesEachSide) {
    canvas.SetBrushColour(Red);
    canvas.Ellipse(20, 10, 61, 41); // covers 20..60 x 10..40, centre (40, 25)
    EXPECT_EQ(Count(White, 20, 10, 61, 41) + Count(Black, 20, 10, 61, 41) + Count(Red, 20, 10, 61, 41),
              41 * 31);
    EXPECT_EQ(160 * 120 - Count(White, 0, 0, 160, 120), 41 * 31 - Count(White, 20, 10, 61, 41));
    EXPECT_EQ(At(20, 25), Black);
    EXPECT_EQ(At(60, 25), Black);
    EXPECT_EQ(At(40, 10), Black);
    EXPECT_EQ(At(40, 40), Black);
    EXPECT_EQ(At(40, 25), Red);
    EXPECT_EQ(At(21, 25), Red);
    EXPECT_EQ(At(20, 10), White);
    EXPECT_EQ(At(60, 40), White);
}

TEST_F(ImageCanvasTest, EllipseTooThinForAnInsideIsItsOutline) {
    canvas.SetBrushColour(Red);
    canvas.Ellipse(10, 10, 12, 30);
    canvas.Pie(20, 10, 21, 30, 0, 0, 40, 0);
    EXPECT_EQ(Count(Black, 10, 10, 12, 30), 40);
    EXPECT_EQ(Count(Black, 20, 10, 21, 30), 20);
    EXPECT_EQ(Count(Black, 0, 0, 160, 120), 60);
}

TEST_F(ImageCanvasTest, EllipseWithAClearPenFillsUpToItsBox) {
    canvas.SetPenStyle(PenStyle::Clear);
    canvas.SetBrushColour(Blue);
    canvas.Ellipse(20, 10, 61, 41);
    EXPECT_EQ(At(20, 25), Blue);
    EXPECT_EQ(At(60, 25), Blue);
    EXPECT_EQ(At(40, 10), Blue);
    EXPECT_EQ(At(40, 40), Blue);
    EXPECT_EQ(At(19, 25), White);
    EXPECT_EQ(At(61, 25), White);
    EXPECT_EQ(At(40, 9), White);
    EXPECT_EQ(At(40, 41), White);
    EXPECT_EQ(At(20, 10), White);
}

// The isotope chart of chlorine: 75.77 % from the top counter-clockwise, then the rest.
TEST_F(ImageCanvasTest, PieWedgesRunCounterClockwiseOnScreen) {
    canvas.SetBrushColour(Red);
    canvas.Pie(5, 5, 81, 81, 42, -57, 143, 38);
    canvas.SetBrushColour(Magenta);
    canvas.Pie(5, 5, 81, 81, 144, 38, 43, -57);

    // The centre is (43, 43); the red wedge runs from straight up through the left and the
    // bottom round to just above 3 o'clock, the magenta one covers the upper right quarter.
    EXPECT_EQ(At(20, 43), Red); // left
    EXPECT_EQ(At(43, 70), Red); // bottom
    EXPECT_EQ(At(25, 25), Red); // upper left
    EXPECT_EQ(At(65, 60), Red); // lower right
    EXPECT_EQ(At(75, 46), Red); // just below 3 o'clock
    EXPECT_EQ(At(60, 25), Magenta);
    EXPECT_EQ(At(48, 15), Magenta); // just right of the top
    EXPECT_EQ(At(75, 38), Magenta); // above the end radial at 2.9 degrees
    EXPECT_EQ(At(38, 15), Red);     // just left of the top
    EXPECT_EQ(At(41, 20), Red);     // the rays from (43, 43) meet the top between columns 42 and 43
    EXPECT_EQ(At(44, 20), Magenta);
    EXPECT_EQ(At(6, 6), White);
    EXPECT_EQ(At(80, 80), White);
    EXPECT_EQ(At(5, 43), Black); // outline on the box edge
    EXPECT_EQ(At(80, 43), Black);
    EXPECT_EQ(At(43, 4), White);
    EXPECT_GT(Count(Red, 5, 5, 81, 81), 3 * Count(Magenta, 5, 5, 81, 81) / 2);
    EXPECT_GT(Count(Magenta, 5, 5, 81, 81), 900);
    EXPECT_EQ(Count(Red, 0, 0, 160, 120) + Count(Magenta, 0, 0, 160, 120),
              Count(Red, 5, 5, 81, 81) + Count(Magenta, 5, 5, 81, 81));

    // Together the wedges cover exactly the pixels of the whole ellipse: no gap, nothing beyond.
    ImageCanvas whole(160, 120);
    whole.SetBrushColour(Blue);
    whole.Ellipse(5, 5, 81, 81);
    int mismatches = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            mismatches +=
                (At(x, y) == White) != (whole.Image().pixel(x, y) == QColor(Qt::white).rgb()) ? 1 : 0;
    EXPECT_EQ(mismatches, 0);
}

TEST_F(ImageCanvasTest, PieWithBothPointsOnOneRadialIsTheWholeEllipse) {
    canvas.SetBrushColour(Red);
    canvas.Pie(5, 5, 81, 81, 42, -57, 42, -57);
    ImageCanvas ellipse(160, 120);
    ellipse.SetBrushColour(Red);
    ellipse.Ellipse(5, 5, 81, 81);
    EXPECT_EQ(canvas.Image(), ellipse.Image());

    // Points at different distances along one ray give the same radial as well.
    ImageCanvas farther(160, 120);
    farther.SetBrushColour(Red);
    farther.Pie(5, 5, 81, 81, 41, -157, 42, -57);
    EXPECT_EQ(farther.Image(), ellipse.Image());
}

TEST_F(ImageCanvasTest, PieWithCloseRadialsIsNearlyTheWholeEllipse) {
    canvas.SetBrushColour(Red);
    canvas.Pie(5, 5, 81, 81, 42, -57, 43, -57); // a sliver short of the full circle
    EXPECT_EQ(At(20, 43), Red);
    EXPECT_EQ(At(66, 43), Red);
    EXPECT_EQ(At(43, 70), Red);
    EXPECT_EQ(At(38, 12), Red);
    EXPECT_EQ(At(47, 12), Red);
}

TEST_F(ImageCanvasTest, TextUnderASolidBrushFillsItsBox) {
    canvas.SetFontName(u"Verdana");
    canvas.SetFontSize(10);
    canvas.SetBrushColour(Red);
    canvas.TextOut(20, 30, u"Fe");
    const Point end = canvas.PenPos();
    EXPECT_EQ(end.y, 30);
    const int advance = end.x - 20;
    EXPECT_GT(advance, 10);
    EXPECT_LT(advance, 30);
    EXPECT_EQ(At(20, 30), Red);
    EXPECT_EQ(At(19, 30), White);
    EXPECT_EQ(At(20, 29), White);
    EXPECT_EQ(At(20 + advance, 30), White);
    // The box is the font's line height: ascent and descent of a 13-pixel font.
    int height = 0;
    while (At(20, 30 + height) == Red)
        ++height;
    EXPECT_GE(height, 13);
    EXPECT_LE(height, 18);
    // Glyphs are drawn over the fill in the default black.
    EXPECT_GT(CountDark(20, 30, 20 + advance, 30 + height), 10);
}

TEST_F(ImageCanvasTest, TextUnderAClearBrushDrawsOnlyTheGlyphs) {
    canvas.SetPenStyle(PenStyle::Clear);
    canvas.SetBrushColour(Blue);
    canvas.Rectangle(0, 0, 160, 120);
    canvas.SetFontName(u"Verdana");
    canvas.SetFontSize(10);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.TextOut(20, 30, u"Fe");
    const int advance = canvas.PenPos().x - 20;
    EXPECT_EQ(At(20, 30), Blue);
    EXPECT_EQ(At(20 + advance - 1, 30), Blue);
    EXPECT_GT(CountDark(20, 30, 20 + advance, 50), 10);
    EXPECT_GT(Count(Blue, 20, 30, 20 + advance, 45), 100);
}

TEST_F(ImageCanvasTest, TextAdvanceFollowsTheFontSize) {
    canvas.SetFontName(u"Verdana");
    canvas.SetFontSize(8);
    canvas.TextOut(0, 0, u"Периодическая система");
    const int small = canvas.PenPos().x;
    canvas.SetFontSize(10);
    canvas.TextOut(0, 20, u"Периодическая система");
    const int large = canvas.PenPos().x;
    EXPECT_GT(small, 0);
    EXPECT_GT(large, small);
    canvas.TextOut(0, 40, u"");
    EXPECT_EQ(canvas.PenPos(), (Point{0, 40}));
}

// Texts are shaped once and then drawn from their glyphs: the advance is QFontMetrics' and the
// pixels are still those of QPainter::drawText with the canvas's font, the first time and every
// later time.
TEST_F(ImageCanvasTest, TextDrawsTheGlyphsOfQPainterDrawText) {
    const std::u16string texts[] = {u"Fe",        u"VIIIb",       u"118",       u"Периодическая система",
                                    u"при -20°C", u"abc שלום 12", u"a\tb",      u"Fe  ",
                                    u"مرحبا",     u"e\u0301",     u"a\u009cbcd"};
    for (const int size : {8, 10}) {
        QFont font = PointFont(QStringLiteral("Verdana"), size);
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
        for (const std::u16string& text : texts) {
            for (int time = 0; time < 2; ++time) {
                ImageCanvas drawn(160, 30);
                drawn.SetFontName(u"Verdana");
                drawn.SetFontSize(size);
                drawn.SetBrushStyle(BrushStyle::Clear);
                drawn.TextOut(3, 4, text);
                EXPECT_EQ(drawn.PenPos().x - 3, QFontMetrics(font).horizontalAdvance(ToQString(text)))
                    << size << " " << ToQString(text).toStdString();

                QImage expected(160, 30, QImage::Format_RGB32);
                expected.fill(Qt::white);
                QPainter painter(&expected);
                painter.setFont(font);
                painter.drawText(QPoint(3, 4 + painter.fontMetrics().ascent()), ToQString(text));
                painter.end();
                EXPECT_EQ(drawn.Image(), expected)
                    << size << " " << ToQString(text).toStdString() << " " << time;
            }
        }
    }
}

// Far more texts than are kept: each still gets its own advance, and a text seen before draws alike.
TEST_F(ImageCanvasTest, ManyDifferentTextsDrawAsFew) {
    QFont font = PointFont(QStringLiteral("Verdana"), 10);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    const QFontMetrics metrics(font);
    canvas.SetFontName(u"Verdana");
    canvas.SetFontSize(10);
    canvas.TextOut(10, 10, u"Fe");
    const QImage first = canvas.Image();

    ImageCanvas scratch(200, 20);
    scratch.SetFontName(u"Verdana");
    scratch.SetFontSize(10);
    int mismatches = 0;
    for (int n = 0; n < 5000; ++n) {
        const QString text = QStringLiteral("Fe%1").arg(n);
        scratch.TextOut(0, 0, text.toStdU16String());
        mismatches += scratch.PenPos().x == metrics.horizontalAdvance(text) ? 0 : 1;
    }
    EXPECT_EQ(mismatches, 0);

    ImageCanvas again(160, 120);
    again.SetFontName(u"Verdana");
    again.SetFontSize(10);
    again.TextOut(10, 10, u"Fe");
    EXPECT_EQ(again.Image(), first);
}

TEST_F(ImageCanvasTest, TheImageIsASnapshotThatLaterDrawingLeavesAlone) {
    canvas.SetBrushColour(Red);
    canvas.Ellipse(10, 10, 50, 50);
    const QImage first = canvas.Image();
    canvas.Rectangle(60, 10, 100, 50);
    canvas.SetFontName(u"Verdana");
    canvas.TextOut(10, 60, u"Fe");
    canvas.MoveTo(0, 100);
    canvas.LineTo(100, 110);
    const QImage second = canvas.Image();
    canvas.Pie(10, 10, 50, 50, 30, 0, 0, 30);

    ImageCanvas ellipseOnly(160, 120);
    ellipseOnly.SetBrushColour(Red);
    ellipseOnly.Ellipse(10, 10, 50, 50);
    EXPECT_EQ(first, ellipseOnly.Image());
    EXPECT_NE(second, first);
    EXPECT_EQ(second.pixelColor(80, 30), QColor(Qt::red));
    EXPECT_NE(canvas.Image(), second);
}

TEST(ImageCanvasEmptyTest, AnEmptyPictureTakesEveryOperation) {
    ImageCanvas empty(0, 0);
    ImageCanvas negative(-5, 10);
    for (ImageCanvas* canvas : {&empty, &negative}) {
        canvas->Rectangle(0, 0, 10, 10);
        canvas->Ellipse(0, 0, 10, 10);
        canvas->Pie(0, 0, 10, 10, 0, 5, 5, 0);
        canvas->LineTo(10, 10);
        canvas->TextOut(0, 0, u"Fe");
        EXPECT_TRUE(canvas->Image().isNull());
        EXPECT_GT(canvas->PenPos().x, 0);
    }
}

} // namespace
} // namespace ptable
