#include "view/Legend.h"

#include "data/ElectronegativityScale.h"
#include "data/TextHelpers.h"
#include "properties/ClassLook.h"
#include "properties/PropertyTable.h"
#include "text/Catalogue.h"
#include "view/Canvas.h"
#include "view/ProgramFont.h"
#include "view/TableGeometry.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace ptable {

namespace {

// Everything in the legend moves right with the wide cells the table has before the window is shown.
constexpr int LegendShift(int cellWidth) {
    return IsNarrow(cellWidth) ? 0 : 50;
}

// The legend's two columns each list half of the classes.
constexpr int ClassesPerColumn = ColourClassCount / 2;

constexpr int TitleX = 194;
constexpr int TitleY = 36;
constexpr int CaptionX(int firstClass) {
    return firstClass == 0 ? 220 : 390;
}
constexpr int CaptionY(int row) {
    return 49 + 10 * row;
}

constexpr int SwatchWidth = 20;
// A class's mark stands beside its swatch, within the swatch's usual width.
constexpr int MarkedSwatchWidth = 12;
constexpr int MarkGap = 2;

// The legend's white box; its texts may reach further right.
constexpr int BoxLeft = 190;
constexpr int BoxTop = 32;
constexpr int BoxRight = 420;
constexpr int BoxBottom = 110;
// Room right of a text's advance for the ink of its last glyph.
constexpr int GlyphOverhang = 4;

// One column of captions with their swatches, one row per class, each swatch in its class's fill.
// Returns the right end of its widest text.
int DrawColumn(Canvas& canvas, const DisplayState& state, int firstClass, int swatchX, int textX) {
    int right = textX;
    for (int row = 0; row < ClassesPerColumn; ++row) {
        const int colourClass = firstClass + row;
        const std::u16string& caption = LegendCaption(state.property, colourClass);
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.TextOut(textX, CaptionY(row), caption);
        right = std::max(right, canvas.PenPos().x);
        if (!ShowsInLegend(state.palette, state.property, colourClass))
            continue;
        const ClassLook look = LookOfClass(state.palette, state.property, colourClass);
        const int width = look.mark ? MarkedSwatchWidth : SwatchWidth;
        if (look.mark)
            canvas.TextOut(swatchX + width + MarkGap, CaptionY(row), std::u16string_view(&*look.mark, 1));
        canvas.SetBrushStyle(BrushStyle::Solid);
        canvas.SetBrushColour(look.fill);
        canvas.Rectangle(swatchX, 52 + 10 * row, swatchX + width, 61 + 10 * row);
    }
    return right;
}

// Draws the legend; returns the right end of its drawing.
int DrawLegendParts(Canvas& canvas, const DisplayState& state, int shift) {
    // A white box without an outline.
    canvas.SetPenStyle(PenStyle::Clear);
    canvas.SetBrushColour(White);
    canvas.Rectangle(shift + BoxLeft, BoxTop, shift + BoxRight, BoxBottom);

    // Transparent texts in the small font; swatches outlined in the (still black) pen.
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetFontSize(LegendFontPoints);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.TextOut(shift + TitleX, TitleY, LegendTitle(state));
    int right = std::max(shift + BoxRight, canvas.PenPos().x + GlyphOverhang);

    right = std::max(right, DrawColumn(canvas, state, 0, shift + 194, shift + CaptionX(0)) + GlyphOverhang);
    right = std::max(
        right, DrawColumn(canvas, state, ClassesPerColumn, shift + 364, shift + CaptionX(ClassesPerColumn)) +
                   GlyphOverhang);

    canvas.SetFontSize(TableFontPoints);
    return right;
}

// What makes the legend look different: the cells' width (which moves it), the property, the
// palette, and the pen's and the texts' colours it finds. It sets everything else it draws with.
KeptAreas::Key LegendKey(const Canvas& canvas, const DisplayState& state) {
    const auto word = [](auto value) { return static_cast<std::uint32_t>(value); };
    return {word(KeptPart::Legend) | word(IsNarrow(state.cellWidth)) << 8 | word(state.property) << 16 |
                word(state.palette) << 24,
            canvas.GetPenColour(),
            canvas.GetFontColour(),
            0,
            0,
            0};
}

} // namespace

std::u16string LegendTitle(const DisplayState& state) {
    std::u16string title(Caption(state.property));
    if (PropertyInfo(state.property).source == ColourSource::PhysicalState)
        title = Text(Message::PhysicalStateTitle, {title, IntToText(state.temperature)});
    if (state.property == Property::Electronegativity)
        title = Text(Message::ElectronegativityTitle, {title, ElectronegativityScale()});
    return title;
}

// A canvas of pixels copies a legend it has drawn before with the same look. The legend is drawn
// first on a fresh picture, so what its area holds beyond the box (white) is the same every time.
// The physical state's title tells the temperature, so that legend is drawn each time rather than
// kept once for every temperature a user passes through.
void DrawLegend(Canvas& canvas, const DisplayState& state) {
    const int shift = LegendShift(state.cellWidth);
    KeptAreas* const kept = canvas.Kept();
    if (kept == nullptr || PropertyInfo(state.property).source == ColourSource::PhysicalState) {
        DrawLegendParts(canvas, state, shift);
        return;
    }
    const KeptAreas::Key key = LegendKey(canvas, state);
    const int left = shift + BoxLeft;
    if (kept->CopyKept(key, left, BoxTop))
        return;
    const int right = DrawLegendParts(canvas, state, shift);
    kept->Keep(key, left, BoxTop, std::min(right, canvas.Width()) - left, BoxBottom - BoxTop);
}

std::vector<LegendText> LegendTexts(const DisplayState& state) {
    const int shift = LegendShift(state.cellWidth);
    std::vector<LegendText> texts{{LegendTitle(state), -1, shift + TitleX, TitleY}};
    for (int colourClass = 0; colourClass < ColourClassCount; ++colourClass) {
        const std::u16string& caption = LegendCaption(state.property, colourClass);
        const int firstClass = colourClass < ClassesPerColumn ? 0 : ClassesPerColumn;
        if (!caption.empty())
            texts.push_back(
                {caption, colourClass, shift + CaptionX(firstClass), CaptionY(colourClass - firstClass)});
    }
    return texts;
}

} // namespace ptable
