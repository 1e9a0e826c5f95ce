#include "app/AppIdentity.h"
#include "app/ProgramIcon.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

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

// The theme's icon, where one is installed, replaces the compiled-in one once the window has painted.
TEST(ProgramIcon, ThemeIconTakesOverAfterTheFirstFrame) {
    QTemporaryDir themes;
    ASSERT_TRUE(themes.isValid());
    const QDir hicolor(themes.filePath(QStringLiteral("hicolor")));
    ASSERT_TRUE(hicolor.mkpath(QStringLiteral("128x128/apps")));
    QFile index(hicolor.filePath(QStringLiteral("index.theme")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=128x128/apps\n\n"
                "[128x128/apps]\nSize=128\nType=Fixed\n");
    index.close();
    ASSERT_TRUE(QFile::copy(QStringLiteral(PTABLE_ICON_DIR "/128/") + IconFileName,
                            hicolor.filePath(QStringLiteral("128x128/apps/")) + IconFileName));
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));

    QWidget window;
    window.setWindowIcon(ProgramIcon());
    UseThemeIconAfterFirstFrame(window);
    EXPECT_FALSE(window.windowIcon().availableSizes().contains(QSize(128, 128)));
    window.show();
    for (int i = 0; i < 20 && !window.windowIcon().availableSizes().contains(QSize(128, 128)); ++i)
        QApplication::processEvents();
    EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(128, 128)));

    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(themeName);
}

} // namespace
} // namespace ptable
