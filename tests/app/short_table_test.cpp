// The short form's window: Ctrl+T shows and hides it, it paints what the export tool writes with
// --layout short, follows the window's state and selection, and is walked by keys and read by a
// screen reader in its own rows and columns.

#include "app/MainWindow.h"
#include "app/ShortTableWindow.h"
#include "app/TableView.h"
#include "app/WindowCommands.h"
#include "platform/accessibility/TableAccessible.h"
#include "support/FinishedSave.h"
#include "support/ToolRun.h"
#include "view/ShortTableGeometry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace ptable {
namespace {

using fixtures::Export;

class ShortTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        QApplication::setActiveWindow(&window);
        QTest::keyClick(window.Table(), Qt::Key_T, Qt::ControlModifier);
        ASSERT_TRUE(Short()->isVisible());
    }
    ShortTableWindow* Short() const { return window.ShortTable(); }
    TableView* View() const { return Short()->Table(); }
    QAccessibleInterface* Accessible() const { return QAccessible::queryAccessibleInterface(View()); }

    MainWindow window;
};

TEST_F(ShortTableTest, CtrlTShowsTheShortFormAsTheExportToolWritesIt) {
    EXPECT_TRUE(window.Commands()->Action(Command::ShortTable)->isChecked());
    EXPECT_EQ(Short()->size(), QSize(ShortTableWidth, ShortTableHeight));
    // The window's state follows: another property, the contrast palette.
    window.PropertyButton(13)->click();
    QTest::keyClick(window.Table(), Qt::Key_K, Qt::ControlModifier);
    QTemporaryDir dir;
    const QString exported = dir.filePath(QStringLiteral("short.png"));
    ASSERT_EQ(Export({"table", "--property", "13", "--palette", "contrast", "--layout", "short", "--output",
                      exported})
                  .status,
              0);
    EXPECT_EQ(View()->RenderTable().convertToFormat(QImage::Format_RGB32),
              QImage(exported).convertToFormat(QImage::Format_RGB32));

    // Saved from its window, the table is the short form; from the main window the long one.
    QApplication::setActiveWindow(Short());
    const QString saved = dir.filePath(QStringLiteral("saved.png"));
    ASSERT_TRUE(fixtures::Saved(*window.Commands()->Saving(), [&] { window.Commands()->SaveTable(saved); }));
    EXPECT_EQ(QImage(saved), QImage(exported));
    EXPECT_TRUE(View()->actions().contains(window.Commands()->Action(Command::Print)));
    EXPECT_TRUE(View()->actions().contains(window.Commands()->Action(Command::SaveHandout)));
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(fixtures::Saved(*window.Commands()->Saving(), [&] { window.Commands()->SaveTable(saved); }));
    EXPECT_EQ(QImage(saved).size(), QSize(889, 410));

    // The main window keeps its pixels: the long table is what it was.
    EXPECT_EQ(window.Table()->size(), QSize(889, 410));
    QApplication::setActiveWindow(Short());
    QTest::keyClick(View(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(Short()->isVisible());
    EXPECT_FALSE(window.Commands()->Action(Command::ShortTable)->isChecked());
}

TEST_F(ShortTableTest, APressOrKeysSelectInBothForms) {
    const PixelRect iron = ShortCellArea(26);
    QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(iron.left + 1, iron.top + iron.height - 1));
    EXPECT_EQ(window.Table()->SelectedElement(), 26);
    EXPECT_EQ(View()->SelectedElement(), 26);
    EXPECT_EQ(View()->FocusedElement(), 26);

    // Keys walk the short form's grid: down from Fe in VIII Б is Ru, right from there Rh, End Pd.
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int focused;
    };
    const Case cases[] = {
        {Qt::Key_Down, Qt::NoModifier, 44},      {Qt::Key_Right, Qt::NoModifier, 45},
        {Qt::Key_End, Qt::NoModifier, 46},       {Qt::Key_Home, Qt::NoModifier, 37},
        {Qt::Key_Up, Qt::NoModifier, 19},        {Qt::Key_Up, Qt::NoModifier, 11},
        {Qt::Key_End, Qt::ControlModifier, 118},
    };
    QApplication::setActiveWindow(Short());
    View()->setFocus();
    for (const Case& c : cases) {
        QTest::keyClick(View(), static_cast<Qt::Key>(c.key), c.modifiers);
        EXPECT_EQ(View()->FocusedElement(), c.focused) << c.key;
    }
    // Typing finds an element; Enter selects it in the window too.
    QTest::keyClicks(View(), QStringLiteral("Cu"));
    EXPECT_EQ(View()->FocusedElement(), 29);
    QTest::keyClick(View(), Qt::Key_Return);
    EXPECT_EQ(window.Table()->SelectedElement(), 29);
}

TEST_F(ShortTableTest, AScreenReaderReadsTheCellsAndHeadersOfTheShortForm) {
    QAccessibleInterface* table = Accessible();
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), ShortGridRowCount);
    EXPECT_EQ(grid->columnCount(), ShortGridColumnCount);
    const ShortGridPlace iron = ShortGridPlaceOf(26);
    QAccessibleInterface* cell = grid->cellAt(iron.row, iron.column);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name),
              QStringLiteral("26 Железо, феррум, восьмая группа, побочная подгруппа, 4 период"));
    EXPECT_EQ(table->indexOfChild(cell), TableAccessible::ChildIndexOf(TableLayout::Short, 26));
    EXPECT_EQ(grid->columnDescription(iron.column), QStringLiteral("восьмая группа, побочная подгруппа"));
    EXPECT_EQ(grid->rowDescription(iron.row), QStringLiteral("4 период, 4 ряд"));
    EXPECT_EQ(grid->rowDescription(ShortGridRowCount - 1), QStringLiteral("Актиноиды"));
    // The cell names its headers, as a screen reader asks for them.
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    ASSERT_EQ(place->columnHeaderCells().size(), 1);
    EXPECT_EQ(place->columnHeaderCells()[0]->text(QAccessible::Name),
              QStringLiteral("восьмая группа, побочная подгруппа"));
    EXPECT_EQ(place->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
    ASSERT_EQ(place->rowHeaderCells().size(), 1);
    EXPECT_EQ(place->rowHeaderCells()[0]->text(QAccessible::Name), QStringLiteral("4 период, 4 ряд"));
    // The long table's cells name their group and period; its lanthanoids stand outside the groups.
    QAccessibleInterface* longTable = QAccessible::queryAccessibleInterface(window.Table());
    const QList<QAccessibleInterface*> longHeaders =
        longTable->tableInterface()->cellAt(3, 7)->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(longHeaders.size(), 1);
    EXPECT_EQ(longHeaders[0]->text(QAccessible::Name), QStringLiteral("восьмая группа, побочная подгруппа"));
    EXPECT_TRUE(longTable->tableInterface()
                    ->cellAt(LanthanoidGridRow, 7)
                    ->tableCellInterface()
                    ->columnHeaderCells()
                    .isEmpty());
    // Its place on the screen is where a press selects it.
    const QRect onScreen = cell->rect();
    EXPECT_EQ(table->childAt(onScreen.center().x(), onScreen.center().y()), cell);
    // The legend's texts follow the cells.
    EXPECT_EQ(table->child(ShortGridCellCount)->role(), QAccessible::StaticText);
}

} // namespace
} // namespace ptable
