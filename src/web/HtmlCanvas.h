#pragma once

#include "view/Canvas.h"

namespace ptable {

// The core's canvas over an HTML canvas's 2D context, which the page registers under a surface
// number (Module.surfaces[surface]). The page scales the context to the device's pixel ratio, so
// the core draws in CSS pixels and the picture stays sharp. Every drawing call is passed on, none
// kept: the browser composes the canvas itself.
class HtmlCanvas final : public Canvas {
public:
    HtmlCanvas(int surface, int width, int height);

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    int TextWidth(std::u16string_view text) const override;

protected:
    void DrawLine(Point from, Point to) override;
    int DrawText(int x, int y, std::u16string_view text) override;

private:
    // A text in the current font as the page keeps it: its number there and its advance.
    struct KeptText {
        int number;
        int advance;
    };
    KeptText Measure(std::u16string_view text) const;

    // The pen's and the brush's colours as the page takes them: -1 for a clear pen or brush.
    int PenOrNone() const;
    int BrushOrNone() const;

    int surface_;
    int width_;
    int height_;
};

} // namespace ptable
