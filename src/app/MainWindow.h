#pragma once

// The program's one window. Input flows one way: a control's event runs a handler, the handler
// reads the control and calls the core's rule (properties/DisplayRules.h) that gives the next
// display state, then repaints the table at once; the table view paints from the display state
// only. A press on an element goes to SelectElement.

#include "properties/DisplayState.h"

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace ptable {

class ChartView;
class SpinEdit;
class SpokenNotice;
class TabbedListBox;
class TableView;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    const DisplayState& State() const { return state_; }

    // The controls: tests drive the window through them exactly as a user would.
    QListWidget* FilterList() const { return filterList_; }
    QGroupBox* PropertySelector() const { return propertySelector_; }
    QAbstractButton* PropertyButton(int index) const; // the selector's item for property `index`
    SpinEdit* YearEdit() const { return yearEdit_; }
    SpinEdit* TemperatureEdit() const { return temperatureEdit_; }
    QLabel* TemperatureCaption() const { return temperatureCaption_; } // "температура"
    QLabel* DegreeSign() const { return degreeSign_; }                 // "°C"
    TableView* Table() const { return table_; }
    QLabel* Heading() const { return heading_; }
    TabbedListBox* Sheet() const { return sheet_; }
    ChartView* Chart() const { return chart_; }

public slots:
    // Resets the display for the property checked in the selector and repaints: when the window is
    // shown and whenever another property is chosen.
    void ResetDisplay();
    // Takes the year and temperature edits' values and repaints.
    void ApplySpinEdits();
    // Copies every tick of the check list into the display state and repaints.
    void ApplyCheckList();
    // A mouse button went down over element n: the detail area shows that element.
    void SelectElement(int n);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLeftColumn();
    void BuildRightColumn();
    void NotifyTick(QListWidgetItem* item);
    void ShowTicksOfState();
    void UpdateTemperatureControls();
    void RepaintTable();

    DisplayState state_;

    QListWidget* filterList_ = nullptr;
    QGroupBox* propertySelector_ = nullptr;
    QButtonGroup* propertyGroup_ = nullptr;
    SpinEdit* yearEdit_ = nullptr;
    SpinEdit* temperatureEdit_ = nullptr;
    QLabel* temperatureCaption_ = nullptr;
    QLabel* degreeSign_ = nullptr;
    TableView* table_ = nullptr;
    QLabel* heading_ = nullptr;
    TabbedListBox* sheet_ = nullptr;
    ChartView* chart_ = nullptr;
    SpokenNotice* notice_ = nullptr; // what a screen reader says at once
};

} // namespace ptable
