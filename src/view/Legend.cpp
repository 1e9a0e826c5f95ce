#include "view/Legend.h"

#include "data/BuiltinLists.h"
#include "data/Palette.h"
#include "data/TextHelpers.h"
#include "view/Canvas.h"

#include <string>

namespace ptable {

namespace {

// Captions of property p: line 10 * p + k of the caption list for class k.
constexpr int CaptionsPerProperty = 10;

// Everything in the legend moves right with the wide cells the table has before the window is shown.
constexpr int LegendOffset(int cellWidth) {
    return cellWidth > 50 ? 50 : 0;
}

// One column of five captions with their swatches; class k's swatch is palette entry k.
void DrawColumn(Canvas& canvas, int property, int firstClass, int swatchX, int textX) {
    const TextList& captions = CaptionList();
    for (int k = 0; k < 5; ++k) {
        const int colourClass = firstClass + k;
        const std::u16string& caption =
            captions[static_cast<std::size_t>(CaptionsPerProperty * property + colourClass)];
        canvas.SetBrushStyle(BrushStyle::bsClear);
        canvas.TextOut(textX, 49 + 10 * k, caption);
        // A class without a caption has no entry: its swatch is left out.
        if (!caption.empty()) {
            canvas.SetBrushStyle(BrushStyle::bsSolid);
            canvas.SetBrushColour(Palette[static_cast<std::size_t>(colourClass)]);
            canvas.Rectangle(swatchX, 52 + 10 * k, swatchX + 20, 61 + 10 * k);
        }
    }
}

} // namespace

std::u16string LegendTitle(const DisplayState& state) {
    std::u16string title(Caption(state.SelectedProperty));
    if (state.SelectedProperty == TPropertyKind::pkPhysicalState)
        title += u" при " + IntToText(state.Temperature) + u"°C";
    return title;
}

void DrawLegend(Canvas& canvas, const DisplayState& state) {
    const int a = LegendOffset(state.CellWidth);
    const int property = PropertyIndex(state.SelectedProperty);

    // A white box without an outline.
    canvas.SetPenStyle(PenStyle::psClear);
    canvas.SetBrushColour(White);
    canvas.Rectangle(a + 190, 32, a + 420, 110);

    // Transparent texts in the small font; swatches outlined in the (still black) pen.
    canvas.SetPenStyle(PenStyle::psSolid);
    canvas.SetFontSize(8);
    canvas.SetBrushStyle(BrushStyle::bsClear);
    canvas.TextOut(a + 194, 36, LegendTitle(state));

    DrawColumn(canvas, property, 0, a + 194, a + 220);
    DrawColumn(canvas, property, 5, a + 364, a + 390);

    canvas.SetFontSize(10);
}

} // namespace ptable
