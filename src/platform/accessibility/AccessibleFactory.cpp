#include "platform/accessibility/AccessibleFactory.h"

#include "platform/SpinEdit.h"
#include "platform/accessibility/Announcer.h"
#include "platform/accessibility/ElementGridWidget.h"
#include "platform/accessibility/GroupLayer.h"
#include "platform/accessibility/GuardedItemViewAccessible.h"
#include "platform/accessibility/MenuButtonAccessible.h"
#include "platform/accessibility/SpinEditAccessible.h"
#include "platform/accessibility/SpinEditFieldAccessible.h"
#include "platform/accessibility/TableAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include <array>

namespace ptable {

namespace {

// The interface of an object of `className` or of a class derived from it; `make` may give null,
// and the object then goes on to the later rows and to Qt's own interfaces.
struct AccessibleRow {
    const char* className;
    QAccessibleInterface* (*make)(QObject* object);
};

template <typename Interface, typename Widget> QAccessibleInterface* Make(QObject* object) {
    return new Interface(static_cast<Widget*>(object));
}

// Qt's own interface of a widget, but with the role that says what the widget is.
template <QAccessible::Role role> QAccessibleInterface* WithRole(QObject* object) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), role);
}

QAccessibleInterface* MakeSpinEditField(QObject* object) {
    auto* field = static_cast<QLineEdit*>(object);
    return qobject_cast<SpinEdit*>(field->parent()) != nullptr ? new SpinEditFieldAccessible(field) : nullptr;
}

// Qt's accessibility cache owns what a row makes.
const std::array<AccessibleRow, 8>& AccessibleRows() {
    static const std::array<AccessibleRow, 8> rows{{
        {ElementGridWidget::staticMetaObject.className(), &Make<TableAccessible, ElementGridWidget>},
        // app/ChartView.h: the isotope chart's picture.
        {"ptable::ChartView", &WithRole<QAccessible::Chart>},
        {QAbstractItemView::staticMetaObject.className(), &CreateGuardedItemViewAccessible},
        {Announcer::staticMetaObject.className(), &WithRole<QAccessible::Notification>},
        {MenuButton::staticMetaObject.className(), &Make<MenuButtonAccessible, MenuButton>},
        // Qt's own interface for a widget inside a titled group box names the box as its label,
        // which Orca says as the group's name.
        {GroupLayer::staticMetaObject.className(), &WithRole<QAccessible::Grouping>},
        {SpinEdit::staticMetaObject.className(), &Make<SpinEditAccessible, SpinEdit>},
        {QLineEdit::staticMetaObject.className(), &MakeSpinEditField},
    }};
    return rows;
}

QAccessibleInterface* CreateAccessible(const QString&, QObject* object) {
    for (const AccessibleRow& row : AccessibleRows())
        if (object->inherits(row.className))
            if (QAccessibleInterface* made = row.make(object))
                return made;
    return nullptr;
}

} // namespace

void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(&CreateAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace ptable
