// The molar mass tool as a student uses it: Ctrl+M opens it, typing a formula fills the result
// table, the table's selection adds symbols, errors show what is wrong, and the result is copied,
// printed and read as a table by assistive technology.

#include "app/MainWindow.h"
#include "app/MolarMassWindow.h"
#include "app/TableView.h"
#include "app/WindowCommands.h"
#include "support/FinishedSave.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace ptable {
namespace {

// Points of the table over the cells of copper and oxygen.
constexpr QPoint Copper(490, 170);
constexpr QPoint Oxygen(690, 90);

class MolarMassWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        QApplication::setActiveWindow(&window);
        QTest::keyClick(window.FilterList(), Qt::Key_M, Qt::ControlModifier);
        tool = window.Commands()->MolarMassTool();
        ASSERT_NE(tool, nullptr);
    }

    void Type(const QString& formula) {
        tool->FormulaEdit()->clear();
        QTest::keyClicks(tool->FormulaEdit(), formula);
    }

    QStringList Row(int row) const {
        QStringList cells;
        for (int column = 0; column < tool->ResultTable()->columnCount(); ++column)
            cells.append(tool->ResultTable()->item(row, column)->text());
        return cells;
    }

    void Press(QPoint at) {
        QWidget* table = window.Table();
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), QPointF(table->mapToGlobal(at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table, &event);
    }

    MainWindow window;
    MolarMassWindow* tool = nullptr;
};

TEST_F(MolarMassWindowTest, TypingAFormulaFillsTheTableInBothRoundings) {
    EXPECT_TRUE(tool->isVisible());
    EXPECT_TRUE(tool->isWindow());
    Type(QStringLiteral("CuSO4·5H2O"));
    EXPECT_EQ(tool->ResultLine()->text(), QStringLiteral("M(CuSO4·5H2O) = 249.68 г/моль"));
    ASSERT_EQ(tool->ResultTable()->rowCount(), 4);
    EXPECT_EQ(Row(0), QStringList({"Cu", "1", "63.546", "63.546", "25.45"}));
    EXPECT_EQ(Row(3), QStringList({"H", "10", "1.008", "10.080", "4.04"}));
    tool->SetRounding(Rounding::School);
    EXPECT_EQ(tool->ResultLine()->text(), QStringLiteral("M(CuSO4·5H2O) = 250 г/моль"));
    EXPECT_EQ(Row(0), QStringList({"Cu", "1", "64", "64", "25.60"}));
}

TEST_F(MolarMassWindowTest, ABadFormulaSaysWhereAndEmptiesTheTable) {
    Type(QStringLiteral("H2SO4"));
    ASSERT_EQ(tool->ResultTable()->rowCount(), 3);
    Type(QStringLiteral("H2Xx"));
    // The message, then the formula with the place at fault marked.
    EXPECT_EQ(tool->ResultLine()->text(),
              QStringLiteral("Неизвестный элемент «Xx» в позиции 3: H2<u><b>Xx</b></u>"));
    EXPECT_EQ(tool->ResultTable()->rowCount(), 0);
    EXPECT_FALSE(tool->Result().has_value());
    EXPECT_TRUE(tool->ResultText().isEmpty());
}

TEST_F(MolarMassWindowTest, TheTablesSelectionAppendsItsSymbol) {
    Type(QStringLiteral("Cu"));
    Press(Oxygen);
    EXPECT_EQ(tool->FormulaEdit()->text(), QStringLiteral("CuO"));
    tool->close();
    Press(Copper);
    EXPECT_EQ(tool->FormulaEdit()->text(), QStringLiteral("CuO")) << "a closed tool takes no symbol";
}

TEST_F(MolarMassWindowTest, CopyGivesLabelledLinesAndPrintGivesAPage) {
    Type(QStringLiteral("SO4^2-"));
    tool->CopyResult();
    EXPECT_EQ(
        QGuiApplication::clipboard()->text(),
        QStringLiteral("Формула: SO4^2-\nОкругление: Точные атомные массы\nМолярная масса: 96.06 г/моль\n"
                       "Заряд: 2− (масса электронов не учитывается)\n"
                       "S: 1 × 32.06 = 32.06 г/моль, ω = 33.38 %\n"
                       "O: 4 × 15.999 = 63.996 г/моль, ω = 66.62 %\n"));

    QTemporaryDir scratch;
    const QString pdf = scratch.filePath(QStringLiteral("mass.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(tool->Print(printer));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("M(SO4^2-) = 96.06 г/моль"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("66.62")));
}

TEST_F(MolarMassWindowTest, SaveWritesTheExportToolsPicture) {
    Type(QStringLiteral("K4[Fe(CN)6]"));
    QTemporaryDir scratch;
    const QString saved = scratch.filePath(QStringLiteral("window.png"));
    const QString exported = scratch.filePath(QStringLiteral("tool.png"));
    ASSERT_TRUE(fixtures::Saved(*tool->Saving(), [&] { tool->Save(saved); }));
    QProcess exportRun;
    exportRun.start(QStringLiteral(PTABLE_EXPORT_TOOL), {"mass", "K4[Fe(CN)6]", "--picture", exported});
    ASSERT_TRUE(exportRun.waitForFinished(60000));
    EXPECT_EQ(QImage(saved), QImage(exported));
    EXPECT_FALSE(QImage(saved).isNull());
    EXPECT_FALSE(fixtures::Saved(*tool->Saving(),
                                 [&] { tool->Save(scratch.filePath(QStringLiteral("result.gif"))); }));
}

TEST_F(MolarMassWindowTest, EveryFieldIsLabelledAndTheResultIsATable) {
    Type(QStringLiteral("K4[Fe(CN)6]"));
    QAccessibleInterface* formula = QAccessible::queryAccessibleInterface(tool->FormulaEdit());
    EXPECT_EQ(formula->text(QAccessible::Name), QStringLiteral("Формула"));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(tool->ResultTable());
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Состав"));
    EXPECT_EQ(table->tableInterface()->rowCount(), 4);
    EXPECT_EQ(table->tableInterface()->columnCount(), 5);
    EXPECT_EQ(table->tableInterface()->cellAt(0, 4)->text(QAccessible::Name), QStringLiteral("42.46"));
    EXPECT_EQ(table->tableInterface()->columnDescription(2), QStringLiteral("Ar"));
    for (QAbstractButton* button : tool->findChildren<QPushButton*>())
        EXPECT_FALSE(button->text().isEmpty());
    for (QAbstractButton* button : tool->findChildren<QRadioButton*>())
        EXPECT_FALSE(button->text().isEmpty());
}

} // namespace
} // namespace ptable
