#pragma once

namespace ptable {

// A rectangle of the table's paint box: x from left to left + width - 1, y likewise.
struct PixelRect {
    int left;
    int top;
    int width;
    int height;

    constexpr bool Contains(int x, int y) const {
        return left <= x && x < left + width && top <= y && y < top + height;
    }
};

// Element n's cell as the painter fills it.
PixelRect CellArea(int cellWidth, int n);

// Element n's hit area: it has the cell's size and lies one pixel right of the drawn cell.
PixelRect HitArea(int cellWidth, int n);

// The element whose hit area holds the point (x, y) of the table's paint box, or 0 when none.
int ElementAt(int cellWidth, int x, int y);

} // namespace ptable
