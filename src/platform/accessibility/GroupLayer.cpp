#include "platform/accessibility/GroupLayer.h"

#include <QGroupBox>

namespace ptable {

GroupLayer::GroupLayer(QGroupBox* box)
    : QWidget(box) {
    setGeometry(box->rect());
}

QWidget* MakeGroupLayer(QGroupBox* box) {
    return new GroupLayer(box);
}

} // namespace ptable
