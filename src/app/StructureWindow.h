#pragma once

// The structure of the selected element's atom, in a window of its own beside the main window,
// whose fixed layout has no room for it: the scheme of its levels, its electron formulas and its
// orbital boxes as a picture, and the same as lines a screen reader reads, the superscripts as
// numbers. It follows the table's selection while it is open.

#include <QWidget>

class QCheckBox;
class QLabel;
class QScrollArea;

namespace ptable {

class ChartView;
class TabbedListBox;

class StructureWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own, which `owner` closes with itself.
    explicit StructureWindow(QWidget* owner);

    // Shows element n (1..118), or asks for a selection when there is none (0).
    void ShowElement(int n);
    int Element() const { return element_; }

    QLabel* Heading() const { return heading_; }
    TabbedListBox* Lines() const { return lines_; }
    ChartView* Picture() const { return picture_; }
    QCheckBox* AllLevels() const { return allLevels_; } // the boxes of every level, not the outer ones

private:
    void Redraw();

    int element_ = 0;
    QLabel* heading_;
    TabbedListBox* lines_;
    QCheckBox* allLevels_;
    QScrollArea* scroll_;
    ChartView* picture_;
};

} // namespace ptable
