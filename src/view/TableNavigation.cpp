#include "view/TableNavigation.h"

#include "data/ElementTable.h"
#include "view/TableLayout.h"

namespace ptable {

namespace {

// Walks one form's grid.
class Walk {
public:
    explicit Walk(TableLayout layout)
        : layout_(layout)
        , rows_(GridRows(layout))
        , columns_(GridColumns(layout)) {}

    // The first element met from (row, column) on, moving by (rowDelta, columnDelta); 0 if none.
    int FirstMet(int row, int column, int rowDelta, int columnDelta) const {
        for (; InGrid(row, column); row += rowDelta, column += columnDelta)
            if (const int n = ElementInGrid(layout_, row, column); n != 0)
                return n;
        return 0;
    }

    // The element of the row nearest to `column`, the left one of two; 0 for a row without elements.
    int NearestInRow(int row, int column) const {
        for (int distance = 0; distance < columns_; ++distance) {
            if (const int n = ElementInGrid(layout_, row, column - distance); n != 0)
                return n;
            if (const int n = ElementInGrid(layout_, row, column + distance); n != 0)
                return n;
        }
        return 0;
    }

    int Vertical(int n, int rowDelta) const {
        const int row = GridRowOf(layout_, n);
        const int column = GridColumnOf(layout_, n);
        if (const int below = FirstMet(row + rowDelta, column, rowDelta, 0); below != 0)
            return below;
        for (int r = row + rowDelta; r >= 0 && r < rows_; r += rowDelta)
            if (const int nearest = NearestInRow(r, column); nearest != 0)
                return nearest;
        return n;
    }

    int Horizontal(int n, int columnDelta) const {
        const int next =
            FirstMet(GridRowOf(layout_, n), GridColumnOf(layout_, n) + columnDelta, 0, columnDelta);
        return next != 0 ? next : n;
    }

    int RowStart(int n) const { return FirstMet(GridRowOf(layout_, n), 0, 0, +1); }
    int RowEnd(int n) const { return FirstMet(GridRowOf(layout_, n), columns_ - 1, 0, -1); }

private:
    bool InGrid(int row, int column) const {
        return row >= 0 && row < rows_ && column >= 0 && column < columns_;
    }

    TableLayout layout_;
    int rows_;
    int columns_;
};

} // namespace

int StepFrom(int n, Step step) {
    return StepFrom(TableLayout::Long, n, step);
}

int StepFrom(TableLayout layout, int n, Step step) {
    if (n < 1 || n > ElementCount)
        return 1;
    const Walk walk(layout);
    switch (step) {
    case Step::Left:
        return walk.Horizontal(n, -1);
    case Step::Right:
        return walk.Horizontal(n, +1);
    case Step::Up:
        return walk.Vertical(n, -1);
    case Step::Down:
        return walk.Vertical(n, +1);
    case Step::RowStart:
        return walk.RowStart(n);
    case Step::RowEnd:
        return walk.RowEnd(n);
    case Step::FirstOfAll:
        return 1;
    case Step::LastOfAll:
        return ElementCount;
    }
    return n;
}

} // namespace ptable
