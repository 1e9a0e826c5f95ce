#pragma once

#include "platform/accessibility/ChildlessAccessible.h"

#include <QAccessibleActionInterface>
#include <QAccessibleTableCellInterface>
#include <QPersistentModelIndex>

class QAccessibleTableInterface;

namespace ptable {

// An item of a list with a check box, as a screen reader knows one: a check box that says whether
// it is ticked, and whose toggle action ticks or unticks it. Qt reads such an item as a list item
// that may be "checked" but is never "not checked". Everything else is Qt's cell of the item, which
// `cells` (Qt's table interface of the list) gives; `list` is the interface the item belongs to.
class CheckItemAccessible : public ChildlessAccessible,
                            public QAccessibleTableCellInterface,
                            public QAccessibleActionInterface {
public:
    CheckItemAccessible(QAccessibleInterface* list, QAccessibleTableInterface* cells,
                        const QModelIndex& index);

    // Qt's cell of the item, or null once the item is gone.
    QAccessibleInterface* Cell() const;

    bool isValid() const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface* table() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    bool Ticked() const;
    QAccessibleTableCellInterface* CellOfTable() const;

    QAccessibleTableInterface* cells_;
    QPersistentModelIndex index_;
};

// Whether the list's item at `index` has a check box the user ticks.
bool IsCheckItem(const QModelIndex& index);

} // namespace ptable
