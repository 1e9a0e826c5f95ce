#include "view/HitTest.h"

#include "data/ElementTable.h"
#include "view/TableGeometry.h"

namespace ptable {

PixelRect HitArea(int cellWidth, int n) {
    return {HitAreaLeft + ElementColumn(n) * cellWidth, ElementRowY(n) - HalfCellHeight, cellWidth,
            2 * HalfCellHeight};
}

int ElementAt(int cellWidth, int x, int y) {
    // No two elements share a cell, so the first match is the only one.
    for (int n = 1; n <= ElementCount; ++n)
        if (HitArea(cellWidth, n).Contains(x, y))
            return n;
    return 0;
}

} // namespace ptable
