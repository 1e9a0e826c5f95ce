// The reference set's windows: opened from the command button's "Справочник" and by their
// shortcuts; the solubility grid's keys, what it names and tells a screen reader, the row the
// table's selection highlights; and printing, saving and copying what the export tool writes.

#include "app/MainWindow.h"
#include "app/MolarMassWindow.h"
#include "app/SeriesWindow.h"
#include "app/SolubilityWindow.h"
#include "app/TableView.h"
#include "app/WindowCommands.h"
#include "app/WindowSave.h"
#include "support/FinishedSave.h"
#include "support/ToolRun.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace ptable {
namespace {

using fixtures::Export;

class ReferenceWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(dir.isValid());
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    WindowCommands& Commands() { return *window.Commands(); }
    SolubilityWindow* OpenSolubility() {
        QTest::keyClick(window.FilterList(), Qt::Key_R, Qt::ControlModifier);
        return Commands().SolubilityTableWindow();
    }

    MainWindow window;
    QTemporaryDir dir;
};

// The tool windows save as the table does: on the save's thread with their save button disabled
// meanwhile, and a failure says why in the window's message.
TEST_F(ReferenceWindowTest, EveryToolWindowsFailedSaveSaysWhy) {
    Commands().ShowActivitySeries();
    Commands().ShowMolarMass();
    QTest::keyClicks(Commands().MolarMassTool()->FormulaEdit(), QStringLiteral("H2O"));
    struct ToolWindow {
        QWidget* window;
        WindowSave* saving;
        QPushButton* saveButton;
        std::function<void(const QString&)> save;
        QString failed; // the message's beginning, before the file's name
    };
    SolubilityWindow* solubility = OpenSolubility();
    SeriesWindow* series = Commands().SeriesWindowOf(true);
    MolarMassWindow* mass = Commands().MolarMassTool();
    const ToolWindow windows[] = {
        {solubility, solubility->Saving(), solubility->SaveButton(),
         [solubility](const QString& path) { solubility->Save(path); },
         QStringLiteral("Не удалось сохранить в файл")},
        {series, series->Saving(), series->SaveButton(),
         [series](const QString& path) { series->Save(path); },
         QStringLiteral("Не удалось сохранить в файл")},
        {mass, mass->Saving(), mass->SaveButton(), [mass](const QString& path) { mass->Save(path); },
         QStringLiteral("Не удалось сохранить результат в файл")},
    };
    const QString path = QDir::toNativeSeparators(Path(QStringLiteral("missing/picture.png")));
    for (const ToolWindow& tool : windows) {
        const QString title = tool.window->windowTitle();
        ASSERT_TRUE(tool.saveButton->isEnabled()) << title.toStdString();
        QSignalSpy ended(tool.saving, &WindowSave::Finished);
        tool.save(path);
        EXPECT_TRUE(tool.saving->Running());
        EXPECT_FALSE(tool.saveButton->isEnabled()) << title.toStdString();
        ASSERT_TRUE(ended.wait(60000)) << title.toStdString();
        EXPECT_FALSE(ended.first().first().toBool());
        EXPECT_TRUE(tool.saveButton->isEnabled()) << title.toStdString();
        const auto* box = tool.window->findChild<QMessageBox*>();
        ASSERT_NE(box, nullptr) << title.toStdString();
        EXPECT_EQ(box->text(), QStringLiteral("%1 «%2»: его папки не существует.").arg(tool.failed, path));
        delete box;
    }
}

TEST_F(ReferenceWindowTest, ShortcutsOpenEachWindowWithItsTitle) {
    SolubilityWindow* solubility = OpenSolubility();
    ASSERT_NE(solubility, nullptr);
    EXPECT_TRUE(solubility->isVisible());
    EXPECT_EQ(solubility->windowTitle(), QStringLiteral("Таблица растворимости"));
    QApplication::setActiveWindow(&window);
    QTest::keyClick(window.FilterList(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(Commands().SeriesWindowOf(true), nullptr);
    EXPECT_EQ(Commands().SeriesWindowOf(true)->windowTitle(), QStringLiteral("Ряд активности металлов"));
    QApplication::setActiveWindow(&window);
    QTest::keyClick(window.FilterList(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(Commands().SeriesWindowOf(false), nullptr);
    EXPECT_EQ(Commands().SeriesWindowOf(false)->windowTitle(), QStringLiteral("Ряд электроотрицательности"));
    // Asked again, the same window comes back.
    Commands().Action(Command::SolubilityTable)->trigger();
    EXPECT_EQ(Commands().SolubilityTableWindow(), solubility);
}

// The arrows and Home/End move the current cell; the line below names it, and the headers of its
// row and column stand out; a screen reader's cell has that name and the row's and column's.
TEST_F(ReferenceWindowTest, ArrowKeysWalkTheGridAndEachCellIsNamed) {
    SolubilityWindow* solubility = OpenSolubility();
    QTableWidget* grid = solubility->Grid();
    grid->setFocus();
    EXPECT_EQ(solubility->CurrentCell(), (GridCell{0, 0}));
    EXPECT_EQ(solubility->CellLine()->text(),
              QStringLiteral("H₂O: не существует или разлагается водой; катион H⁺, "
                             "водород; анион OH⁻, гидроксид"));
    // Silver's row is the 18th, chloride the third column.
    for (int k = 0; k < 17; ++k)
        QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(solubility->CurrentCell(), (GridCell{17, 2}));
    EXPECT_TRUE(solubility->CellLine()->text().startsWith(QStringLiteral("AgCl: нерастворим")));
    EXPECT_TRUE(grid->selectionModel()->rowIntersectsSelection(17, {}));
    EXPECT_TRUE(grid->selectionModel()->columnIntersectsSelection(2, {}));
    QTest::keyClick(grid, Qt::Key_End);
    EXPECT_EQ(solubility->CurrentCell(), (GridCell{17, 12}));
    QTest::keyClick(grid, Qt::Key_Home);
    EXPECT_EQ(solubility->CurrentCell(), (GridCell{17, 0}));
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(solubility->CurrentCell(), (GridCell{16, 0}));

    // What assistive technology reads of silver chloride's cell and its headers.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    QAccessibleInterface* cell = cells->cellAt(17, 2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("AgCl: нерастворим"));
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    // Qt 6.4 makes each header cell anew and hands it over unregistered; registered, the cache owns
    // and deletes it.
    const auto owned = [](const QList<QAccessibleInterface*>& cells) {
        for (QAccessibleInterface* cell : cells)
            QAccessible::uniqueId(cell);
        return cells;
    };
    const QList<QAccessibleInterface*> rowHeaders = owned(place->rowHeaderCells());
    const QList<QAccessibleInterface*> columnHeaders = owned(place->columnHeaderCells());
    ASSERT_EQ(rowHeaders.size(), 1);
    ASSERT_EQ(columnHeaders.size(), 1);
    EXPECT_EQ(rowHeaders.front()->text(QAccessible::Name), QStringLiteral("Ag⁺, серебро"));
    EXPECT_EQ(columnHeaders.front()->text(QAccessible::Name), QStringLiteral("Cl⁻, хлорид"));
    EXPECT_EQ(table->text(QAccessible::Name),
              QStringLiteral("Растворимость кислот, оснований и солей в воде"));
}

// Selecting silver in the table highlights the Ag⁺ row; chlorine the Cl⁻ column; helium neither.
TEST_F(ReferenceWindowTest, TheTablesSelectionHighlightsItsIonsRow) {
    SolubilityWindow* solubility = OpenSolubility();
    window.Table()->ElementPressed(47);
    EXPECT_EQ(solubility->SelectedRow(), 17);
    const QBrush plain = solubility->Grid()->verticalHeaderItem(0)->background();
    EXPECT_NE(solubility->Grid()->verticalHeaderItem(17)->background(), plain);
    window.Table()->ElementPressed(17);
    EXPECT_EQ(solubility->SelectedColumn(), 2);
    EXPECT_FALSE(solubility->SelectedRow());
    EXPECT_EQ(solubility->Grid()->verticalHeaderItem(17)->background(), plain);
    window.Table()->ElementPressed(2);
    EXPECT_FALSE(solubility->SelectedRow());
    EXPECT_FALSE(solubility->SelectedColumn());
}

// Saving writes the export tool's very picture, in the table's palette; copying gives the picture
// and the tool's text; printing to a PDF gives one page.
TEST_F(ReferenceWindowTest, SavedCopiedAndPrintedLikeTheTable) {
    QTest::keyClick(window.FilterList(), Qt::Key_K, Qt::ControlModifier);
    SolubilityWindow* solubility = OpenSolubility();
    EXPECT_EQ(solubility->Palette(), ColourPalette::Contrast);
    const QString saved = Path(QStringLiteral("window.png"));
    const QString exported = Path(QStringLiteral("tool.png"));
    ASSERT_TRUE(fixtures::Saved(*solubility->Saving(), [&] { solubility->Save(saved); }));
    ASSERT_EQ(Export({"solubility", "--palette", "contrast", "--output", exported}).status, 0);
    EXPECT_EQ(QImage(saved), QImage(exported));

    solubility->Grid()->setFocus();
    QTest::keyClick(solubility->Grid(), Qt::Key_C, Qt::ControlModifier);
    QClipboard* clipboard = QGuiApplication::clipboard();
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32),
              QImage(exported).convertToFormat(QImage::Format_RGB32));
    QProcess tool;
    tool.start(QStringLiteral(PTABLE_EXPORT_TOOL), {"solubility"});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(clipboard->text(), QString::fromUtf8(tool.readAllStandardOutput()));

    SeriesWindow* series = nullptr;
    Commands().ShowActivitySeries();
    series = Commands().SeriesWindowOf(true);
    const QString seriesSaved = Path(QStringLiteral("series.svg"));
    ASSERT_TRUE(fixtures::Saved(*series->Saving(), [&] { series->Save(seriesSaved); }));
    EXPECT_GT(QFileInfo(seriesSaved).size(), 0);
    EXPECT_EQ(series->Members()->count(), 23);
    EXPECT_EQ(series->Members()->item(9)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Zn: −0,7618 В"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path(QStringLiteral("printed.pdf")));
    printer.setPageOrientation(QPageLayout::Landscape);
    ASSERT_TRUE(solubility->Print(printer));
    EXPECT_GT(QFileInfo(Path(QStringLiteral("printed.pdf"))).size(), 0);
}

} // namespace
} // namespace ptable
