#include "platform/accessibility/TableAccessible.h"

#include "data/SpokenForm.h"
#include "platform/QtConversions.h"
#include "platform/SpinEdit.h"
#include "platform/accessibility/Announcer.h"
#include "platform/accessibility/ChildlessAccessible.h"
#include "platform/accessibility/ElementGridWidget.h"
#include "platform/accessibility/qt64/NoCellAccessible.h"
#include "platform/accessibility/qt64/Qt64Faults.h"
#include "properties/ColourClasses.h"
#include "view/HitTest.h"
#include "view/Legend.h"
#include "view/ProgramFont.h"
#include "view/SpokenTable.h"

#include <QFontMetrics>
#include <QTimer>

#include <cstddef>
#include <utility>
#include <vector>

namespace ptable {

namespace {

const QString ClickAction = QStringLiteral("click");

// The legend's texts are drawn in this font (view/Legend.h).
QRect OnScreen(const QWidget* view, PixelRect area) {
    return {view->mapToGlobal(QPoint(area.left, area.top)), QSize(area.width, area.height)};
}

QFontMetrics LegendFontMetrics() {
    return QFontMetrics(PointFont(ToQString(ProgramFontName), LegendFontPoints));
}

QString DescriptionUnder(const DisplayState& state, int n) {
    return ToQString(
        SpokenElementDescription(state, n, ColourClass(state.property, FactsOf(n), state.temperature)));
}

QString SpokenLegendText(const LegendText& legend) {
    return ToQString(SpokenForm(legend.text));
}

std::vector<QString> SpokenLegendTexts(const DisplayState& state) {
    std::vector<QString> texts;
    for (const LegendText& legend : LegendTexts(state))
        texts.push_back(SpokenLegendText(legend));
    return texts;
}

QRect LegendTextOnScreen(const QWidget* view, const LegendText& legend, const QFontMetrics& metrics) {
    return OnScreen(
        view, {legend.x, legend.y, metrics.horizontalAdvance(ToQString(legend.text)), metrics.height()});
}

// Common to the children: they have no object or children of their own and live in the table.
class TablePart : public ChildlessAccessible {
public:
    TablePart(TableAccessible* table, int index)
        : ChildlessAccessible(table)
        , table_(table)
        , index_(index) {}

    int Index() const { return index_; }

protected:
    TableAccessible* table_;
    int index_;
};

// A cell of the grid at (row, column); no element, and so no name, action or area of its own.
class CellAccessible : public TablePart, public QAccessibleTableCellInterface {
public:
    CellAccessible(TableAccessible* table, int index, int row, int column)
        : TablePart(table, index)
        , row_(row)
        , column_(column) {}

    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override { return {}; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    // Where a screen reader asks where the cell is: in the long form its group and its period.
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return OneOrNone(table_->ColumnHeaderCell(column_, row_));
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        return OneOrNone(table_->RowHeaderCell(row_));
    }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return table_; }

private:
    static QList<QAccessibleInterface*> OneOrNone(QAccessibleInterface* header) {
        return header != nullptr ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
    }

    int row_;
    int column_;
};

// A column's or a row's header: its text, read by a screen reader; not one of the table's children.
class HeaderAccessible : public TablePart {
public:
    HeaderAccessible(TableAccessible* table, QAccessible::Role role, QString text)
        : TablePart(table, -1)
        , role_(role)
        , text_(std::move(text)) {}

    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? text_ : QString();
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override { return {}; }

private:
    QAccessible::Role role_;
    QString text_;
};

// One element's cell: read, located and pressed as the mouse presses it.
class ElementAccessible : public CellAccessible, public QAccessibleActionInterface {
public:
    ElementAccessible(TableAccessible* table, int n)
        : CellAccessible(table, TableAccessible::ChildIndexOf(table->View()->Layout(), n),
                         GridRowOf(table->View()->Layout(), n), GridColumnOf(table->View()->Layout(), n))
        , n_(n) {}

    QString text(QAccessible::Text type) const override {
        switch (type) {
        case QAccessible::Name:
            return ToQString(SpokenCellName(table_->View()->Layout(), n_));
        case QAccessible::Description:
            return table_->ElementDescription(n_);
        default:
            return {};
        }
    }
    QRect rect() const override {
        return OnScreen(table_->View(),
                        HitArea(table_->View()->Layout(), table_->View()->State().cellWidth, n_));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.selected = isSelected();
        state.focusable = true;
        state.focused = table_->View()->hasFocus() && table_->View()->FocusedElement() == n_;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return CellAccessible::interface_cast(type);
    }

    // Screen readers click an object through an action named "click" where it has one, and
    // otherwise move the mouse pointer over it and press.
    QStringList actionNames() const override { return {pressAction(), ClickAction}; }
    // The same signal a mouse press on the cell sends.
    void doAction(const QString& actionName) override {
        if (actionName == pressAction() || actionName == ClickAction)
            emit table_->View()->ElementPressed(n_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    bool isSelected() const override { return table_->View()->SelectedElement() == n_; }

private:
    int n_;
};

// The legend's title (slot 0) or one of its captions, where it is drawn.
class LegendTextAccessible : public TablePart {
public:
    LegendTextAccessible(TableAccessible* table, int index)
        : TablePart(table, index) {}

    bool isValid() const override { return table_->isValid() && Slot() < LegendTexts(State()).size(); }
    QString text(QAccessible::Text type) const override {
        if (type != QAccessible::Name || !isValid())
            return {};
        return SpokenLegendText(LegendTexts(State())[Slot()]);
    }
    QRect rect() const override {
        if (!isValid())
            return {};
        return LegendTextOnScreen(table_->View(), LegendTexts(State())[Slot()], LegendFontMetrics());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }

private:
    const DisplayState& State() const { return table_->View()->State(); }
    std::size_t Slot() const { return static_cast<std::size_t>(index_ - table_->CellCount()); }
};

} // namespace

// Assistive technology reads the table as it first asks for it: it is told what changes after.
// Orca reads the whole row of a desktop table as the focus enters another row ("table" and its
// kin by role): the grid is a grouping of cells with the table interface, so that a move speaks
// the one element, and each cell names its group and its period as headers for "where am I".
TableAccessible::TableAccessible(ElementGridWidget* view)
    : QAccessibleWidget(view, QAccessible::Grouping)
    , toldState_(view->State()) {
    tellTimer_.setSingleShot(true);
    tellTimer_.setInterval(TellingDelay);
    QObject::connect(&tellTimer_, &QTimer::timeout, [this] { TellChanges(); });
}

static_assert(TableAccessible::TellingDelay > SpinEdit::TypingPause);

void TableAccessible::Changed() {
    if (!QAccessible::isActive()) {
        // Nothing is told: assistive technology reads what it finds once it is there.
        toldState_ = View()->State();
        return;
    }
    // Orca passes over a notice that it comes to with fifty events or more behind it, and a change
    // of filter or year in history mode changes a hundred descriptions: they are told once the
    // changes have rested a while, after the notice that says the last one (a stepped year at once,
    // a typed one after SpinEdit::TypingPause) has been read.
    tellTimer_.start();
}

void TableAccessible::TellChanges() {
    ElementGridWidget* view = View();
    const DisplayState& state = view->State();
    for (int n = 1; n <= ElementCount; ++n)
        if (DescriptionUnder(state, n) != DescriptionUnder(toldState_, n))
            Announcer::TellDescriptionChanged(view, ChildIndexOf(view->Layout(), n));
    const std::vector<QString> legend = SpokenLegendTexts(state);
    const std::vector<QString> toldLegend = SpokenLegendTexts(toldState_);
    for (std::size_t i = 0; i < legend.size(); ++i)
        if (i >= toldLegend.size() || legend[i] != toldLegend[i])
            Announcer::TellNameChanged(view, CellCount() + static_cast<int>(i));
    toldState_ = state;
}

ElementGridWidget* TableAccessible::View() const {
    return static_cast<ElementGridWidget*>(widget());
}

int TableAccessible::ChildIndexOf(int n) {
    return GridIndex(n);
}

int TableAccessible::ChildIndexOf(TableLayout layout, int n) {
    return GridRowOf(layout, n) * GridColumns(layout) + GridColumnOf(layout, n);
}

int TableAccessible::CellCount() const {
    return GridRows(View()->Layout()) * GridColumns(View()->Layout());
}

QString TableAccessible::ElementDescription(int n) const {
    return DescriptionUnder(View()->State(), n);
}

void* TableAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* TableAccessible::focusChild() const {
    if (!View()->hasFocus())
        return nullptr;
    return Child(ChildIndexOf(View()->Layout(), View()->FocusedElement()));
}

int TableAccessible::childCount() const {
    return CellCount() + static_cast<int>(LegendTexts(View()->State()).size());
}

QAccessibleInterface* TableAccessible::Child(int index) const {
    return children_.Get(index, [this, index]() -> QAccessibleInterface* {
        auto* self = const_cast<TableAccessible*>(this);
        const TableLayout layout = View()->Layout();
        const int row = index / GridColumns(layout);
        const int column = index % GridColumns(layout);
        if (index >= CellCount())
            return new LegendTextAccessible(self, index);
        if (const int n = ElementInGrid(layout, row, column); n != 0)
            return new ElementAccessible(self, n);
        return new CellAccessible(self, index, row, column);
    });
}

QAccessibleInterface* TableAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return Child(index);
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* part = dynamic_cast<const TablePart*>(child);
    if (part == nullptr || part->parent() != this || part->Index() < 0 || part->Index() >= childCount())
        return -1;
    return part->Index();
}

QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
    const QPoint point = View()->mapFromGlobal(QPoint(x, y));
    if (const int n = ElementAt(View()->Layout(), View()->State().cellWidth, point.x(), point.y()); n != 0)
        return Child(ChildIndexOf(View()->Layout(), n));
    // The legend's texts and font are worked out once for all of its children.
    const std::vector<LegendText> legend = LegendTexts(View()->State());
    const QFontMetrics metrics = LegendFontMetrics();
    for (std::size_t slot = 0; slot < legend.size(); ++slot)
        if (LegendTextOnScreen(View(), legend[slot], metrics).contains(x, y))
            return Child(CellCount() + static_cast<int>(slot));
    return nullptr;
}

QAccessibleInterface* TableAccessible::caption() const {
    return nullptr;
}

QAccessibleInterface* TableAccessible::summary() const {
    return nullptr;
}

QAccessibleInterface* TableAccessible::cellAt(int row, int column) const {
    const TableLayout layout = View()->Layout();
    if (row < 0 || row >= GridRows(layout) || column < 0 || column >= GridColumns(layout)) {
#if PTABLE_QT64_FAULTS
        return children_.Get(OutsideGrid,
                             [this] { return new NoCellAccessible(const_cast<TableAccessible*>(this)); });
#else
        return nullptr;
#endif
    }
    return Child(row * GridColumns(layout) + column);
}

int TableAccessible::selectedCellCount() const {
    return View()->SelectedElement() == 0 ? 0 : 1;
}

QList<QAccessibleInterface*> TableAccessible::selectedCells() const {
    const int n = View()->SelectedElement();
    if (n == 0)
        return {};
    return {Child(ChildIndexOf(View()->Layout(), n))};
}

QAccessibleInterface* TableAccessible::ColumnHeaderCell(int column, int row) const {
    // The long form's lanthanoids and actinoids stand outside the groups.
    if (View()->Layout() == TableLayout::Long && row >= LanthanoidGridRow)
        return nullptr;
    return HeaderCell(true, column);
}

QAccessibleInterface* TableAccessible::RowHeaderCell(int row) const {
    return HeaderCell(false, row);
}

QAccessibleInterface* TableAccessible::HeaderCell(bool column, int place) const {
    const TableLayout layout = View()->Layout();
    const QString text = ToQString(column ? ColumnHeader(layout, place) : RowHeader(layout, place));
    if (text.isEmpty())
        return nullptr;
    return headers_.Get(column ? place : ShortGridColumnCount + place, [&] {
        return new HeaderAccessible(const_cast<TableAccessible*>(this),
                                    column ? QAccessible::ColumnHeader : QAccessible::RowHeader, text);
    });
}

QString TableAccessible::columnDescription(int column) const {
    return ToQString(ColumnHeader(View()->Layout(), column));
}

QString TableAccessible::rowDescription(int row) const {
    return ToQString(RowHeader(View()->Layout(), row));
}

int TableAccessible::selectedColumnCount() const {
    return 0;
}

int TableAccessible::selectedRowCount() const {
    return 0;
}

int TableAccessible::columnCount() const {
    return GridColumns(View()->Layout());
}

int TableAccessible::rowCount() const {
    return GridRows(View()->Layout());
}

QList<int> TableAccessible::selectedColumns() const {
    return {};
}

QList<int> TableAccessible::selectedRows() const {
    return {};
}

bool TableAccessible::isColumnSelected(int) const {
    return false;
}

bool TableAccessible::isRowSelected(int) const {
    return false;
}

// Only single elements are selected, by their press action.
bool TableAccessible::selectRow(int) {
    return false;
}

bool TableAccessible::selectColumn(int) {
    return false;
}

bool TableAccessible::unselectRow(int) {
    return false;
}

bool TableAccessible::unselectColumn(int) {
    return false;
}

void TableAccessible::modelChange(QAccessibleTableModelChangeEvent*) {}

} // namespace ptable
