#include "platform/accessibility/CheckItemAccessible.h"

#include <QAbstractItemModel>
#include <QAccessibleTableInterface>

namespace ptable {

CheckItemAccessible::CheckItemAccessible(QAccessibleInterface* list, QAccessibleTableInterface* cells,
                                         const QModelIndex& index)
    : ChildlessAccessible(list)
    , cells_(cells)
    , index_(index) {}

QAccessibleInterface* CheckItemAccessible::Cell() const {
    return index_.isValid() ? cells_->cellAt(index_.row(), index_.column()) : nullptr;
}

QAccessibleTableCellInterface* CheckItemAccessible::CellOfTable() const {
    QAccessibleInterface* cell = Cell();
    return cell != nullptr ? cell->tableCellInterface() : nullptr;
}

bool CheckItemAccessible::Ticked() const {
    return index_.data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

bool CheckItemAccessible::isValid() const {
    QAccessibleInterface* cell = Cell();
    return ChildlessAccessible::isValid() && cell != nullptr && cell->isValid();
}

QString CheckItemAccessible::text(QAccessible::Text type) const {
    QAccessibleInterface* cell = Cell();
    return cell != nullptr ? cell->text(type) : QString();
}

QRect CheckItemAccessible::rect() const {
    QAccessibleInterface* cell = Cell();
    return cell != nullptr ? cell->rect() : QRect();
}

QAccessible::Role CheckItemAccessible::role() const {
    return QAccessible::CheckBox;
}

QAccessible::State CheckItemAccessible::state() const {
    QAccessibleInterface* cell = Cell();
    if (cell == nullptr)
        return {};
    QAccessible::State state = cell->state();
    state.checkable = true;
    state.checked = Ticked();
    return state;
}

void* CheckItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

bool CheckItemAccessible::isSelected() const {
    QAccessibleTableCellInterface* cell = CellOfTable();
    return cell != nullptr && cell->isSelected();
}

QList<QAccessibleInterface*> CheckItemAccessible::columnHeaderCells() const {
    QAccessibleTableCellInterface* cell = CellOfTable();
    return cell != nullptr ? cell->columnHeaderCells() : QList<QAccessibleInterface*>();
}

QList<QAccessibleInterface*> CheckItemAccessible::rowHeaderCells() const {
    QAccessibleTableCellInterface* cell = CellOfTable();
    return cell != nullptr ? cell->rowHeaderCells() : QList<QAccessibleInterface*>();
}

int CheckItemAccessible::columnIndex() const {
    return index_.isValid() ? index_.column() : -1;
}

int CheckItemAccessible::rowIndex() const {
    return index_.isValid() ? index_.row() : -1;
}

int CheckItemAccessible::columnExtent() const {
    return index_.isValid() ? 1 : 0;
}

int CheckItemAccessible::rowExtent() const {
    return index_.isValid() ? 1 : 0;
}

QAccessibleInterface* CheckItemAccessible::table() const {
    return parent();
}

QStringList CheckItemAccessible::actionNames() const {
    return {toggleAction()};
}

// Ticks as a click on the check box does, so the list tells of the change as it does for a click.
void CheckItemAccessible::doAction(const QString& actionName) {
    if (actionName != toggleAction() || !IsCheckItem(index_) || !(index_.flags() & Qt::ItemIsEnabled))
        return;
    auto* model = const_cast<QAbstractItemModel*>(index_.model());
    model->setData(index_, Ticked() ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

QStringList CheckItemAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

bool IsCheckItem(const QModelIndex& index) {
    return index.isValid() && (index.flags() & Qt::ItemIsUserCheckable) &&
           index.data(Qt::CheckStateRole).isValid();
}

} // namespace ptable
