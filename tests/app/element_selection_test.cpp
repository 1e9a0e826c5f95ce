// Selecting an element in the window: the detail area (heading, sheet and isotope chart) follows
// the click and nothing else.

#include "app/ChartView.h"
#include "app/MainWindow.h"
#include "app/TableView.h"
#include "platform/SpinEdit.h"
#include "platform/TabbedListBox.h"
#include "support/ShownLines.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace ptable {
namespace {

// Points of the table (cell width 40) over the cells of some elements, and one over no cell.
constexpr QPoint Hydrogen(90, 50);
constexpr QPoint Iron(370, 170);
constexpr QPoint Chlorine(730, 130);
constexpr QPoint Technetium(330, 210);
constexpr QPoint NoElement(400, 50);

bool IsAllWhite(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

class ElementSelectionTest : public ::testing::Test {
protected:
    void SetUp() override { window.show(); }

    void Press(QPoint at) {
        QWidget* table = window.Table();
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), QPointF(table->mapToGlobal(at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table, &event);
    }

    QString Heading() const { return window.Heading()->text(); }
    QStringList Lines() const { return fixtures::ShownLines(*window.Sheet()); }
    QImage Chart() const { return window.Chart()->Picture(); }
    QImage ChartOnScreen() const {
        return window.Chart()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    MainWindow window;
};

TEST_F(ElementSelectionTest, DetailAreaIsEmptyAndWhiteUntilTheFirstSelection) {
    EXPECT_TRUE(Heading().isEmpty());
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_TRUE(Chart().isNull());
    EXPECT_TRUE(IsAllWhite(ChartOnScreen()));
}

TEST_F(ElementSelectionTest, ClickFillsHeadingSheetAndChart) {
    Press(Hydrogen);
    EXPECT_EQ(Heading(), QStringLiteral("  1  Водород : H"));
    const QStringList lines = Lines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.front(), QStringLiteral("Латинское название\tHydrogenium"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Смешанный элемент")));
    EXPECT_EQ(Chart().size(), QSize(97, 94));
    EXPECT_FALSE(IsAllWhite(Chart()));
    EXPECT_EQ(ChartOnScreen(), Chart().convertToFormat(QImage::Format_RGB32));
}

TEST_F(ElementSelectionTest, ClickOutsideEveryCellChangesNothing) {
    Press(NoElement);
    EXPECT_TRUE(Heading().isEmpty());
    EXPECT_TRUE(Chart().isNull());

    Press(Iron);
    const QString heading = Heading();
    const QStringList lines = Lines();
    const QImage chart = Chart();
    Press(NoElement);
    EXPECT_EQ(Heading(), heading);
    EXPECT_EQ(Lines(), lines);
    EXPECT_EQ(Chart(), chart);
}

TEST_F(ElementSelectionTest, AnotherClickReplacesAllThree) {
    Press(Iron);
    const QStringList ironLines = Lines();
    const QImage ironChart = Chart();
    EXPECT_EQ(Heading(), QStringLiteral("  26  Железо : Fe"));

    Press(Chlorine);
    EXPECT_EQ(Heading(), QStringLiteral("  17  Хлор : Cl"));
    EXPECT_NE(Lines(), ironLines);
    EXPECT_NE(Chart(), ironChart);

    // An element without stable isotopes leaves a white chart, not the previous one.
    Press(Technetium);
    EXPECT_EQ(Heading(), QStringLiteral("  43  Технеций : Tc"));
    EXPECT_TRUE(IsAllWhite(Chart()));
    EXPECT_TRUE(IsAllWhite(ChartOnScreen()));
}

TEST_F(ElementSelectionTest, DetailAreaOutlivesPropertyFilterAndSpinChanges) {
    Press(Chlorine);
    const QString heading = Heading();
    const QStringList lines = Lines();
    const QImage chart = Chart();
    window.PropertyButton(17)->click();
    window.FilterList()->item(2)->setCheckState(Qt::Unchecked);
    window.TemperatureEdit()->SetText(QStringLiteral("-100"));
    window.YearEdit()->SetText(QStringLiteral("1800"));
    EXPECT_EQ(Heading(), heading);
    EXPECT_EQ(Lines(), lines);
    EXPECT_EQ(Chart(), chart);
}

// The window system may ask for the chart's area to be painted again at any time (a window moved
// over it, the program restored): the chart is kept and drawn again, not lost.
TEST_F(ElementSelectionTest, ChartSurvivesARepaint) {
    Press(Chlorine);
    const QImage expected = Chart().convertToFormat(QImage::Format_RGB32);
    window.hide();
    window.show();
    window.Chart()->repaint();
    EXPECT_EQ(ChartOnScreen(), expected);
}

// The abundances take the lists' "." as every other number of the sheet does, in any locale.
TEST_F(ElementSelectionTest, AbundancesUseAPointUnderEveryLocale) {
    const QLocale saved;
    for (const QLocale& locale : {QLocale(QLocale::Russian, QLocale::Russia), QLocale::c()}) {
        QLocale::setDefault(locale);
        Press(Chlorine);
        QLocale::setDefault(saved);
        EXPECT_TRUE(Lines().contains(QStringLiteral("\tИзотоп 35 : 75.77 %")))
            << locale.name().toStdString() << ": " << Lines().join(u'|').toStdString();
    }
}

TEST_F(ElementSelectionTest, NumbersOutsideTheTableSelectNothing) {
    for (int n : {0, -1, 119, 1000}) {
        window.SelectElement(n);
        EXPECT_TRUE(Heading().isEmpty()) << n;
        EXPECT_TRUE(Chart().isNull()) << n;
    }
}

} // namespace
} // namespace ptable
