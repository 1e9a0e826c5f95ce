#pragma once

#include "properties/DisplayState.h"
#include "view/TableLayout.h"

#include <QWidget>

namespace ptable {

// A widget that shows the elements in a table's grid (view/SpokenTable.h) and owns which element
// is selected and which holds the focus among them. It changes both itself and says so through its
// signals; the table's accessible interface (TableAccessible.h) reads it, and its observer
// (ElementGridObserver.h) tells assistive technology of what the signals say.
class ElementGridWidget : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The table's form, which gives the grid.
    virtual TableLayout Layout() const = 0;
    virtual const DisplayState& State() const = 0;
    // The selected element, 0 before the first selection.
    virtual int SelectedElement() const = 0;
    // The element that holds the focus among the elements, 1..118.
    virtual int FocusedElement() const = 0;

signals:
    // A mouse button went down over element n (1..118), or Enter or Space was pressed on it.
    void ElementPressed(int n);
    // Element n has the keyboard focus: the widget took the focus, or the focus moved to n while
    // the widget had it.
    void ElementFocused(int n);
    // Element n was selected, again where it is `previous`, the one selected before (0 for none).
    void ElementSelected(int n, int previous);
    // The state shown changed.
    void StateChanged();
};

} // namespace ptable
