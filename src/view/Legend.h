#pragma once

#include "properties/DisplayState.h"
#include "properties/LegendCaption.h"

#include <string>
#include <vector>

namespace ptable {

class Canvas;

// The legend box above the table: the selected property's title and a swatch with a caption for
// every colour class that has one. Leaves the pen solid and black and the font at size 10. It is
// the first thing drawn on a fresh picture, which a canvas of pixels relies on to keep it whole.
void DrawLegend(Canvas& canvas, const DisplayState& state);

// Title of the legend: the property's caption, with the temperature for the physical state.
std::u16string LegendTitle(const DisplayState& state);

// A text of the legend at the point where DrawLegend writes it (in the small font).
struct LegendText {
    std::u16string text;
    int colourClass; // -1 for the title
    int x;
    int y;
};
// The title, then the caption of every colour class that has one, in class order.
std::vector<LegendText> LegendTexts(const DisplayState& state);

} // namespace ptable
