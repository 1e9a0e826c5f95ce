#pragma once

#include <QWidget>

class QAccessibleInterface;

namespace ptable {

// A text for a screen reader to speak at once, whatever has the focus: assistive technology sees a
// notification that appears with the text as its name. Nothing is shown on the screen.
class SpokenNotice : public QWidget {
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget* parent);

    void Say(const QString& text);
};

// The accessible interface of a SpokenNotice (a notification), nullptr for any other object: for
// the program's accessibility factory.
QAccessibleInterface* CreateSpokenNoticeAccessible(QObject* object);

} // namespace ptable
