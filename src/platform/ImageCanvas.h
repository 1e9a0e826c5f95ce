#pragma once

#include "view/Canvas.h"

#include <QImage>

namespace ptable {

// The off-screen picture that the painter and the isotope chart draw on: a white RGB image of a
// fixed size. Figures are drawn without antialiasing so that each lands on exactly the pixels the
// canvas rules give (see Canvas.h); glyphs keep Qt's greyscale text antialiasing, since no rule
// fixes their pixels and aliased text at 8 to 10 points is hard to read.
class ImageCanvas : public Canvas {
public:
    ImageCanvas(int width, int height);

    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;

    const QImage& Image() const { return image_; }
    // Copies a finished picture opaquely with its top-left corner at (x, y), clipped to this one.
    void Draw(int x, int y, const ImageCanvas& picture);

protected:
    void DrawLine(Point from, Point to) override;
    int DrawText(int x, int y, std::u16string_view text) override;

private:
    QImage image_;
};

} // namespace ptable
