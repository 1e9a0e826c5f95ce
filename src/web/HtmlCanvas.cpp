#include "web/HtmlCanvas.h"

#include "platform/FigureBox.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// Colours arrive as the core's $00BBGGRR numbers, -1 for none; figures are filled, then outlined
// along the pixel centres of their outermost pixels, as a one-pixel pen draws them.
EM_JS(void, FillBox, (int surface, int x, int y, int width, int height, int colour), {
    const context = Module.surfaces[surface];
    Module.setFill(context, Module.cssColour(colour));
    context.fillRect(x, y, width, height);
});

EM_JS(void, DrawCurve,
      (int surface, int x1, int y1, int x2, int y2, double start, double span, int pen, int brush), {
          const context = Module.surfaces[surface];
          const centreX = (x1 + x2) / 2;
          const centreY = (y1 + y2) / 2;
          const radiusX = (x2 - x1 - 1) / 2;
          const radiusY = (y2 - y1 - 1) / 2;
          context.beginPath();
          if (span >= 360) {
              context.ellipse(centreX, centreY, radiusX, radiusY, 0, 0, 2 * Math.PI);
          } else {
              // Angles run counter-clockwise on screen, the context's clockwise.
              const radians = Math.PI / 180;
              context.moveTo(centreX, centreY);
              context.ellipse(centreX, centreY, radiusX, radiusY, 0, -start * radians,
                              -(start + span) * radians, true);
              context.closePath();
          }
          if (brush >= 0) {
              Module.setFill(context, Module.cssColour(brush));
              context.fill();
          }
          context.lineWidth = 1;
          context.strokeStyle = Module.cssColour(pen >= 0 ? pen : brush);
          context.stroke();
      });

EM_JS(void, StrokeLine, (int surface, int x1, int y1, int x2, int y2, int colour), {
    const context = Module.surfaces[surface];
    context.beginPath();
    context.moveTo(x1 + 0.5, y1 + 0.5);
    context.lineTo(x2 + 0.5, y2 + 0.5);
    context.lineWidth = 1;
    context.strokeStyle = Module.cssColour(colour);
    context.stroke();
});

// Each text is converted and measured once for its font, on a context of its own so that no
// drawing context sees the measuring (Module.keptTexts[kept]; `text` and `font` are read only
// then): its advance, and the font's ascent and the text box's height.
EM_JS(int, MeasureText,
      (int kept, const char16_t* text, int length, const char16_t* font, int fontLength, int points), {
          const keptTexts = Module.keptTexts || (Module.keptTexts = []);
          let shown = keptTexts[kept];
          if (!shown) {
              shown = {
                  string : UTF16ToString(text, 2 * length),
                  font : points + 'pt "' + UTF16ToString(font, 2 * fontLength) +
                      '", "DejaVu Sans", sans-serif',
              };
              const measuring = Module.measuringContext ||
                                (Module.measuringContext = document.createElement("canvas").getContext("2d"));
              measuring.font = shown.font;
              const metrics = measuring.measureText(shown.string);
              shown.advance = Math.round(metrics.width);
              shown.ascent = Math.round(metrics.fontBoundingBoxAscent);
              shown.height = shown.ascent + Math.round(metrics.fontBoundingBoxDescent);
              keptTexts[kept] = shown;
          }
          return shown.advance;
      });

// Draws a text that MeasureText has kept. Glyphs are black whatever the pen; under a solid brush
// the text's box is filled first.
EM_JS(void, WriteText, (int surface, int x, int y, int kept, int brush), {
    const context = Module.surfaces[surface];
    const shown = Module.keptTexts[kept];
    // Setting a font parses it, so only a change of font is set.
    if (context.lastFont != shown.font) {
        context.font = shown.font;
        context.lastFont = shown.font;
    }
    if (brush >= 0) {
        Module.setFill(context, Module.cssColour(brush));
        context.fillRect(x, y, shown.advance, shown.height);
    }
    // The baseline is the context's own, alphabetic: no call changes it.
    Module.setFill(context, 'black');
    context.fillText(shown.string, x, y + shown.ascent);
});

namespace {

// The number under which the page keeps a text of a font: the font's name, its size and the text,
// each given its number the first time it is drawn.
int KeptTextNumber(std::u16string_view font, int points, std::u16string_view text) {
    static std::unordered_map<std::u16string, int> numbers;
    std::u16string key;
    key.reserve(font.size() + text.size() + 2);
    key.append(font).push_back(u'\0');
    key.push_back(static_cast<char16_t>(points));
    key.append(text);
    return numbers.try_emplace(std::move(key), static_cast<int>(numbers.size())).first->second;
}

} // namespace

namespace ptable {

HtmlCanvas::HtmlCanvas(int surface, int width, int height)
    : surface_(surface)
    , width_(width)
    , height_(height) {}

int HtmlCanvas::PenOrNone() const {
    const std::optional<Colour> pen = SolidPen(*this);
    return pen ? static_cast<int>(*pen) : -1;
}

int HtmlCanvas::BrushOrNone() const {
    const std::optional<Colour> brush = SolidBrush(*this);
    return brush ? static_cast<int>(*brush) : -1;
}

void HtmlCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    FillRectangle(OrderedBox(x1, y1, x2, y2), SolidPen(*this), SolidBrush(*this),
                  [this](const FigureBox& area, Colour colour) {
                      FillBox(surface_, area.x1, area.y1, area.Width(), area.Height(),
                              static_cast<int>(colour));
                  });
}

void HtmlCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const FigureBox box = OrderedBox(x1, y1, x2, y2);
    if (box.IsEmpty() || (PenOrNone() < 0 && BrushOrNone() < 0))
        return;
    if (box.IsThin()) {
        FillBox(surface_, box.x1, box.y1, box.Width(), box.Height(),
                PenOrNone() >= 0 ? PenOrNone() : BrushOrNone());
        return;
    }
    DrawCurve(surface_, box.x1, box.y1, box.x2, box.y2, 0.0, 360.0, PenOrNone(), BrushOrNone());
}

void HtmlCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const FigureBox box = OrderedBox(x1, y1, x2, y2);
    const std::optional<WedgeAngles> wedge = PieAngles(box, x3, y3, x4, y4);
    if (!wedge || box.IsThin()) {
        Ellipse(box.x1, box.y1, box.x2, box.y2);
        return;
    }
    if (box.IsEmpty() || (PenOrNone() < 0 && BrushOrNone() < 0))
        return;
    DrawCurve(surface_, box.x1, box.y1, box.x2, box.y2, wedge->start, wedge->span, PenOrNone(),
              BrushOrNone());
}

void HtmlCanvas::DrawLine(Point from, Point to) {
    if (PenOrNone() < 0 || from == to)
        return;
    // A level or upright line is a strip of whole pixels, its end left out.
    if (from.x == to.x || from.y == to.y) {
        const auto [left, right] = LinePixelSpan(from.x, to.x);
        const auto [top, bottom] = LinePixelSpan(from.y, to.y);
        FillBox(surface_, left, top, right - left + 1, bottom - top + 1, PenOrNone());
        return;
    }
    StrokeLine(surface_, from.x, from.y, to.x, to.y, PenOrNone());
}

HtmlCanvas::KeptText HtmlCanvas::Measure(std::u16string_view text) const {
    const std::u16string& font = GetFontName();
    const int kept = KeptTextNumber(font, GetFontSize(), text);
    return {kept, MeasureText(kept, text.data(), static_cast<int>(text.size()), font.data(),
                              static_cast<int>(font.size()), GetFontSize())};
}

int HtmlCanvas::TextWidth(std::u16string_view text) const {
    return Measure(text).advance;
}

int HtmlCanvas::DrawText(int x, int y, std::u16string_view text) {
    const KeptText kept = Measure(text);
    WriteText(surface_, x, y, kept.number, BrushOrNone());
    return kept.advance;
}

} // namespace ptable
