#include "platform/accessibility/Announcer.h"

#include <QAccessible>

namespace ptable {

namespace {

void Post(QAccessibleEvent&& event, int child) {
    if (!QAccessible::isActive())
        return;
    if (child >= 0)
        event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

QAccessible::State Checked() {
    QAccessible::State state;
    state.checked = true;
    return state;
}

QAccessible::State Selected() {
    QAccessible::State state;
    state.selected = true;
    return state;
}

} // namespace

Announcer::Announcer(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    hide();
}

// Screen readers speak a notification when it is shown.
void Announcer::Say(const QString& text) {
    setAccessibleName(text);
    Post(QAccessibleEvent(this, QAccessible::ObjectShow), -1);
}

void Announcer::TellFocus(QObject* object, int child) {
    Post(QAccessibleEvent(object, QAccessible::Focus), child);
}

void Announcer::TellValue(QObject* object, const QVariant& value) {
    Post(QAccessibleValueChangeEvent(object, value), -1);
}

void Announcer::TellTicked(QObject* object, int child) {
    Post(QAccessibleStateChangeEvent(object, Checked()), child);
}

void Announcer::TellSelected(QObject* object, int child, int previous) {
    if (previous >= 0)
        Post(QAccessibleStateChangeEvent(object, Selected()), previous);
    Post(QAccessibleStateChangeEvent(object, Selected()), child);
    Post(QAccessibleEvent(object, QAccessible::Selection), child);
}

void Announcer::TellDescriptionChanged(QObject* object, int child) {
    Post(QAccessibleEvent(object, QAccessible::DescriptionChanged), child);
}

void Announcer::TellNameChanged(QObject* object, int child) {
    Post(QAccessibleEvent(object, QAccessible::NameChanged), child);
}

} // namespace ptable
