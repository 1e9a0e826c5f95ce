#pragma once

#include <QAccessibleWidget>
#include <QString>

#include <QPushButton>

namespace ptable {

// A push button that opens a menu, seen by assistive technology through MenuButtonAccessible.
class MenuButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;
};

// What a screen reader sees of a push button that opens a menu: Qt's own view of it (a menu
// button with its popup), except that its action returns at once and the menu opens after. Qt's
// action runs the menu's loop until the menu closes, so a screen reader that pressed it would wait
// for as long, or for ever.
class MenuButtonAccessible : public QAccessibleWidget {
public:
    explicit MenuButtonAccessible(MenuButton* button);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    MenuButton* Button() const;
};

} // namespace ptable
