#include "platform/accessibility/ElementGridObserver.h"

#include "platform/accessibility/Announcer.h"
#include "platform/accessibility/ElementGridWidget.h"
#include "platform/accessibility/TableAccessible.h"

#include <QAccessible>

namespace ptable {

void ObserveElementGrid(ElementGridWidget* view) {
    const auto childOf = [view](int n) { return TableAccessible::ChildIndexOf(view->Layout(), n); };
    QObject::connect(view, &ElementGridWidget::ElementFocused, view,
                     [view, childOf](int n) { Announcer::TellFocus(view, childOf(n)); });
    QObject::connect(view, &ElementGridWidget::ElementSelected, view, [view, childOf](int n, int previous) {
        if (view->isVisible())
            Announcer::TellSelected(view, childOf(n),
                                    previous != 0 && previous != n ? childOf(previous) : -1);
    });
    QObject::connect(view, &ElementGridWidget::StateChanged, view, [view] {
        if (!view->isVisible())
            return;
        if (auto* table = dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(view)))
            table->Changed();
    });
}

} // namespace ptable
