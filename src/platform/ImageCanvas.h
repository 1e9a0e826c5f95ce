#pragma once

#include "view/Canvas.h"

#include <QImage>
#include <QPainter>

#include <optional>

namespace ptable {

// The off-screen picture that the painter and the isotope chart draw on: a white RGB image of a
// fixed size. Figures are drawn without antialiasing so that each lands on exactly the pixels the
// canvas rules give (see Canvas.h); glyphs keep Qt's greyscale text antialiasing, since no rule
// fixes their pixels and aliased text at 8 to 10 points is hard to read.
//
// A whole paint makes about a thousand small drawing calls, so one QPainter stays open on the image
// from the first call until the picture is read or copied and is told of a pen or brush only when
// these change; solid rectangles and level or upright lines go straight into the pixels, and texts
// are shaped once per font (see CachedFont.h). It keeps finished areas (Canvas.h) for every canvas
// of its resolution, so a cell drawn in one paint is copied in the next.
class ImageCanvas : public Canvas, private KeptAreas {
public:
    ImageCanvas(int width, int height);
    // On `picture`, an RGB32 image that no one else holds, made white: its memory is used again.
    explicit ImageCanvas(QImage picture);

    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    KeptAreas* Kept() override { return this; }
    int TextWidth(std::u16string_view text) const override;

    // The picture so far, complete; later drawing leaves this copy as it is.
    QImage Image() const;

protected:
    void DrawLine(Point from, Point to) override;
    int DrawText(int x, int y, std::u16string_view text) override;

private:
    bool CopyKept(const Key& key, int x, int y) override;
    void Keep(const Key& key, int x, int y, int width, int height) override;

    // The open painter; opened on the image when there is none. The image must not be null.
    QPainter& Painter();
    void EndPainting() const;
    // Sets the pixels of the area, clipped to the picture, to the opaque colour.
    void Fill(const QRect& area, Colour colour);
    // One-pixel aliased pen of the colour, as figures and lines are outlined.
    void UseFigurePen(Colour colour);
    void UseTextPen(Colour colour);
    void UseBrush(std::optional<Colour> colour);
    // Pen and brush of a curved figure; false when it draws nothing.
    bool SetUpFigure();

    QImage image_;
    // Declared after the image, so that it is ended before the image goes.
    mutable QPainter painter_;

    // What the open painter was last given, to skip setting it again. Reset when a painter opens.
    enum class PenUse : std::uint8_t { Unset, Figure, Text };
    PenUse penUse_ = PenUse::Unset;
    Colour penColour_ = Black;
    bool brushSet_ = false;
    std::optional<Colour> brushColour_;
};

} // namespace ptable
