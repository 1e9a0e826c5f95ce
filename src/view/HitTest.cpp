#include "view/HitTest.h"

#include "data/ElementTable.h"
#include "view/TableGeometry.h"

namespace ptable {

PixelRect CellArea(int cellWidth, int n) {
    return {TableLeft + ElementColumn(n) * cellWidth, ElementRowY(n) - HalfCellHeight, cellWidth,
            2 * HalfCellHeight};
}

PixelRect HitArea(int cellWidth, int n) {
    PixelRect area = CellArea(cellWidth, n);
    area.left += HitAreaLeft - TableLeft;
    return area;
}

int ElementAt(int cellWidth, int x, int y) {
    // The point is compared with each area's edges and never offset itself, so a point far off the
    // table (the hit test takes any int) cannot overflow. No two elements share a cell, so the first
    // match is the only one.
    for (int n = 1; n <= ElementCount; ++n)
        if (HitArea(cellWidth, n).Contains(x, y))
            return n;
    return 0;
}

} // namespace ptable
