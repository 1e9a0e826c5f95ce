#pragma once

// The program's one window. Input flows one way: a control's event runs a handler, the handler
// copies the controls' values into the display state and repaints the table at once; the table
// view paints from the display state only. A press on an element goes to SelectElement.

#include "properties/DisplayState.h"

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;

namespace ptable {

class ChartView;
class SpinEdit;
class TabbedListBox;
class TableView;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    const DisplayState& State() const { return state_; }

    // The controls, named as in the window's layout: tests and the export tool drive the window
    // through them exactly as a user would.
    QListWidget* CL1() const { return checkList_; }
    QGroupBox* Radiogroup1() const { return propertyFrame_; }
    QAbstractButton* PropertyButton(int index) const; // item `index` of Radiogroup1, 0..19
    SpinEdit* Spin1() const { return yearEdit_; }
    SpinEdit* Spin2() const { return temperatureEdit_; }
    QLabel* Label4() const { return temperatureCaption_; } // "температура"
    QLabel* Label3() const { return degreeSign_; }         // "°C"
    TableView* PB1() const { return table_; }
    QLabel* P12() const { return heading_; }
    TabbedListBox* LB2() const { return sheet_; }
    ChartView* PB2() const { return chart_; }

public slots:
    // Resets the display state from the controls and repaints: when the window is shown and
    // whenever another property is chosen.
    void FormShow();
    // A spin edit changed: takes over the property and the spin values and repaints.
    void Spin1Change();
    // The check list was clicked: copies all ten ticks into the flags and repaints.
    void CL1C();
    // A mouse button went down over element n: the detail area shows that element.
    void SelectElement(int n);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLeftColumn();
    void BuildRightColumn();
    void SetTemperatureControlsVisible();
    void RepaintTable();

    DisplayState state_;

    QListWidget* checkList_ = nullptr;
    QGroupBox* propertyFrame_ = nullptr;
    QButtonGroup* propertyGroup_ = nullptr;
    SpinEdit* yearEdit_ = nullptr;
    SpinEdit* temperatureEdit_ = nullptr;
    QLabel* temperatureCaption_ = nullptr;
    QLabel* degreeSign_ = nullptr;
    TableView* table_ = nullptr;
    QLabel* heading_ = nullptr;
    TabbedListBox* sheet_ = nullptr;
    ChartView* chart_ = nullptr;
};

} // namespace ptable
