#include "app/ProgramIcon.h"

#include "app/EmbeddedIcon.h"

#include <QImage>
#include <QPixmap>

namespace ptable {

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

} // namespace ptable
