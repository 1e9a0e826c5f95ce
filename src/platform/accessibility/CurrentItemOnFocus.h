#pragma once

class QListWidget;

namespace ptable {

// As `list` takes the focus, its current item (the first where it has none) is told to assistive
// technology as the focused one: Qt tells only of the list, and a screen reader then says nothing
// of the item the first arrow key leaves, so that the first line is never heard.
void TellCurrentItemOnFocus(QListWidget* list);

} // namespace ptable
