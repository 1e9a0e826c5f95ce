#include "view/Legend.h"

#include "data/ElectronegativityScale.h"
#include "data/TextHelpers.h"
#include "properties/ClassLook.h"
#include "properties/PropertyTable.h"
#include "view/Canvas.h"
#include "view/ProgramFont.h"
#include "view/TableGeometry.h"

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

// One column of captions with their swatches, one row per class, each swatch in its class's fill.
void DrawColumn(Canvas& canvas, const DisplayState& state, int firstClass, int swatchX, int textX) {
    for (int row = 0; row < ClassesPerColumn; ++row) {
        const int colourClass = firstClass + row;
        const std::u16string& caption = LegendCaption(state.property, colourClass);
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.TextOut(textX, CaptionY(row), caption);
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
}

} // namespace

std::u16string LegendTitle(const DisplayState& state) {
    std::u16string title(Caption(state.property));
    if (PropertyInfo(state.property).source == ColourSource::PhysicalState)
        title += u" при " + IntToText(state.temperature) + u" °C";
    if (state.property == Property::Electronegativity)
        title += u" " + std::u16string(ElectronegativityScale);
    return title;
}

void DrawLegend(Canvas& canvas, const DisplayState& state) {
    const int shift = LegendShift(state.cellWidth);

    // A white box without an outline.
    canvas.SetPenStyle(PenStyle::Clear);
    canvas.SetBrushColour(White);
    canvas.Rectangle(shift + 190, 32, shift + 420, 110);

    // Transparent texts in the small font; swatches outlined in the (still black) pen.
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetFontSize(LegendFontPoints);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.TextOut(shift + TitleX, TitleY, LegendTitle(state));

    DrawColumn(canvas, state, 0, shift + 194, shift + CaptionX(0));
    DrawColumn(canvas, state, ClassesPerColumn, shift + 364, shift + CaptionX(ClassesPerColumn));

    canvas.SetFontSize(TableFontPoints);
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
