// What assistive technology reads of the window through Qt's accessibility API: the table's
// elements and legend, the chart, the spin edits and the sheet. The events it is sent need a
// platform with accessibility (the off-screen one has none): scripts/accessibility_check.sh.

#include "app/ChartView.h"
#include "app/MainWindow.h"
#include "app/TableView.h"
#include "platform/SpinEdit.h"
#include "platform/TabbedListBox.h"
#include "platform/accessibility/TableAccessible.h"
#include "properties/FilterItems.h"
#include "support/ShownLines.h"
#include "view/HitTest.h"
#include "view/SpokenTable.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QListWidget>

#include <limits>

#include <gtest/gtest.h>

namespace ptable {
namespace {

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override { window.show(); }

    QAccessibleInterface* Table() const { return QAccessible::queryAccessibleInterface(window.Table()); }
    QAccessibleInterface* Element(int n) const { return Table()->child(TableAccessible::ChildIndexOf(n)); }
    QString Description(int n) const { return Element(n)->text(QAccessible::Description); }
    void Tick(int item, bool on) const {
        window.FilterList()->item(item)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }

    MainWindow window;
};

TEST_F(AccessibilityTest, TableHoldsTheGridsCellsRowByRowThenTheLegend) {
    QAccessibleInterface* table = Table();
    ASSERT_NE(table, nullptr);
    // Not a table by role, which would have Orca read a whole row on Up and Down; nor named with
    // the window's title, which Orca would then say twice.
    EXPECT_EQ(table->role(), QAccessible::Grouping);
    EXPECT_NE(table->tableInterface(), nullptr);
    EXPECT_TRUE(table->text(QAccessible::Name).isEmpty());
    // The oxide property has seven captions.
    ASSERT_EQ(table->childCount(), 9 * 18 + 1 + 7);
    EXPECT_EQ(table->child(0)->text(QAccessible::Name), QStringLiteral("1 Водород, аш"));
    EXPECT_EQ(table->child(17)->text(QAccessible::Name), QStringLiteral("2 Гелий"));
    EXPECT_EQ(table->child(8 * 18 + 16)->text(QAccessible::Name), QStringLiteral("103 Лоуренсий"));
    int elements = 0;
    for (int i = 0; i < 9 * 18; ++i) {
        QAccessibleInterface* cell = table->child(i);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(table->indexOfChild(cell), i);
        EXPECT_EQ(cell->parent(), table);
        if (cell->actionInterface() != nullptr)
            ++elements;
        else
            EXPECT_TRUE(cell->text(QAccessible::Name).isEmpty()) << i;
    }
    EXPECT_EQ(elements, 118);
    EXPECT_EQ(table->child(162)->role(), QAccessible::StaticText);
    EXPECT_EQ(table->child(162)->text(QAccessible::Name), QStringLiteral("Свойство оксида"));
    EXPECT_EQ(table->child(170), nullptr);
    EXPECT_EQ(table->child(-1), nullptr);

    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 9);
    EXPECT_EQ(grid->columnCount(), 18);
    EXPECT_EQ(grid->cellAt(2, 16), Element(17));
    QAccessibleTableCellInterface* cell = Element(17)->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rowIndex(), 2);
    EXPECT_EQ(cell->columnIndex(), 16);
    EXPECT_EQ(Element(58)->tableCellInterface()->rowIndex(), 7);
    // Where a screen reader asks where it is, the cell names its period and its group.
    const auto heading = [](const QList<QAccessibleInterface*>& headers) {
        return headers.size() == 1 ? headers[0]->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(heading(cell->rowHeaderCells()), QStringLiteral("третий период"));
    EXPECT_EQ(heading(cell->columnHeaderCells()), QStringLiteral("седьмая группа, главная подгруппа"));
    EXPECT_EQ(heading(Element(26)->tableCellInterface()->columnHeaderCells()),
              QStringLiteral("восьмая группа, побочная подгруппа"));
    EXPECT_EQ(heading(Element(58)->tableCellInterface()->rowHeaderCells()), QStringLiteral("Лантаноиды"));
    EXPECT_TRUE(Element(58)->tableCellInterface()->columnHeaderCells().isEmpty());
}

// Qt's AT-SPI bridge turns a table index into (index / columns, index % columns) and uses the cell
// at any position it is asked for without checking it: every position has a cell, and the index,
// the position and the child agree for each of them.
TEST_F(AccessibilityTest, EveryPositionAndIndexHasACellThatAgrees) {
    QAccessibleInterface* table = Table();
    QAccessibleTableInterface* grid = table->tableInterface();
    constexpr int Huge = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    struct Position {
        int row;
        int column;
        int index; // -1 outside the grid
    };
    for (const Position& p :
         {Position{0, 0, 0}, Position{0, 1, 1}, Position{6, 10, 118}, Position{8, 17, 161},
          Position{9, 18, -1}, Position{-1, -1, -1}, Position{9, 0, -1}, Position{0, 18, -1},
          Position{-1, 5, -1}, Position{Least, Huge, -1}, Position{Huge, Least, -1}}) {
        QAccessibleInterface* at = grid->cellAt(p.row, p.column);
        ASSERT_NE(at, nullptr) << p.row << ", " << p.column;
        QAccessibleTableCellInterface* cell = at->tableCellInterface();
        ASSERT_NE(cell, nullptr) << p.row << ", " << p.column;
        EXPECT_EQ(table->indexOfChild(at), p.index) << p.row << ", " << p.column;
        EXPECT_EQ(cell->rowIndex(), p.index < 0 ? -1 : p.row);
        EXPECT_EQ(cell->columnIndex(), p.index < 0 ? -1 : p.column);
        EXPECT_EQ(cell->rowExtent(), p.index < 0 ? 0 : 1);
        EXPECT_EQ(cell->columnExtent(), p.index < 0 ? 0 : 1);
        EXPECT_FALSE(cell->isSelected());
        // Only the cells of the periods' rows are in a group; outside the grid, no heading.
        EXPECT_EQ(cell->columnHeaderCells().isEmpty(), p.index < 0 || p.row >= 7)
            << p.row << ", " << p.column;
        EXPECT_EQ(cell->rowHeaderCells().isEmpty(), p.index < 0) << p.row << ", " << p.column;
        EXPECT_EQ(cell->table(), table);
    }
    for (int index = -40; index < 9 * 18 + 40; ++index) {
        QAccessibleInterface* at = grid->cellAt(index / 18, index % 18);
        ASSERT_NE(at, nullptr) << index;
        ASSERT_NE(at->tableCellInterface(), nullptr) << index;
        if (index < 0 || index >= 9 * 18)
            continue;
        EXPECT_EQ(table->indexOfChild(at), index);
        EXPECT_EQ(table->child(index), at);
        EXPECT_EQ(at->tableCellInterface()->rowIndex(), index / 18);
        EXPECT_EQ(at->tableCellInterface()->columnIndex(), index % 18);
    }
}

// The window's lists are Qt's, but a position outside them has a cell too: Qt's AT-SPI bridge uses
// whatever cell it is given, and Qt's own list gives none there.
TEST_F(AccessibilityTest, ListsHaveACellAtEveryPosition) {
    window.SelectElement(26);
    for (QWidget* list :
         {static_cast<QWidget*>(window.FilterList()), static_cast<QWidget*>(window.Sheet())}) {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
        ASSERT_NE(view, nullptr);
        QAccessibleTableInterface* table = view->tableInterface();
        ASSERT_NE(table, nullptr);
        EXPECT_NE(view->childCount(), 0);
        EXPECT_EQ(table->cellAt(0, 0), view->child(0));
        for (const auto& [row, column] : {std::pair(-1, -1), std::pair(0, 1), std::pair(1000, 0),
                                          std::pair(std::numeric_limits<int>::min(), 0)}) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            ASSERT_NE(cell, nullptr) << row << ", " << column;
            ASSERT_NE(cell->tableCellInterface(), nullptr);
            EXPECT_FALSE(cell->tableCellInterface()->isSelected());
            EXPECT_EQ(cell->tableCellInterface()->rowExtent(), 0);
            EXPECT_EQ(view->indexOfChild(cell), -1);
        }
    }
}

TEST_F(AccessibilityTest, RectanglesAreTheHitTestsCellsOnTheScreen) {
    const int cellWidth = window.State().cellWidth;
    for (int n = 1; n <= 118; ++n) {
        const PixelRect area = HitArea(cellWidth, n);
        const QRect expected(window.Table()->mapToGlobal(QPoint(area.left, area.top)),
                             QSize(area.width, area.height));
        EXPECT_EQ(Element(n)->rect(), expected) << n;
        EXPECT_EQ(Table()->childAt(expected.center().x(), expected.center().y()), Element(n)) << n;
    }
    const QRect title = Table()->child(162)->rect();
    EXPECT_TRUE(
        window.Table()->rect().contains(QRect(window.Table()->mapFromGlobal(title.topLeft()), title.size())));
    EXPECT_GT(title.width(), 40);
}

TEST_F(AccessibilityTest, DescriptionsFollowThePropertyAndTheFilters) {
    EXPECT_EQ(Description(13), QStringLiteral("Свойство оксида, амфотерный"));
    window.PropertyButton(static_cast<int>(Property::Density))->click();
    EXPECT_EQ(Description(13), QStringLiteral("Плотность, от 1 до 3 грамма на кубический сантиметр"));
    EXPECT_EQ(Description(26), QStringLiteral("Плотность, от 5 до 8 грамм на кубический сантиметр"));

    // A hidden element's blank outline stays on the screen, and it is focused and selected like any
    // other: a screen reader that skips invisible objects must still read it, so only its
    // description tells why it is hidden.
    Tick(FilterItemIndex(FilterItem::Halogens), false);
    EXPECT_FALSE(Element(17)->state().invisible);
    EXPECT_EQ(Description(17), QStringLiteral("Скрыт фильтрами"));
    Tick(FilterItemIndex(FilterItem::Halogens), true);

    Tick(FilterItemIndex(FilterItem::History), true); // the year edit holds 1700
    EXPECT_EQ(Description(17), QStringLiteral("Скрыт, открыт позже 1700 года"));
    window.YearEdit()->SetValue(1800);
    EXPECT_EQ(Description(17), QStringLiteral("Плотность, газ"));
}

TEST_F(AccessibilityTest, PressSelectsTheElementAsTheMouseDoes) {
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(window.Chart());
    EXPECT_EQ(chart->role(), QAccessible::Chart);
    EXPECT_EQ(chart->text(QAccessible::Name), QStringLiteral("Природные изотопы"));
    EXPECT_TRUE(chart->text(QAccessible::Description).isEmpty());

    QAccessibleActionInterface* action = Element(17)->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionNames(),
              (QStringList{QAccessibleActionInterface::pressAction(), QStringLiteral("click")}));
    EXPECT_FALSE(Element(17)->state().selected);
    action->doAction(QAccessibleActionInterface::pressAction());

    EXPECT_EQ(window.Heading()->text(), QStringLiteral("  17  Хлор : Cl"));
    EXPECT_TRUE(Element(17)->state().selected);
    EXPECT_EQ(Table()->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{Element(17)});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.Heading())->text(QAccessible::Name),
              QStringLiteral("17 Хлор"));
    EXPECT_EQ(chart->text(QAccessible::Description),
              QStringLiteral(
                  "Смешанный элемент. Изотоп 35, семьдесят пять целых семьдесят семь сотых процента. Изотоп "
                  "37, двадцать четыре целых двадцать три сотых процента"));

    action->doAction(QAccessibleActionInterface::pressAction());
    Element(26)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(Element(17)->state().selected);
    EXPECT_TRUE(Element(26)->state().selected);
}

TEST_F(AccessibilityTest, SheetLinesReadAsLabelAndValue) {
    window.SelectElement(26);
    QStringList spoken;
    for (int row = 0; row < window.Sheet()->count(); ++row)
        spoken.append(window.Sheet()->item(row)->data(Qt::AccessibleTextRole).toString());
    EXPECT_TRUE(spoken.contains(
        QStringLiteral("Относительная атомная масса, пятьдесят пять целых восемьсот сорок пять тысячных")));
    EXPECT_TRUE(spoken.contains(
        QStringLiteral("Изотоп 56, девяносто одна целая семьсот пятьдесят четыре тысячных процента")));
    // What the sheet shows is unchanged.
    EXPECT_TRUE(fixtures::ShownLines(*window.Sheet())
                    .contains(QStringLiteral("Относительная атомная масса\t55.845")));
}

TEST_F(AccessibilityTest, SpinEditsAreNamedSpinBoxesWithTheirRange) {
    struct Case {
        SpinEdit* edit;
        QString name;
        int minimum;
        int maximum;
        int value;
    };
    window.PropertyButton(static_cast<int>(Property::PhysicalState))->click();
    for (const Case& c :
         {Case{window.YearEdit(), QStringLiteral("Год"), 1500, 2010, 1700},
          Case{window.TemperatureEdit(), QStringLiteral("Температура, градусы Цельсия"), -273, 1000, 20}}) {
        QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(c.edit);
        EXPECT_EQ(edit->role(), QAccessible::SpinBox);
        EXPECT_EQ(edit->text(QAccessible::Name), c.name);
        QAccessibleValueInterface* value = edit->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->minimumValue().toInt(), c.minimum);
        EXPECT_EQ(value->maximumValue().toInt(), c.maximum);
        EXPECT_EQ(value->currentValue().toInt(), c.value);
        EXPECT_EQ(value->minimumStepSize().toInt(), 1);
        const auto labels = edit->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_FALSE(labels[0].first->text(QAccessible::Name).isEmpty());
        // The text field and its two arrows are named too.
        ASSERT_EQ(edit->childCount(), 1);
        QAccessibleInterface* field = edit->child(0);
        EXPECT_EQ(field->text(QAccessible::Name), c.name);
        // Its text is read by the program's own items: Qt's search never ends here.
        QAccessibleTextInterface* text = field->textInterface();
        ASSERT_NE(text, nullptr);
        int start = 0;
        int end = 0;
        EXPECT_TRUE(text->textAtOffset(-1, QAccessible::SentenceBoundary, &start, &end).isEmpty());
        EXPECT_EQ(text->textAtOffset(0, QAccessible::SentenceBoundary, &start, &end),
                  QString::number(c.value));
        ASSERT_EQ(field->childCount(), 2);
        for (int j = 0; j < 2; ++j)
            EXPECT_FALSE(field->child(j)->text(QAccessible::Name).isEmpty()) << j;
        value->setCurrentValue(c.maximum + 5);
        EXPECT_EQ(c.edit->Value(), c.maximum);
    }
    EXPECT_EQ(window.State().temperature, 1000);
}

} // namespace
} // namespace ptable
