#include "platform/SpokenNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ptable {

SpokenNotice::SpokenNotice(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    hide();
}

// Screen readers speak a notification when it is shown.
void SpokenNotice::Say(const QString& text) {
    setAccessibleName(text);
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QAccessibleInterface* CreateSpokenNoticeAccessible(QObject* object) {
    if (auto* notice = qobject_cast<SpokenNotice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

} // namespace ptable
