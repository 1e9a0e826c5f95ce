#pragma once

// Moving the keyboard focus between the table's elements, as in a data grid. The grid is the one a
// screen reader walks (view/SpokenTable.h): the seven periods, then the lanthanoid and actinoid
// rows, which the table draws below period 7.

#include <cstdint>

namespace ptable {

enum class Step : std::uint8_t {
    Left,
    Right,
    Up,
    Down,
    RowStart,   // Home
    RowEnd,     // End
    FirstOfAll, // Ctrl+Home: hydrogen
    LastOfAll,  // Ctrl+End: the element with the highest number
};

// The element the focus moves to from element n (1..118); n itself where there is nothing that way.
// Left and Right move to the nearest element of the same row, across gaps, and stop at the row's
// ends. Up and Down move to the nearest row that way holding an element in the same column; where
// no row that way has one, to the nearest row that way holding any element, its element nearest
// in column (the left one of two). So Down from period 7 enters the lanthanoid row and Down from
// there the actinoid row; Up takes the same way back. A number outside 1..118 gives hydrogen.
int StepFrom(int n, Step step);

enum class TableLayout : std::uint8_t;
// The same walk in either form's grid (view/TableLayout.h).
int StepFrom(TableLayout layout, int n, Step step);

} // namespace ptable
