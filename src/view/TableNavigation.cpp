#include "view/TableNavigation.h"

#include "data/ElementTable.h"
#include "view/SpokenTable.h"

namespace ptable {

namespace {

constexpr bool InGrid(int row, int column) {
    return row >= 0 && row < GridRowCount && column >= 0 && column < GridColumnCount;
}

constexpr int At(int row, int column) {
    return InGrid(row, column) ? ElementInGrid(row, column) : 0;
}

// The first element met from (row, column) on, moving by (rowDelta, columnDelta); 0 if none.
int FirstMet(int row, int column, int rowDelta, int columnDelta) {
    for (; InGrid(row, column); row += rowDelta, column += columnDelta)
        if (const int n = At(row, column); n != 0)
            return n;
    return 0;
}

// The element of the row nearest to `column`, the left one of two; 0 for a row without elements.
int NearestInRow(int row, int column) {
    for (int distance = 0; distance < GridColumnCount; ++distance) {
        if (const int n = At(row, column - distance); n != 0)
            return n;
        if (const int n = At(row, column + distance); n != 0)
            return n;
    }
    return 0;
}

int Vertical(int n, int rowDelta) {
    const int row = GridRow(n);
    const int column = ElementColumn(n);
    if (const int below = FirstMet(row + rowDelta, column, rowDelta, 0); below != 0)
        return below;
    for (int r = row + rowDelta; r >= 0 && r < GridRowCount; r += rowDelta)
        if (const int nearest = NearestInRow(r, column); nearest != 0)
            return nearest;
    return n;
}

int Horizontal(int n, int columnDelta) {
    const int next = FirstMet(GridRow(n), ElementColumn(n) + columnDelta, 0, columnDelta);
    return next != 0 ? next : n;
}

} // namespace

int StepFrom(int n, Step step) {
    if (n < 1 || n > ElementCount)
        return 1;
    switch (step) {
    case Step::Left:
        return Horizontal(n, -1);
    case Step::Right:
        return Horizontal(n, +1);
    case Step::Up:
        return Vertical(n, -1);
    case Step::Down:
        return Vertical(n, +1);
    case Step::RowStart:
        return FirstMet(GridRow(n), 0, 0, +1);
    case Step::RowEnd:
        return FirstMet(GridRow(n), GridColumnCount - 1, 0, -1);
    case Step::FirstOfAll:
        return 1;
    case Step::LastOfAll:
        return ElementCount;
    }
    return n;
}

} // namespace ptable
