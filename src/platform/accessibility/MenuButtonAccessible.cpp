#include "platform/accessibility/MenuButtonAccessible.h"

#include <QTimer>

namespace ptable {

MenuButtonAccessible::MenuButtonAccessible(MenuButton* button)
    : QAccessibleWidget(button, QAccessible::ButtonMenu) {}

MenuButton* MenuButtonAccessible::Button() const {
    return static_cast<MenuButton*>(widget());
}

QString MenuButtonAccessible::text(QAccessible::Text type) const {
    QString text = QAccessibleWidget::text(type);
    if (type == QAccessible::Name && text.isEmpty())
        // The caption as shown, without a mnemonic's mark.
        text = Button()->text().remove(QLatin1Char('&'));
    return text;
}

QAccessible::State MenuButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.hasPopup = true;
    state.pressed = Button()->isDown();
    return state;
}

QStringList MenuButtonAccessible::actionNames() const {
    QStringList names;
    if (widget()->isEnabled())
        names << showMenuAction();
    return names + QAccessibleWidget::actionNames();
}

void MenuButtonAccessible::doAction(const QString& actionName) {
    if (actionName != showMenuAction() && actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (widget()->isEnabled())
        // After the call has returned: the menu's own loop runs from the event loop.
        QTimer::singleShot(0, Button(), &QPushButton::showMenu);
}

} // namespace ptable
