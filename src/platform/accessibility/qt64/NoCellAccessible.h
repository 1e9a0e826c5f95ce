#pragma once

#include "platform/accessibility/ChildlessAccessible.h"

#include <QAccessibleTableCellInterface>

namespace ptable {

// A cell that covers nothing: what every table and list of the program answers for a position
// outside its rows and columns (row and column -1, extents 0, no text, no area, never selected).
// Qt 6.4's AT-SPI bridge uses the cell a table gives without checking it (IsSelected,
// GetRowExtentAt, GetColumnExtentAt, GetRowColumnExtentsAtIndex): a client asking for row -1
// crashed the program. Only used on that Qt (Qt64Faults.h).
class NoCellAccessible : public ChildlessAccessible, public QAccessibleTableCellInterface {
public:
    explicit NoCellAccessible(QAccessibleInterface* table)
        : ChildlessAccessible(table) {}

    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override { return {}; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return -1; }
    int rowIndex() const override { return -1; }
    int columnExtent() const override { return 0; }
    int rowExtent() const override { return 0; }
    QAccessibleInterface* table() const override { return parent(); }
};

} // namespace ptable
