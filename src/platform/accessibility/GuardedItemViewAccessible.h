#pragma once

#include <QAccessibleInterface>

class QAbstractItemView;

namespace ptable {

// Qt's own interface of an item view (the window's lists) with one guard: every position asked of
// its table has a cell. Qt's gives none outside the view's rows and columns, and Qt 6.4's AT-SPI
// bridge uses the cell it is given without checking it: a position outside gets the cell that
// covers nothing (qt64/NoCellAccessible.h). An item with a check box is a check box
// (CheckItemAccessible.h); every other call is Qt's.
// For the factory of accessible interfaces: null for an object that is no item view.
QAccessibleInterface* CreateGuardedItemViewAccessible(QObject* object);

} // namespace ptable
