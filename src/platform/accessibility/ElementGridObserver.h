#pragma once

namespace ptable {

class ElementGridWidget;

// Tells assistive technology what `view`'s signals say: the element that takes the focus, the
// selection and, once the state has rested, the descriptions the new state changed
// (TableAccessible::Changed). The selection and the state are told only while the view is shown: a
// hidden view is read afresh as it opens. The view owns the connections.
void ObserveElementGrid(ElementGridWidget* view);

} // namespace ptable
