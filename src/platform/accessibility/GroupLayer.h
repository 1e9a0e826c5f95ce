#pragma once

class QAccessibleInterface;
class QGroupBox;
class QObject;
class QWidget;

namespace ptable {

// A clear widget laid over the whole of a titled group box, to hold its radio buttons. Right
// inside the box each button names the box as its label, and Orca says the title on every step
// between them; inside the layer none does, and the layer, labelled by the box, is read as a group
// that Orca names once, as the focus enters it. It draws nothing.
QWidget* MakeGroupLayer(QGroupBox* box);

// The layer's accessible interface, a grouping; null for any other object. For the accessibility
// factory.
QAccessibleInterface* CreateGroupLayerAccessible(QObject* object);

} // namespace ptable
