#pragma once

#include "data/Colour.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ptable {

enum class PenStyle : std::uint8_t { Solid, Clear };
enum class BrushStyle : std::uint8_t { Solid, Clear };

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Pictures of finished areas that a canvas of pixels keeps, so that drawing code draws an area that
// recurs once and copies it afterwards. A key stands for everything that makes the area look
// different; the code that composes it vouches for that, and that the area's drawing stays inside
// it and covers whatever it finds there alike every time.
class KeptAreas {
public:
    using Key = std::array<std::uint32_t, 6>;

    // Copies the area kept under the key with its top-left corner at (x, y) and leaves the canvas's
    // state (pen, brush, font, pen position relative to the area) as the drawing left it; false, and
    // nothing done, when none is kept.
    virtual bool CopyKept(const Key& key, int x, int y) = 0;
    // Keeps the canvas's area from (x, y) of the size under the key, with the canvas's state now.
    virtual void Keep(const Key& key, int x, int y, int width, int height) = 0;

protected:
    ~KeptAreas() = default;
};

// What a kept area is, in the lowest byte of its key's first word, so that the painters' keys never
// meet: an element's cell is its number (1..118), the others these.
enum class KeptPart : std::uint8_t { Legend = 200, GroupHeading = 201 };

// The pen, brush and font that drawing code sets; a new canvas has a solid black pen of width 1, a
// solid white brush and the platform's default font in black.
struct DrawingState {
    PenStyle penStyle = PenStyle::Solid;
    Colour penColour = Black;
    BrushStyle brushStyle = BrushStyle::Solid;
    Colour brushColour = White;
    std::u16string fontName;
    int fontSize = 8;
    Colour fontColour = Black;
};

// A drawing surface with the pen, brush and font state that drawing code sets step by step and
// never saves or restores: later steps rely on what earlier ones left. The state and its rules
// live here; a platform supplies the pixels.
//
// Figures: Rectangle and Ellipse cover x1..x2-1 and y1..y2-1, outlined in the pen and filled with
// the brush. Pie is the wedge of the ellipse from its radial through (x3, y3) counter-clockwise on
// screen to its radial through (x4, y4), the whole ellipse when both give the same radial.
// LineTo leaves its end point out. TextOut puts the top-left of the text's box at (x, y); under a
// solid brush the box is filled first, under a clear one only the glyphs are drawn.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    PenStyle GetPenStyle() const { return state_.penStyle; }
    Colour GetPenColour() const { return state_.penColour; }
    void SetPenStyle(PenStyle style) { state_.penStyle = style; }
    void SetPenColour(Colour colour) { state_.penColour = colour; }

    BrushStyle GetBrushStyle() const { return state_.brushStyle; }
    Colour GetBrushColour() const { return state_.brushColour; }
    // Setting a colour makes a clear brush solid.
    void SetBrushColour(Colour colour) {
        state_.brushColour = colour;
        state_.brushStyle = BrushStyle::Solid;
    }
    // Setting the style to clear makes the colour white.
    void SetBrushStyle(BrushStyle style) {
        state_.brushStyle = style;
        if (style == BrushStyle::Clear)
            state_.brushColour = White;
    }

    const std::u16string& GetFontName() const { return state_.fontName; }
    int GetFontSize() const { return state_.fontSize; }
    void SetFontName(std::u16string_view name) { state_.fontName = name; }
    void SetFontSize(int points) { state_.fontSize = points; }
    Colour GetFontColour() const { return state_.fontColour; }
    void SetFontColour(Colour colour) { state_.fontColour = colour; }

    Point PenPos() const { return penPos_; }
    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    void LineTo(int x, int y) {
        DrawLine(penPos_, {x, y});
        penPos_ = {x, y};
    }
    void TextOut(int x, int y, std::u16string_view text) {
        const int advance = DrawText(x, y, text);
        penPos_ = {x + advance, y};
    }
    // The advance width in pixels of the text in the current font, as TextOut would move the pen,
    // so that drawing code can choose a size that fits before it draws.
    virtual int TextWidth(std::u16string_view text) const = 0;

    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;

    // The canvas's kept areas: none by default. Only a canvas whose output is pixels offers them, so
    // one that records its drawing (as vectors or text) receives every drawing call.
    virtual KeptAreas* Kept() { return nullptr; }

protected:
    // A line in the pen from `from` to `to`, the point `to` itself not drawn.
    virtual void DrawLine(Point from, Point to) = 0;
    // Draws the text and returns its advance width in pixels.
    virtual int DrawText(int x, int y, std::u16string_view text) = 0;

    // The pen, brush and font as a whole, for a canvas that keeps them with a finished area.
    const DrawingState& State() const { return state_; }
    // Puts back a state that State() gave, field for field: it already obeys the brush's rules.
    void RestoreState(const DrawingState& state) { state_ = state; }

private:
    DrawingState state_;
    Point penPos_;
};

} // namespace ptable
