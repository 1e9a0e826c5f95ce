#pragma once

// The window's commands for the classroom: print, save the table or the handout, copy, switch to the
// contrast palette (a check mark; the window acts on its toggle), and close.
// Each is an action with its shortcut; the command button's menu shows them all, the table's and
// the sheet's context menus the ones that concern them. A new command is one more row of the
// table in WindowCommands.cpp and one enumerator here.

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPrinter;
class QWidget;

namespace ptable {

class TabbedListBox;
class TableView;

enum class Command : std::uint8_t {
    Print,
    PrintPreview,
    SaveTable,
    SaveHandout,
    Copy,
    ContrastPalette,
    AtomStructure,
    Close
};

class WindowCommands : public QObject {
    Q_OBJECT

public:
    // The actions go onto `window` (their shortcuts work anywhere in it) and into the context
    // menus of `table` and `sheet`; copy's Ctrl+C works where the table or the sheet has the focus.
    WindowCommands(QWidget* window, TableView* table, QLabel* heading, TabbedListBox* sheet);

    QMenu* Menu() const { return menu_; }
    QAction* Action(Command command) const;
    // The sheet's own copy: its heading and all its lines as text.
    QAction* SheetCopyAction() const { return sheetCopy_; }

    // The work behind the commands, once their dialogs have been answered. A failure is told to
    // the user in a message box.
    bool SaveTable(const QString& path);
    bool SaveHandout(const QString& path);
    // Prints the table and, when `withElement` and an element is selected, its sheet and chart on
    // a second page and the structure of its atom on a third.
    bool Print(QPrinter& printer, bool withElement);
    // The table's picture and, when an element is selected, the sheet's text.
    void CopyTable();
    void CopySheet();

    // The selected element's heading, sheet and the structure of its atom as lines "label: value",
    // look-alike Latin letters written in Cyrillic; empty before the first selection.
    QString SheetText() const;

    // The commands as the user gives them: each asks in its dialog first.
    void PrintWithDialog();
    void PreviewPrint();
    void SaveTableWithDialog();
    void SaveHandoutWithDialog();

private:
    void ReportFailure(const QString& message);

    QWidget* window_;
    TableView* table_;
    QLabel* heading_;
    TabbedListBox* sheet_;
    QMenu* menu_;
    std::vector<QAction*> actions_; // in the order of Command
    QAction* sheetCopy_;
    // The answer to "print the element too" in the print dialog, kept for the next print.
    bool printElement_ = true;
};

} // namespace ptable
