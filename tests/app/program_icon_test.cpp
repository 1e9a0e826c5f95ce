#include "app/AppIdentity.h"
#include "app/ProgramIcon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace ptable {
namespace {

const QString IconFileName = QString::fromLatin1(ApplicationId) + QStringLiteral(".png");

// The pixels compiled into the program are those of the pictures the build renders for the theme.
TEST(ProgramIcon, EachSizeEqualsThePictureRenderedForIt) {
    const QIcon icon = ProgramIcon();
    const QList<QSize> sizes = icon.availableSizes();
    ASSERT_FALSE(sizes.isEmpty());
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(64, 64)));
    for (const QSize size : sizes) {
        const QImage rendered(QStringLiteral(PTABLE_ICON_DIR "/%1/").arg(size.width()) + IconFileName);
        ASSERT_FALSE(rendered.isNull()) << size.width();
        // Both go through a pixmap, which keeps its pixels premultiplied.
        EXPECT_EQ(icon.pixmap(size).toImage(), QPixmap::fromImage(rendered).toImage()) << size.width();
    }
}

} // namespace
} // namespace ptable
