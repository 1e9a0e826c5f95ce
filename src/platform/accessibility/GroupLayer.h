#pragma once

#include <QWidget>

class QGroupBox;

namespace ptable {

// A clear widget laid over the whole of a titled group box, to hold its radio buttons. Right
// inside the box each button names the box as its label, and Orca says the title on every step
// between them; inside the layer none does, and the layer, labelled by the box, is read as a group
// (its row in AccessibleFactory.cpp) that Orca names once, as the focus enters it. It draws
// nothing.
class GroupLayer : public QWidget {
    Q_OBJECT

public:
    explicit GroupLayer(QGroupBox* box);
};

// A layer over `box`, which owns it.
QWidget* MakeGroupLayer(QGroupBox* box);

} // namespace ptable
