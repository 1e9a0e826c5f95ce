#include "app/ProgramIcon.h"

#include "app/AppIdentity.h"

#include <QDirIterator>
#include <QWidget>

namespace ptable {

QIcon ProgramIcon() {
    // The build compiles one picture per size into :/icons/SIZE/ID.png.
    QIcon compiledIn;
    const QString fileName = QString::fromLatin1(ApplicationId) + QStringLiteral(".png");
    QDirIterator sizes(QStringLiteral(":/icons"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (sizes.hasNext())
        compiledIn.addFile(QDir(sizes.next()).filePath(fileName));
    return compiledIn;
}

void UseThemeIcon(QWidget& window) {
    const QString name = QString::fromLatin1(ApplicationId);
    if (QIcon::hasThemeIcon(name))
        window.setWindowIcon(QIcon::fromTheme(name));
}

} // namespace ptable
