#pragma once

// The program's one window. Input flows one way: a control's event runs a handler, the handler
// reads the control and calls the core's rule (properties/DisplayRules.h) that gives the next
// display state, hands it to the table view and repaints the table at once; the view paints from
// that state only. A press on an element goes to SelectElement.

#include "app/CommandTable.h"
#include "properties/DisplayState.h"
#include "text/Language.h"

#include <QMargins>
#include <QWidget>

#include <optional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QScreen;

namespace ptable {

class ChartView;
class RememberedChoices;
class ShortTableWindow;
class SpinEdit;
class Announcer;
class StructureWindow;
class TabbedListBox;
class TableView;
class WindowCommands;

// What the window shows and which of its tool windows are open: a window made anew in another
// language starts from it.
struct WindowSnapshot {
    DisplayState state;
    int selectedElement = 0;
    std::vector<Command> openTools; // the commands that opened the tool windows shown
    QString formula;                // the molar mass tool's
    int focus = -1;                 // the focused control's place in the tab order, -1 for none
};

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
    // The button whose menu holds the commands: print, save, copy, close.
    QPushButton* CommandButton() const { return commandButton_; }
    WindowCommands* Commands() const { return commands_; }
    // The short form's window, which Ctrl+T shows and hides; it follows this window's state and
    // selection.
    ShortTableWindow* ShortTable() const { return shortTable_; }
    // The window of the selected atom's structure; none until it is first opened.
    StructureWindow* Structure() const { return structure_; }

    // Starts from the choices the user made in an earlier run and keeps the ones made from now on
    // in `choices`, which outlives the window; its command forgets them. Without it nothing is kept.
    void KeepChoicesIn(RememberedChoices& choices);

    // True while a save of this window's or of one of its tools' writes: the window must outlive it.
    bool Saving() const;
    // What the window shows now, and that state shown again in a window that has been shown.
    WindowSnapshot Snapshot() const;
    void Restore(const WindowSnapshot& snapshot);
    // Stands where the window it replaces stood (the frame's top-left corner), wherever its frame is
    // fitted again, unless the screen needs the window's content scrolled.
    void KeepPlace(QPoint frameTopLeft);

signals:
    // The user chose the interface's language in the menu; the window is made anew in it.
    void LanguageChosen(Language language);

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
    // The contrast palette's command was ticked or unticked: the table, and the selected element's
    // chart, are drawn again in the palette.
    void UseContrastPalette(bool contrast);
    // Opens the structure of the selected element's atom in its own window, or brings it to the front.
    void ShowStructure();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void BuildLeftColumn();
    void BuildRightColumn();
    void NotifyTick(QListWidgetItem* item);
    void SayValue(const SpinEdit* edit);
    void ShowTicksOfState();
    void UpdateTemperatureControls();
    void RepaintTable();
    // Once the table has shown its first picture, it is painted off-screen in each other property
    // while the window is idle, so that even the first choice of a property finds its cells and
    // texts ready at the screen's density.
    void PaintPropertiesAheadWhenIdle();
    // Places the window centred on the screen, as high as the screen's free area lets it be.
    void FitToScreen(const QScreen* screen);
    // Puts the window's content into a scroll area that fills it, for a screen smaller than the
    // window's least size.
    void ScrollContent();
    void OrderTabs();
    // The controls in the order Tab goes round them.
    std::vector<QWidget*> TabOrder() const;
    // The widgets whose height follows the window's reach down to the bottom of what holds them.
    void ReachBottom();
    void FitToFrame();
    QMargins FrameMargins() const;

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
    QPushButton* commandButton_ = nullptr;
    WindowCommands* commands_ = nullptr;
    ShortTableWindow* shortTable_ = nullptr;
    // The widgets whose height follows the window's, each reaching down to its bottom edge.
    std::vector<QWidget*> reachingBottom_;
    // The window manager's frame that the window's place was last fitted with.
    QMargins fittedFrame_;
    Announcer* announcer_ = nullptr;  // what a screen reader says at once
    QScrollArea* scrolled_ = nullptr; // on a screen smaller than the least size, what scrolls the content
    std::optional<QPoint> keptPlace_; // the place of the window this one replaces
    StructureWindow* structure_ = nullptr;
};

} // namespace ptable
