// The vector canvas against the pixel canvas: the same calls, drawn at 1 : 1 by an anti-aliasing
// painter, cover the same pixels with the same colours; at twice the density every figure's edge
// still falls on whole pixels of the canvas.

#include "platform/ImageCanvas.h"
#include "platform/ScaledPicture.h"
#include "platform/VectorCanvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace ptable {
namespace {

constexpr int Size = 40;
constexpr Colour Red = RgbColour(255, 0, 0);
constexpr Colour Teal = RgbColour(0, 128, 128);

QImage OnImageCanvas(const std::function<void(Canvas&)>& draw) {
    ImageCanvas canvas(Size, Size);
    draw(canvas);
    return canvas.Image();
}

QImage OnVectorCanvas(const std::function<void(Canvas&)>& draw, qreal scale = 1.0) {
    QImage image(static_cast<int>(Size * scale), static_cast<int>(Size * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    VectorCanvas canvas(painter, Size, Size);
    draw(canvas);
    painter.end();
    return image;
}

struct FigureCase {
    const char* name;
    std::function<void(Canvas&)> draw;
};

// Pen and brush states carried from call to call, thin and reversed boxes, lines in four directions.
const FigureCase StraightFigures[] = {
    {"outlined and filled",
     [](Canvas& c) {
         c.SetBrushColour(Red);
         c.Rectangle(3, 4, 20, 15);
     }},
    {"reversed corners",
     [](Canvas& c) {
         c.SetPenColour(Teal);
         c.Rectangle(20, 15, 3, 4);
     }},
    {"clear pen",
     [](Canvas& c) {
         c.SetPenStyle(PenStyle::Clear);
         c.SetBrushColour(Red);
         c.Rectangle(1, 1, 9, 9);
     }},
    {"clear brush",
     [](Canvas& c) {
         c.SetBrushStyle(BrushStyle::Clear);
         c.Rectangle(5, 5, 30, 31);
     }},
    {"thin",
     [](Canvas& c) {
         c.SetBrushColour(Red);
         c.Rectangle(5, 5, 7, 30);
         c.Rectangle(8, 5, 9, 6);
     }},
    {"empty", [](Canvas& c) { c.Rectangle(5, 5, 5, 30); }},
    {"lines",
     [](Canvas& c) {
         c.SetPenColour(Teal);
         c.MoveTo(2, 2);
         c.LineTo(30, 2);
         c.LineTo(30, 30);
         c.LineTo(2, 30);
         c.LineTo(2, 3);
     }},
    {"clear pen draws no line",
     [](Canvas& c) {
         c.SetPenStyle(PenStyle::Clear);
         c.MoveTo(1, 1);
         c.LineTo(1, 20);
     }},
    {"thin ellipse",
     [](Canvas& c) {
         c.SetBrushColour(Red);
         c.Ellipse(4, 4, 6, 20);
     }},
};

TEST(VectorCanvasTest, StraightFiguresCoverTheSamePixelsAsThePixelCanvas) {
    for (const FigureCase& figure : StraightFigures)
        EXPECT_EQ(OnVectorCanvas(figure.draw), OnImageCanvas(figure.draw)) << figure.name;
}

TEST(VectorCanvasTest, AtTwiceTheDensityEveryPixelIsFourDevicePixels) {
    for (const FigureCase& figure : StraightFigures) {
        const QImage single = OnImageCanvas(figure.draw);
        const QImage twice = OnVectorCanvas(figure.draw, 2.0);
        int differing = 0;
        for (int y = 0; y < twice.height(); ++y)
            for (int x = 0; x < twice.width(); ++x)
                differing += twice.pixel(x, y) != single.pixel(x / 2, y / 2) ? 1 : 0;
        EXPECT_EQ(differing, 0) << figure.name;
    }
}

// Curves are anti-aliased in the vector canvas: inside and outside they match, and only pixels the
// curve passes through may differ, by a share of their colour.
TEST(VectorCanvasTest, CurvesDifferOnlyOnTheirRim) {
    const FigureCase curves[] = {
        {"disc",
         [](Canvas& c) {
             c.SetBrushColour(Red);
             c.Ellipse(4, 4, 36, 36);
         }},
        {"wedge",
         [](Canvas& c) {
             c.SetBrushColour(Teal);
             c.Pie(4, 4, 36, 36, 36, 20, 20, 4);
         }},
        {"wedge over the far side",
         [](Canvas& c) {
             c.SetBrushColour(Red);
             c.Pie(4, 4, 36, 30, 20, 4, 36, 20);
         }},
        {"same radial is the whole ellipse", [](Canvas& c) { c.Pie(4, 4, 36, 36, 30, 20, 36, 20); }},
        {"clear pen",
         [](Canvas& c) {
             c.SetPenStyle(PenStyle::Clear);
             c.SetBrushColour(Red);
             c.Ellipse(4, 4, 36, 36);
         }},
    };
    for (const FigureCase& figure : curves) {
        const QImage expected = OnImageCanvas(figure.draw);
        const QImage vector = OnVectorCanvas(figure.draw);
        int rim = 0;
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                if (vector.pixel(x, y) == expected.pixel(x, y))
                    continue;
                ++rim;
                // A differing pixel lies within two pixels of another colour in the pixel canvas: the
                // one-pixel stroke and its anti-aliased edge on either side.
                bool edge = false;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        edge = edge || (QRect(0, 0, Size, Size).contains(x + dx, y + dy) &&
                                        expected.pixel(x + dx, y + dy) != expected.pixel(x, y));
                EXPECT_TRUE(edge) << figure.name << " at " << x << "," << y;
            }
        // Measured 172 for the whole disc, whose curve is about 100 pixels long.
        EXPECT_LT(rim, 220) << figure.name;
    }
}

TEST(VectorCanvasTest, TextAdvancesAsOnThePixelCanvasAndFillsItsBoxUnderASolidBrush) {
    const auto draw = [](Canvas& c) {
        c.SetFontName(u"Verdana");
        c.SetFontSize(10);
        c.SetBrushColour(Red);
        c.TextOut(2, 2, u"Fe 26");
        c.SetBrushStyle(BrushStyle::Clear);
        c.TextOut(c.PenPos().x, 20, u"x");
    };
    ImageCanvas pixels(Size, Size);
    draw(pixels);
    QImage image(Size, Size, QImage::Format_RGB32);
    QPainter painter(&image);
    VectorCanvas vector(painter, Size, Size);
    draw(vector);
    EXPECT_EQ(vector.PenPos(), pixels.PenPos());
    painter.end();
    EXPECT_EQ(image.pixel(2, 2), pixels.Image().pixel(2, 2));
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(Qt::red));
}

TEST(VectorCanvasTest, ScaledPictureAtOneIsThePixelCanvas) {
    const auto draw = [](Canvas& c) {
        c.SetBrushColour(Red);
        c.Ellipse(4, 4, 36, 36);
    };
    EXPECT_EQ(PaintScaledPicture(Size, Size, 1.0, draw), OnImageCanvas(draw));
    const QImage twice = PaintScaledPicture(Size, Size, 1.25, draw);
    EXPECT_EQ(twice.size(), QSize(50, 50));
    EXPECT_EQ(twice.devicePixelRatio(), 1.25);
}

// A curve and a text: what differs between the canvases' pictures if anything does.
void DiscAndText(Canvas& c) {
    c.SetBrushColour(Red);
    c.Ellipse(4, 4, 36, 36);
    c.SetFontName(u"Verdana");
    c.TextOut(6, 12, u"Fe");
}

// A picture painted over one given for reuse is the one painted afresh, whatever the old one held;
// one that another holder still shares, or of another size or scale, is left as it is.
TEST(VectorCanvasTest, ReusedPictureIsPaintedAfresh) {
    const auto draw = DiscAndText;
    const auto other = [](Canvas& c) {
        c.SetBrushColour(Teal);
        c.Rectangle(0, 0, Size, Size);
    };
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        const QImage fresh = PaintScaledPicture(Size, Size, scale, draw);
        QImage old = PaintScaledPicture(Size, Size, scale, other);
        const uchar* oldPixels = old.constBits();
        const QImage painted = PaintScaledPicture(Size, Size, scale, draw, std::move(old));
        EXPECT_EQ(painted, fresh) << scale;
        EXPECT_EQ(painted.constBits(), oldPixels) << scale;

        const QImage held = PaintScaledPicture(Size, Size, scale, other);
        const QImage heldBefore = held.copy();
        EXPECT_EQ(PaintScaledPicture(Size, Size, scale, draw, held), fresh) << scale;
        EXPECT_EQ(held, heldBefore) << scale;
        EXPECT_EQ(
            PaintScaledPicture(Size, Size, scale, draw, PaintScaledPicture(Size + 1, Size, scale, other)),
            fresh)
            << scale;
    }
    EXPECT_EQ(PaintScaledPicture(Size, Size, 2.0, draw, PaintScaledPicture(Size * 2, Size * 2, 1.0, other)),
              PaintScaledPicture(Size, Size, 2.0, draw));
}

// The view's copy of its picture comes out as QPainter::drawImage's, whether the picture lands on
// whole device pixels (copied straight) or not, at fractional and whole ratios.
TEST(VectorCanvasTest, DrawnPictureIsDrawImagesPicture) {
    const auto draw = DiscAndText;
    for (const qreal scale : {1.25, 1.5, 2.0})
        for (const QPointF offset : {QPointF(0, 0), QPointF(8, 4), QPointF(1, 3)}) {
            const QImage picture = PaintScaledPicture(Size, Size, scale, draw);
            const auto onScreen = [&](bool straight) {
                QImage screen(static_cast<int>(3 * Size * scale), static_cast<int>(3 * Size * scale),
                              QImage::Format_RGB32);
                screen.setDevicePixelRatio(scale);
                screen.fill(Qt::gray);
                QPainter painter(&screen);
                painter.translate(offset);
                if (straight)
                    DrawPicture(painter, picture);
                else
                    painter.drawImage(0, 0, picture);
                painter.end();
                return screen;
            };
            EXPECT_EQ(onScreen(true), onScreen(false)) << scale << " " << offset.x() << "," << offset.y();
        }
}

} // namespace
} // namespace ptable
