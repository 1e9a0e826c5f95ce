// The structure of the atom: its window, which follows the table's selection and is read as text,
// and the export tool's structure command, whose vector pictures read back as its PNG.

#include "app/ChartView.h"
#include "app/MainWindow.h"
#include "app/StructureWindow.h"
#include "app/TableView.h"
#include "atom/StructurePicture.h"
#include "data/ElementFacts.h"
#include "platform/TabbedListBox.h"
#include "support/ShownLines.h"
#include "support/ToolRun.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace ptable {
namespace {

using fixtures::Export;
using fixtures::ToolRun;

class StructureWindowTest : public ::testing::Test {
protected:
    void SetUp() override { window.show(); }
    MainWindow window;
};

TEST_F(StructureWindowTest, CtrlEOpensTheSelectedAtomAndItFollowsTheSelection) {
    window.SelectElement(26);
    EXPECT_EQ(window.Structure(), nullptr) << "nothing is made before it is asked for";
    QApplication::setActiveWindow(&window);
    window.Table()->setFocus();
    const QImage before = window.grab().toImage();
    QTest::keyClick(window.Table(), Qt::Key_E, Qt::ControlModifier);
    StructureWindow* structure = window.Structure();
    ASSERT_NE(structure, nullptr);
    EXPECT_TRUE(structure->isVisible());
    EXPECT_TRUE(structure->isWindow());
    EXPECT_EQ(structure->Heading()->text(), QStringLiteral("26  Железо : Fe"));
    const QStringList lines = fixtures::ShownLines(*structure->Lines());
    // The sheet's six lines, then one for each occupied subshell of the boxes: 3s, 3p, 3d, 4s.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[1], QStringLiteral("Электроны по уровням\t2, 8, 14, 2"));
    EXPECT_EQ(lines[3], QStringLiteral("Краткая формула\t[Ar] 3d⁶ 4s²"));
    EXPECT_TRUE(lines.contains(QStringLiteral("3d: шесть электронов, четыре неспаренных")));
    // A screen reader is given the formula with its counts as numbers.
    EXPECT_EQ(structure->Lines()->item(2)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Электронная формула: 1s 2, 2s 2, 2p 6, 3s 2, 3p 6, 3d 6, 4s 2"));
    EXPECT_EQ(structure->Picture()->Picture().size(),
              QSize(StructurePictureSize(StructureOf(FactsOf(26)), BoxLevels::Outer).width,
                    StructurePictureSize(StructureOf(FactsOf(26)), BoxLevels::Outer).height) *
                  structure->devicePixelRatioF());

    window.SelectElement(8);
    EXPECT_EQ(fixtures::ShownLines(*structure->Lines())[0], QStringLiteral("Заряд ядра\t+8"));
    const int outerHeight = structure->Picture()->height();
    structure->AllLevels()->click();
    EXPECT_EQ(structure->Picture()->height(), outerHeight) << "oxygen's outer levels are all its levels";
    window.SelectElement(26);
    EXPECT_GT(structure->Picture()->height(), outerHeight);
    structure->AllLevels()->click();

    // The main window keeps its pixels, the structure's window open or closed.
    EXPECT_EQ(window.grab().toImage(), before);
    structure->close();
    EXPECT_EQ(window.grab().toImage(), before);
}

TEST_F(StructureWindowTest, WithoutASelectionItAsksForOne) {
    window.ShowStructure();
    ASSERT_NE(window.Structure(), nullptr);
    EXPECT_EQ(fixtures::ShownLines(*window.Structure()->Lines()),
              QStringList{QStringLiteral("Выберите элемент в таблице.")});
    EXPECT_TRUE(window.Structure()->Picture()->Picture().isNull());
}

TEST(StructureCommand, PrintsTheLinesOfTheIssueForIron) {
    const ToolRun run = Export({"structure", "26"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("  26  Железо : Fe\n"
                                      "Заряд ядра\t+26\n"
                                      "Электроны по уровням\t2, 8, 14, 2\n"
                                      "Электронная формула\t1s² 2s² 2p⁶ 3s² 3p⁶ 3d⁶ 4s²\n"
                                      "Краткая формула\t[Ar] 3d⁶ 4s²\n"
                                      "Валентные электроны\t3d⁶ 4s²\n"
                                      "Степени окисления\t+2, +3; также −2, −1, +1, +4, +5, +6\n"));
}

TEST(StructureCommand, BadInputIsOneLineAndWritesNothing) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("s.png"));
    const QStringList cases[] = {
        {"structure"},
        {"structure", "0"},
        {"structure", "119"},
        {"structure", "iron"},
        {"structure", "26", "27"},
        {"structure", "all", "--output", png},
        {"structure", "26", "--output", "-"},
        {"structure", "26", "--output", dir.filePath(QStringLiteral("s.gif"))},
        {"structure", "26", "--levels", "all"},
        {"structure", "26", "--output", png, "--levels", "some"},
        {"structure", "26", "--scale", "2"},
    };
    for (const QStringList& arguments : cases) {
        const ToolRun run = Export(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(StructureCommand, AllWritesEveryElementsPictureAndLines) {
    QTemporaryDir dir;
    const ToolRun run = Export({"structure", "all", "--output", dir.filePath(QStringLiteral("s%d.svg"))});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), ElementCount);
    EXPECT_EQ(run.out.count(QStringLiteral("Заряд ядра\t")), ElementCount);
    EXPECT_EQ(Export({"structure", "26"}).out, run.out.section(QLatin1Char('\n'), 7 * 25, 7 * 26 - 1) + '\n');
    QSvgRenderer last(dir.filePath(QStringLiteral("s118.svg")));
    ASSERT_TRUE(last.isValid());
    EXPECT_EQ(last.defaultSize().width(),
              StructurePictureSize(StructureOf(FactsOf(118)), BoxLevels::Outer).width);
}

// The SVG, drawn by Qt's renderer, is the PNG: the boxes and the nucleus exactly, the arcs and
// arrowheads (slanted, anti-aliased) within a shade or next to an edge, the texts by their ink.
TEST(StructureCommand, SvgRendersBackToThePng) {
    QTemporaryDir dir;
    for (const char* levels : {"outer", "all"}) {
        const QString png = dir.filePath(QStringLiteral("s.png"));
        const QString svg = dir.filePath(QStringLiteral("s.svg"));
        ASSERT_EQ(Export({"structure", "26", "--output", png, "--levels", levels}).status, 0);
        ASSERT_EQ(Export({"structure", "26", "--output", svg, "--levels", levels}).status, 0);
        const QImage expected = QImage(png).convertToFormat(QImage::Format_RGB32);
        QSvgRenderer renderer(svg);
        ASSERT_EQ(renderer.defaultSize(), expected.size());
        QImage rendered(expected.size(), QImage::Format_RGB32);
        rendered.fill(Qt::white);
        QPainter painter(&rendered);
        renderer.render(&painter);
        painter.end();
        long inkExpected = 0;
        long inkRendered = 0;
        int awayFromEdges = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                inkExpected += 255 - qGray(expected.pixel(x, y));
                inkRendered += 255 - qGray(rendered.pixel(x, y));
                if (std::abs(qGray(rendered.pixel(x, y)) - qGray(expected.pixel(x, y))) <= 16)
                    continue;
                bool nearEdge = false;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        nearEdge = nearEdge || (expected.rect().contains(x + dx, y + dy) &&
                                                expected.pixel(x + dx, y + dy) != expected.pixel(x, y));
                awayFromEdges += nearEdge ? 0 : 1;
            }
        EXPECT_EQ(awayFromEdges, 0) << levels;
        EXPECT_NEAR(static_cast<double>(inkRendered) / static_cast<double>(inkExpected), 1.0, 0.1) << levels;
    }
}

} // namespace
} // namespace ptable
