#include "platform/QtConversions.h"
#include "platform/TabbedListBox.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace ptable {
namespace {

// The detail sheet's list: the window's font, 768 pixels wide, tab width 140.
class TabbedListBoxTest : public ::testing::Test {
protected:
    TabbedListBoxTest() {
        list.setFont(PointFont("Verdana", 9));
        list.SetTabWidth(140);
        list.resize(768, 120);
    }

    QImage Render() {
        list.show();
        QApplication::processEvents();
        return list.grab().toImage();
    }
    // The first column at or right of `from` where row `row` shows a dark pixel of text; -1 if none.
    static int FirstInk(const QImage& image, int row, int from) {
        for (int x = from; x < image.width(); ++x)
            for (int y = row * TabbedListBox::ItemHeight; y < (row + 1) * TabbedListBox::ItemHeight; ++y)
                if (image.pixelColor(x, y).value() < 128)
                    return x;
        return -1;
    }

    TabbedListBox list;
};

TEST_F(TabbedListBoxTest, TabStopsAreQuartersOfTheAverageLetterWidth) {
    const int stop = list.TabStopPixels();
    EXPECT_EQ(stop % 35, 0); // 140 quarters: 35 whole letters
    EXPECT_GE(stop, 6 * 35);
    EXPECT_LE(stop, 8 * 35);
    list.SetTabWidth(0);
    EXPECT_EQ(list.TabStopPixels(), 0);
}

TEST_F(TabbedListBoxTest, ValuesAfterATabLineUpWhateverTheLabel) {
    list.SetLines(
        {{u"Z:", u"1.008"}, {u"Относительная атомная масса", u"1.008"}, {u"", u"2s = 0    2p = 0"}});
    const QImage image = Render();
    const int stop = list.TabStopPixels();
    const int value = FirstInk(image, 0, stop);
    ASSERT_GT(value, stop);
    EXPECT_LT(value, stop + 10);
    EXPECT_EQ(FirstInk(image, 1, stop), value);
    EXPECT_EQ(FirstInk(image, 2, 0), FirstInk(image, 2, stop)); // nothing before the stop
    EXPECT_LT(FirstInk(image, 1, 0), 6);                        // labels start at the left
}

TEST_F(TabbedListBoxTest, RowsAreFourteenPixelsOnWhiteWithoutABorder) {
    list.SetLines({{u"a", std::nullopt}, {u"b", std::nullopt}, {u"c", std::nullopt}});
    const QImage image = Render();
    EXPECT_EQ(list.frameWidth(), 0);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(list.visualItemRect(list.item(row)), QRect(0, 14 * row, list.viewport()->width(), 14));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(400, 100), QColor(Qt::white));
}

} // namespace
} // namespace ptable
