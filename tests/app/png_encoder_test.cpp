// The export tool's PNG encoder: every picture it writes decodes to the pixels it was given, with
// the resolution Qt's writer kept, in about as many bytes; and a failure says so without printing.

#include "app/files/PngEncoder.h"
#include "platform/ImageCanvas.h"
#include "platform/ScaledPicture.h"
#include "properties/DisplayRules.h"
#include "view/TableGeometry.h"
#include "view/TablePainter.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ptable {
namespace {

using ptable::EncodePng;

QByteArray Encoded(const QImage& picture) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(EncodePng(picture, buffer));
    return buffer.data();
}

void PaintTableOf(Canvas& canvas, Property property) {
    PaintTable(canvas, ChooseProperty(DisplayState{}, property));
}

// Noise defeats any filter and compression; an odd width leaves no row a multiple of four bytes.
QImage Noise(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    QRandomGenerator random(38);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, 0xff000000U | random.bounded(0x1000000U));
    return picture;
}

// A device that takes nothing, as a full disk does.
class RefusingDevice final : public QIODevice {
public:
    RefusingDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

struct PictureCase {
    std::string name;
    QImage picture;
};

std::vector<PictureCase> Pictures() {
    std::vector<PictureCase> cases;
    for (const Property property : {Property{}, Property::Density})
        cases.push_back({"table", PaintScaledPicture(TableWidth, TableHeight, 1,
                                                     [property](Canvas& c) { PaintTableOf(c, property); })});
    cases.push_back({"table at scale 3", PaintScaledPicture(TableWidth, TableHeight, 3, [](Canvas& c) {
                         PaintTableOf(c, Property::Density);
                     })});
    cases.push_back({"noise", Noise(37, 11)});
    cases.push_back({"one pixel", Noise(1, 1)});
    return cases;
}

TEST(PngEncoderTest, DecodesToThePixelsAndResolutionItWasGiven) {
    for (const PictureCase& c : Pictures()) {
        SCOPED_TRACE(c.name);
        const QByteArray file = Encoded(c.picture);
        // Eight-bit RGB, as Qt wrote an opaque picture: colour type 2 in the header.
        ASSERT_GT(file.size(), 26);
        EXPECT_EQ(file.mid(12, 4), QByteArray("IHDR"));
        EXPECT_EQ(file.at(24), 8);
        EXPECT_EQ(file.at(25), 2);
        const QImage decoded = QImage::fromData(file, "PNG");
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32),
                  c.picture.convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(decoded.dotsPerMeterX(), c.picture.dotsPerMeterX());
        EXPECT_EQ(decoded.dotsPerMeterY(), c.picture.dotsPerMeterY());
    }
}

// The speed is bought with the filter choice, not with bytes: the tables, at one and at three
// device pixels a pixel, take no more than a tenth more room than Qt's own encoding at level 3.
TEST(PngEncoderTest, TablesTakeAboutTheRoomQtsEncodingTakes) {
    for (const PictureCase& c : Pictures()) {
        if (c.name.rfind("table", 0) != 0)
            continue;
        SCOPED_TRACE(c.name);
        QBuffer qtFile;
        qtFile.open(QIODevice::WriteOnly);
        ASSERT_TRUE(c.picture.save(&qtFile, "PNG", 60));
        EXPECT_LE(Encoded(c.picture).size(), qtFile.size() * 11 / 10);
    }
}

TEST(PngEncoderTest, FailsQuietlyOnAnEmptyPictureOrARefusingDevice) {
    RefusingDevice refusing;
    QBuffer accepting;
    accepting.open(QIODevice::WriteOnly);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(EncodePng(Noise(40, 40), refusing));
    EXPECT_FALSE(EncodePng(QImage(), accepting));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(accepting.data().isEmpty());
}

} // namespace
} // namespace ptable
