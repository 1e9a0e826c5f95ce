#pragma once

namespace ptable {

// The element whose cell lies under the point (x, y) of the table's paint box, or 0 when none.
// A hit area has the cell's size and lies one pixel right of the drawn cell.
int ElementAt(int cellWidth, int x, int y);

} // namespace ptable
