#pragma once

// The solubility table's window: a grid of cells that the arrow keys, Home and End (with Ctrl, the
// corners) and the mouse move in. The current cell's row and column headers are highlighted and the
// line below the grid names its compound ("AgCl: нерастворим"); a screen reader reads each cell by
// that name with its row's cation and its column's anion. The element selected in the periodic
// table highlights the row of its cation and the column of its anion.

#include "app/ReferenceWindow.h"
#include "reference/ReferencePainter.h"

#include <optional>

class QLabel;
class QTableWidget;

namespace ptable {

class SolubilityWindow : public ReferenceWindow {
    Q_OBJECT

public:
    explicit SolubilityWindow(QWidget* parent);

    QTableWidget* Grid() const { return grid_; }
    QLabel* CellLine() const { return cellLine_; }
    GridCell CurrentCell() const;

    // Element n of the periodic table was selected: its rows and columns are highlighted, none when
    // no cation or anion stands for it.
    void SetSelectedElement(int n);
    std::optional<int> SelectedRow() const { return selectedRow_; }
    std::optional<int> SelectedColumn() const { return selectedColumn_; }

    int PictureWidth() const override;
    int PictureHeight() const override;
    std::function<void(Canvas&)> Picture() const override;
    QString Text() const override;

protected:
    void PaletteChanged() override;

private:
    void ShowCurrentCell();
    void ColourCells();

    QTableWidget* grid_;
    QLabel* cellLine_;
    std::optional<int> selectedRow_;
    std::optional<int> selectedColumn_;
};

} // namespace ptable
