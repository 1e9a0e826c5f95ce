#include "platform/accessibility/AccessibilityWatch.h"

#include "platform/accessibility/Announcer.h"
#include "platform/accessibility/ElementGridWidget.h"
#include "platform/accessibility/TableAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>

#include <vector>

namespace ptable {

namespace {

class ActivationWatch : public QAccessible::ActivationObserver {
public:
    ActivationWatch() { QAccessible::installActivationObserver(this); }
    ~ActivationWatch() override { QAccessible::removeActivationObserver(this); }
    ActivationWatch(const ActivationWatch&) = delete;
    ActivationWatch& operator=(const ActivationWatch&) = delete;

    void Add(void (*action)()) {
        actions_.push_back(action);
        if (QAccessible::isActive())
            Schedule(action);
    }
    void accessibilityActiveChanged(bool active) override {
        if (active)
            for (void (*action)() : actions_)
                Schedule(action);
    }

private:
    static void Schedule(void (*action)()) { QTimer::singleShot(0, QCoreApplication::instance(), action); }

    std::vector<void (*)()> actions_;
};

void RetellFocus() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return;
    Announcer::TellFocus(focus);
    if (auto* grid = qobject_cast<ElementGridWidget*>(focus))
        Announcer::TellFocus(grid, TableAccessible::ChildIndexOf(grid->Layout(), grid->FocusedElement()));
}

} // namespace

void WhenAccessibilityComesOn(void (*action)()) {
    // Made after Qt's list of observers, which it joins, so that it leaves the list before the
    // list goes at exit.
    static ActivationWatch watch;
    watch.Add(action);
}

void RetellFocusWhenAccessibilityComesOn() {
    static const bool watching = [] {
        WhenAccessibilityComesOn(&RetellFocus);
        return true;
    }();
    (void)watching;
}

} // namespace ptable
