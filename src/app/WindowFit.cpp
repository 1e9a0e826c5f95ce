#include "app/WindowFit.h"

#include <algorithm>

namespace ptable {

WindowPlace FitWindow(QRect available, QMargins frame, QSize fullSize, int shortestHeight,
                      int scrollBarExtent) {
    const QSize room = available.size().shrunkBy(frame);
    const bool scrolls = room.width() < fullSize.width() || room.height() < shortestHeight;
    const QSize client = scrolls ? room.boundedTo(fullSize.grownBy({0, 0, scrollBarExtent, scrollBarExtent}))
                                 : QSize(fullSize.width(), std::min(room.height(), fullSize.height()));
    QRect framed(QPoint(), client.grownBy(frame));
    framed.moveCenter(available.center());
    return {QPoint(std::max(framed.left(), available.left()), std::max(framed.top(), available.top())),
            client, scrolls};
}

} // namespace ptable
