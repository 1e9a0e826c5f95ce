#include "view/HitTest.h"

#include "data/ElementTable.h"

namespace ptable {

namespace {
constexpr int TableLeft = 70; // hit areas start one pixel right of the painted cells (69)
constexpr int HalfCellHeight = 20;
} // namespace

int ElementAt(int cellWidth, int x, int y) {
    const int dx = x - TableLeft;
    // No two elements share a cell, so the first match is the only one.
    for (int n = 1; n <= ElementCount; ++n) {
        const int left = ElementColumn(n) * cellWidth;
        const int centre = ElementRowY(n);
        if (left <= dx && dx < left + cellWidth && centre - HalfCellHeight <= y &&
            y < centre + HalfCellHeight)
            return n;
    }
    return 0;
}

} // namespace ptable
