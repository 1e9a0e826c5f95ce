#include "app/WindowFit.h"

#include <algorithm>

namespace ptable {

WindowPlace FitWindow(QRect available, QMargins frame, QSize fullSize, int shortestHeight) {
    const int room = available.height() - frame.top() - frame.bottom();
    const QSize client(fullSize.width(), std::max(std::min(room, fullSize.height()), shortestHeight));
    QRect framed(QPoint(), client.grownBy(frame));
    framed.moveCenter(available.center());
    return {QPoint(std::max(framed.left(), available.left()), std::max(framed.top(), available.top())),
            client};
}

} // namespace ptable
