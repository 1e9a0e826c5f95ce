#pragma once

// Where the table's parts stand in its picture, in pixels: shared by the painter, the legend, the
// hit test and the window.

#include "data/ElementTable.h"

namespace ptable {

// The table's picture: the whole view, legend and headings included.
inline constexpr int TableWidth = 889;
inline constexpr int TableHeight = 410;

// Column c's cell spans x = TableLeft + c * cellWidth up to, not including, the next column's;
// a cell spans HalfCellHeight above and below its row's centre (ElementRowY).
inline constexpr int TableLeft = 69;
inline constexpr int HalfCellHeight = CellHeight / 2;
static_assert(CellHeight % 2 == 0, "a cell stands evenly about its row's centre");
// A press is taken as the cell whose area starts one pixel right of the drawn cell, inside its
// outline: a press on a cell's left outline selects its left neighbour, which shares that edge.
inline constexpr int HitAreaLeft = TableLeft + 1;

// Narrow cells (DisplayState.h) move the numbers, symbols and group headings; wide ones move the legend.
constexpr bool IsNarrow(int cellWidth) {
    return cellWidth <= 50;
}

} // namespace ptable
