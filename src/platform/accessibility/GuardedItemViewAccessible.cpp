#include "platform/accessibility/GuardedItemViewAccessible.h"

#include "platform/accessibility/CheckItemAccessible.h"
#include "platform/accessibility/ChildInterfaces.h"
#include "platform/accessibility/qt64/NoCellAccessible.h"
#include "platform/accessibility/qt64/Qt64Faults.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QAccessibleTableInterface>
#include <QPersistentModelIndex>

namespace ptable {

namespace {

// Hands every call to Qt's interface of the view, `inner`, but for the cell of a position outside
// and the items with a check box, which it gives as check boxes (CheckItemAccessible.h).
class GuardedItemViewAccessible : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    GuardedItemViewAccessible(QAccessibleInterface* inner, QAccessible::Id innerId)
        : inner_(inner)
        , innerId_(innerId) {}
    ~GuardedItemViewAccessible() override { QAccessible::deleteAccessibleInterface(innerId_); }

    bool isValid() const override { return inner_->isValid(); }
    QObject* object() const override { return inner_->object(); }
    QWindow* window() const override { return inner_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        return inner_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return AsItem(inner_->focusChild()); }
    QAccessibleInterface* childAt(int x, int y) const override { return AsItem(inner_->childAt(x, y)); }
    QAccessibleInterface* parent() const override { return inner_->parent(); }
    QAccessibleInterface* child(int index) const override { return AsItem(inner_->child(index)); }
    int childCount() const override { return inner_->childCount(); }
    // Qt's takes any cell of the view for one of its own and reads its fields.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child != nullptr && child == noCell_.Find(OutsidePosition))
            return -1;
        if (const auto* item = dynamic_cast<const CheckItemAccessible*>(child)) {
            QAccessibleInterface* cell = item->parent() == this ? item->Cell() : nullptr;
            return cell != nullptr ? inner_->indexOfChild(cell) : -1;
        }
        return inner_->indexOfChild(child);
    }
    QString text(QAccessible::Text type) const override { return inner_->text(type); }
    void setText(QAccessible::Text type, const QString& text) override { inner_->setText(type, text); }
    QRect rect() const override { return inner_->rect(); }
    QAccessible::Role role() const override { return inner_->role(); }
    QAccessible::State state() const override { return inner_->state(); }
    QColor foregroundColor() const override { return inner_->foregroundColor(); }
    QColor backgroundColor() const override { return inner_->backgroundColor(); }
    void virtual_hook(int id, void* data) override { inner_->virtual_hook(id, data); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return Table() != nullptr ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
        return inner_->interface_cast(type);
    }

    QAccessibleInterface* cellAt(int row, int column) const override {
        QAccessibleInterface* cell = Table()->cellAt(row, column);
#if PTABLE_QT64_FAULTS
        if (cell == nullptr)
            return noCell_.Get(OutsidePosition, [this] {
                return new NoCellAccessible(const_cast<GuardedItemViewAccessible*>(this));
            });
#endif
        return AsItem(cell);
    }
    QAccessibleInterface* caption() const override {
        return Table()->caption();
    }
    QAccessibleInterface* summary() const override {
        return Table()->summary();
    }
    int selectedCellCount() const override {
        return Table()->selectedCellCount();
    }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells = Table()->selectedCells();
        for (QAccessibleInterface*& cell : cells)
            cell = AsItem(cell);
        return cells;
    }
    QString columnDescription(int column) const override {
        return Table()->columnDescription(column);
    }
    QString rowDescription(int row) const override {
        return Table()->rowDescription(row);
    }
    int selectedColumnCount() const override {
        return Table()->selectedColumnCount();
    }
    int selectedRowCount() const override {
        return Table()->selectedRowCount();
    }
    int columnCount() const override {
        return Table()->columnCount();
    }
    int rowCount() const override {
        return Table()->rowCount();
    }
    QList<int> selectedColumns() const override {
        return Table()->selectedColumns();
    }
    QList<int> selectedRows() const override {
        return Table()->selectedRows();
    }
    bool isColumnSelected(int column) const override {
        return Table()->isColumnSelected(column);
    }
    bool isRowSelected(int row) const override {
        return Table()->isRowSelected(row);
    }
    bool selectRow(int row) override {
        return Table()->selectRow(row);
    }
    bool selectColumn(int column) override {
        return Table()->selectColumn(column);
    }
    bool unselectRow(int row) override {
        return Table()->unselectRow(row);
    }
    bool unselectColumn(int column) override {
        return Table()->unselectColumn(column);
    }
    void modelChange(QAccessibleTableModelChangeEvent* event) override {
        Table()->modelChange(event);
    }

private:
    QAccessibleTableInterface* Table() const {
        return inner_->tableInterface();
    }

    // The check box of Qt's cell when its item has one, made once per item; else the cell itself.
    // Trees are left to Qt: their cells are not found by row and column.
    QAccessibleInterface* AsItem(QAccessibleInterface* cell) const {
        QAccessibleTableCellInterface* place = cell != nullptr ? cell->tableCellInterface() : nullptr;
        auto* view = qobject_cast<QAbstractItemView*>(object());
        if (place == nullptr || view == nullptr || view->model() == nullptr ||
            inner_->role() == QAccessible::Tree)
            return cell;
        const QModelIndex index =
            view->model()->index(place->rowIndex(), place->columnIndex(), view->rootIndex());
        if (!IsCheckItem(index))
            return cell;
        // Items of rows removed since are dropped on the way.
        checkItems_.Drop([](const QPersistentModelIndex& item) { return !item.isValid(); });
        return checkItems_.Get(index, [&] {
            return new CheckItemAccessible(const_cast<GuardedItemViewAccessible*>(this), Table(), index);
        });
    }

    // The key of the one cell outside the view.
    static constexpr int OutsidePosition = -1;

    QAccessibleInterface* inner_;
    QAccessible::Id innerId_;
    mutable ChildInterfaces<int> noCell_;
    mutable ChildInterfaces<QPersistentModelIndex> checkItems_;
};

// True while Qt's own interface of a view is made, for the guard to hold.
bool makingQtInterface = false;

} // namespace

QAccessibleInterface* CreateGuardedItemViewAccessible(QObject* object) {
    auto* view = qobject_cast<QAbstractItemView*>(object);
    if (view == nullptr || makingQtInterface)
        return nullptr;
    // Qt makes its interface through its own factory, which has no public entry: asked again with
    // this factory out of the way, Qt makes it and files it under the view, where the guard that
    // this call returns replaces it. The guard owns it from then on.
    makingQtInterface = true;
    QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(view);
    makingQtInterface = false;
    if (inner == nullptr)
        return nullptr;
    return new GuardedItemViewAccessible(inner, QAccessible::uniqueId(inner));
}

} // namespace ptable
