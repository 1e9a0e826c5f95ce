#include "view/HitTest.h"

#include "data/ElementTable.h"
#include "view/TableGeometry.h"

namespace ptable {

int ElementAt(int cellWidth, int x, int y) {
    // In 64 bits: a point far off the table (the hit test takes any int) must not overflow.
    const long long dx = static_cast<long long>(x) - HitAreaLeft;
    // No two elements share a cell, so the first match is the only one.
    for (int n = 1; n <= ElementCount; ++n) {
        const long long left = static_cast<long long>(ElementColumn(n)) * cellWidth;
        const int centre = ElementRowY(n);
        if (left <= dx && dx < left + cellWidth && centre - HalfCellHeight <= y &&
            y < centre + HalfCellHeight)
            return n;
    }
    return 0;
}

} // namespace ptable
