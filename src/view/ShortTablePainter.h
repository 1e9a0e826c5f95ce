#pragma once

#include "properties/DisplayState.h"

namespace ptable {

class Canvas;

// Paints the short form (view/ShortTableGeometry.h) onto a fresh canvas of its size: the legend
// as the long table has it, the group headings, the period and row labels, the 118 cells coloured
// by the state's property with the symbol, number, atomic mass and Russian name, hidden elements as
// outlines, and the rows of the higher oxides and volatile hydrogen compounds.
void PaintShortTable(Canvas& canvas, const DisplayState& state);

} // namespace ptable
