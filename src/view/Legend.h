#pragma once

#include "properties/DisplayState.h"

#include <string>

namespace ptable {

class Canvas;

// The legend box above the table: the selected property's title and a swatch with a caption for
// every colour class that has one. Leaves the pen solid and black and the font at size 10.
void DrawLegend(Canvas& canvas, const DisplayState& state);

// Title of the legend: the property's caption, with the temperature for the physical state.
std::u16string LegendTitle(const DisplayState& state);

// The caption of a colour class of a property, empty for a class without an entry: line
// 10 * property + class of the caption list.
const std::u16string& LegendCaption(Property property, int colourClass);

} // namespace ptable
