#include "view/ShortTableGeometry.h"

namespace ptable {

int ShortElementAt(int x, int y) {
    // No two cells overlap, so the first match is the only one.
    for (int n = 1; n <= ElementCount; ++n)
        if (ShortCellArea(n).Contains(x, y))
            return n;
    return 0;
}

int ShortElementInGrid(int row, int column) {
    for (int n = 1; n <= ElementCount; ++n)
        if (ShortGridPlaceOf(n) == ShortGridPlace{row, column})
            return n;
    return 0;
}

} // namespace ptable
