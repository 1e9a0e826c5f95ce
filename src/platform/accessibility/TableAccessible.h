#pragma once

#include "data/ElementTable.h"
#include "platform/accessibility/ChildInterfaces.h"
#include "properties/ClassRule.h"
#include "properties/DisplayState.h"
#include "view/ShortTableGeometry.h"
#include "view/SpokenTable.h"
#include "view/TableLayout.h"

#include <QAccessibleWidget>
#include <QTimer>

#include <chrono>

namespace ptable {

class ElementGridWidget;

// What a screen reader sees of the table's picture: a grouping with the table interface whose
// first 9 x 18 children are the cells of its grid (view/SpokenTable.h) row by row, the elements
// and, in the gaps, empty cells, followed by the legend's title and captions as static texts. Each
// cell names its period and its group as its row and column headers. A child's index is its row
// times the column count plus its column, the arithmetic Qt's AT-SPI bridge applies to table indexes.
// On Qt 6.4 every position asked for gets a cell, one outside the grid included
// (qt64/NoCellAccessible.h). The children are made when first asked for and live as long as this
// interface.
class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableAccessible(ElementGridWidget* view);

    ElementGridWidget* View() const;
    // The index of element n among the children of the long form's table, and of either form's.
    static int ChildIndexOf(int n);
    static int ChildIndexOf(TableLayout layout, int n);
    // How many of the children are the grid's cells.
    int CellCount() const;
    // The description of element n under the view's current state.
    QString ElementDescription(int n) const;
    // How long the view's state rests before the changes are told: longer than a typed number's
    // rest (SpinEdit::TypingPause), so that what the window says of a change goes first.
    static constexpr std::chrono::milliseconds TellingDelay{1200};
    // The view's state changed: assistive technology is told, once the state has rested for
    // TellingDelay, of the elements' descriptions and the legend's texts that changed since it was
    // last told or since it first read them.
    void Changed();

    void* interface_cast(QAccessible::InterfaceType type) override;
    // The element that holds the focus among the elements, while the table has the focus.
    QAccessibleInterface* focusChild() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // The header cell of a column (for a cell in `row`) or of a row of the grid, which a screen
    // reader says as the focus enters it or asks where the cell is.
    QAccessibleInterface* ColumnHeaderCell(int column, int row) const;
    QAccessibleInterface* RowHeaderCell(int row) const;

private:
    QAccessibleInterface* HeaderCell(bool column, int place) const;
    QAccessibleInterface* Child(int index) const;
    void TellChanges();

    // The children by index and, at OutsideGrid, the cell answered for a position outside the grid.
    static constexpr int OutsideGrid = -1;
    mutable ChildInterfaces<int> children_;
    // The column headers by column, then the row headers by the short form's column count plus row;
    // the short form's grid is the larger.
    static_assert(GridColumnCount <= ShortGridColumnCount && GridRowCount <= ShortGridRowCount);
    mutable ChildInterfaces<int> headers_;
    // The state whose descriptions assistive technology was last told or read.
    DisplayState toldState_;
    // Runs while the changes rest; it goes with this interface, and with it what was not told yet.
    QTimer tellTimer_;
};

} // namespace ptable
