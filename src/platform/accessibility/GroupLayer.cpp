#include "platform/accessibility/GroupLayer.h"

#include <QAccessibleWidget>
#include <QGroupBox>

namespace ptable {

namespace {

class GroupLayer : public QWidget {
public:
    explicit GroupLayer(QGroupBox* box)
        : QWidget(box) {
        setGeometry(box->rect());
    }
};

} // namespace

QWidget* MakeGroupLayer(QGroupBox* box) {
    return new GroupLayer(box); // the box owns it
}

QAccessibleInterface* CreateGroupLayerAccessible(QObject* object) {
    auto* layer = dynamic_cast<GroupLayer*>(object);
    // Qt's accessibility cache owns what a factory gives. Qt's own interface for a widget inside a
    // titled group box names the box as its label, which Orca says as the group's name.
    return layer == nullptr ? nullptr : new QAccessibleWidget(layer, QAccessible::Grouping);
}

} // namespace ptable
