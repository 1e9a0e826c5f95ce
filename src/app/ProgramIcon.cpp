#include "app/ProgramIcon.h"

#include "app/AppIdentity.h"
#include "app/EmbeddedIcon.h"

#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace ptable {

namespace {

// Watches the window for its first paint and looks the theme's icon up when the event loop next
// turns, after the frame has been flushed to the screen.
class ThemeIconAfterFirstFrame : public QObject {
public:
    explicit ThemeIconAfterFirstFrame(QWidget& window)
        : QObject(&window)
        , window_(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            window_.removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                const QString name = QString::fromLatin1(ApplicationId);
                if (QIcon::hasThemeIcon(name))
                    window_.setWindowIcon(QIcon::fromTheme(name));
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

QIcon ProgramIcon() {
    QIcon compiledIn;
    for (std::size_t i = 0; i < embedded::ProgramIconPictureCount; ++i) {
        const embedded::IconPicture& picture = embedded::ProgramIconPictures[i];
        // The image borrows the program's own bytes; the pixmap takes a copy.
        compiledIn.addPixmap(
            QPixmap::fromImage(QImage(picture.rgba, picture.size, picture.size, QImage::Format_RGBA8888)));
    }
    return compiledIn;
}

void UseThemeIconAfterFirstFrame(QWidget& window) {
    new ThemeIconAfterFirstFrame(window); // owned by the window, gone once it has acted
}

} // namespace ptable
