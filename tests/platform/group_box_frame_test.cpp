#include "platform/GroupBoxFrame.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <gtest/gtest.h>

namespace ptable {
namespace {

const QString FramePicture = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");

// The picture read ahead is the one the style reads, pixel for pixel, and the style's reading finds
// it in the cache instead of decoding the file.
TEST(GroupBoxFrameTest, TheStyleFindsTheSamePictureReadAhead) {
    ASSERT_EQ(QApplication::style()->name(), QLatin1String("fusion"));
    QPixmapCache::clear();
    const QImage decodedByQt = QImage(FramePicture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(decodedByQt.isNull());
    QPixmapCache::clear();

    const QPixmap readAhead = ReadGroupBoxFrameAhead();
    ASSERT_FALSE(readAhead.isNull());
    EXPECT_EQ(QPixmap(FramePicture).cacheKey(), readAhead.cacheKey()) << "the style's reading finds it";
    EXPECT_EQ(readAhead.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), decodedByQt);
}

// A group box drawn with the picture read ahead looks as one drawn with the style's own reading.
TEST(GroupBoxFrameTest, AGroupBoxLooksTheSame) {
    const auto drawn = [] {
        QGroupBox box(QStringLiteral("свойство"));
        box.resize(200, 120);
        return box.grab().toImage();
    };
    QPixmapCache::clear();
    const QImage own = drawn();
    QPixmapCache::clear();
    ReadGroupBoxFrameAhead();
    EXPECT_EQ(drawn(), own);
}

} // namespace
} // namespace ptable
