#pragma once

#include "properties/DisplayState.h"

namespace ptable {

class Canvas;

// Paints the whole table view onto a fresh canvas of the table's size (white, default state):
// the legend, the sixteen group headings and the 118 element cells, for the given display state.
// The caller copies the finished picture to the screen in one piece.
void PaintTable(Canvas& canvas, const DisplayState& state);

} // namespace ptable
