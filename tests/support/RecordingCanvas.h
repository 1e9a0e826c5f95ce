#pragma once

// A canvas that draws nothing and records every figure with the canvas state it was drawn in,
// so that tests can check the exact sequence of drawing calls.

#include "view/Canvas.h"

#include <string>
#include <vector>

namespace ptable::fixtures {

struct DrawCall {
    enum class Kind { Rectangle, Ellipse, Pie, Line, Text } kind;
    std::vector<int> args; // the coordinates as passed; a Line holds from.x, from.y, to.x, to.y
    std::u16string text;   // TextOut only
    PenStyle penStyle;
    Colour penColour;
    BrushStyle brushStyle;
    Colour brushColour;
    std::u16string fontName;
    int fontSize;
    Colour fontColour;
};

class RecordingCanvas : public Canvas {
public:
    RecordingCanvas(int width = 889, int height = 410)
        : width_(width)
        , height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void Rectangle(int x1, int y1, int x2, int y2) override {
        Record(DrawCall::Kind::Rectangle, {x1, y1, x2, y2});
    }
    void Ellipse(int x1, int y1, int x2, int y2) override {
        Record(DrawCall::Kind::Ellipse, {x1, y1, x2, y2});
    }
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
        Record(DrawCall::Kind::Pie, {x1, y1, x2, y2, x3, y3, x4, y4});
    }
    int TextWidth(std::u16string_view text) const override {
        return charWidth * static_cast<int>(text.size());
    }

    std::vector<DrawCall> calls;
    // Advance of every character of a text, so that the pen position after TextOut is predictable.
    int charWidth = 7;

protected:
    void DrawLine(Point from, Point to) override {
        Record(DrawCall::Kind::Line, {from.x, from.y, to.x, to.y});
    }
    int DrawText(int x, int y, std::u16string_view text) override {
        Record(DrawCall::Kind::Text, {x, y}, std::u16string(text));
        return TextWidth(text);
    }

private:
    void Record(DrawCall::Kind kind, std::vector<int> args, std::u16string text = {}) {
        calls.push_back({kind, std::move(args), std::move(text), GetPenStyle(), GetPenColour(),
                         GetBrushStyle(), GetBrushColour(), GetFontName(), GetFontSize(), GetFontColour()});
    }

    int width_;
    int height_;
};

} // namespace ptable::fixtures
