#pragma once

#include <QWidget>

class QVariant;

namespace ptable {

// Everything the program tells assistive technology of itself goes through here, and only while
// accessibility is on. An announcer is a text for a screen reader to speak at once, whatever has the
// focus: a notification that appears with the text as its name. Nothing is shown on the screen. The
// rest are Qt's events for `object` or, where `child` is given, for its child of that index.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void Say(const QString& text);

    static void TellFocus(QObject* object, int child = -1);
    // The new value of a spin box.
    static void TellValue(QObject* object, const QVariant& value);
    // A check box's tick changed: a screen reader says "checked" or "not checked".
    static void TellTicked(QObject* object, int child);
    // `child` was selected; `previous`, when not -1, is the child that lost the selection.
    static void TellSelected(QObject* object, int child, int previous);
    static void TellDescriptionChanged(QObject* object, int child);
    static void TellNameChanged(QObject* object, int child);
};

} // namespace ptable
