#pragma once

// The window's commands for the classroom: print, save the table or the handout, copy, switch to the
// contrast palette (a check mark; the window acts on its toggle), the interface's language in the
// submenu "Язык" (a check mark on the language shown; the window acts on the choice), the reference
// tools of the submenu "Справочник" (the molar mass, the short form of the table), and close.
// Each is an action with its shortcut; the command button's menu shows them all, the table's and
// the sheet's context menus the ones that concern them. A new command is one more row of the
// table in CommandTable.h, one enumerator there and, if it runs a function of its own, a case of
// RunOf in WindowCommands.cpp.

#include "app/CommandTable.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPrinter;
class QWidget;

namespace ptable {

class MolarMassWindow;
class SeriesWindow;
class SolubilityWindow;
class TabbedListBox;
class TableView;
class WindowSave;

class WindowCommands : public QObject {
    Q_OBJECT

public:
    // The actions go onto `window` (their shortcuts work anywhere in it) and into the context
    // menus of `table` and `sheet`; copy's Ctrl+C works where the table or the sheet has the focus.
    WindowCommands(QWidget* window, TableView* table, QLabel* heading, TabbedListBox* sheet);

    // The short form's window takes print, save and copy too: there they act on its table, in
    // its form, and its table's context menu holds them.
    void AddTableWindow(TableView* table);

    QMenu* Menu() const { return menu_; }
    // The context menus of the table and the sheet, in that order.
    const std::vector<QMenu*>& ContextMenus() const { return contextMenus_; }
    QAction* Action(Command command) const;
    // The sheet's own copy: its heading and all its lines as text.
    QAction* SheetCopyAction() const { return sheetCopy_; }

    // The work behind the commands, once their dialogs have been answered. A failure is told to
    // the user in a message box.
    // A save paints what the table shows as it is asked for and writes it on a thread of its own,
    // so that a slow file never holds the window up (WindowSave); its end is told by Saving().
    void SaveTable(const QString& path);
    void SaveHandout(const QString& path);
    WindowSave* Saving() const { return saving_; }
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
    // Opens the molar mass tool, or brings it to the front; while it is shown, the element the table
    // selects adds its symbol to the formula.
    void ShowMolarMass();
    // The tool's window, none before it was first opened.
    MolarMassWindow* MolarMassTool() const { return molarMass_; }

    // Asks before a save replaces the file at `path`: true when it does not exist or the user agrees.
    bool MayReplace(const QString& path);
    // The reference set's windows beside the table, made when first asked for and shown again
    // afterwards; they follow the table's palette, and the solubility table its selection.
    void ShowSolubilityTable();
    void ShowActivitySeries();
    void ShowElectronegativitySeries();
    SolubilityWindow* SolubilityTableWindow() const { return solubility_; }
    SeriesWindow* SeriesWindowOf(bool activity) const { return activity ? activity_ : electronegativity_; }

private:
    enum class SavedThing : std::uint8_t { Table, Handout };
    // The beginning of the message of a failed save.
    static QString SaveFailed(SavedThing thing, const QString& path);
    void EnableSaving(bool enabled);
    void ReportFailure(const QString& message);
    // The table the commands act on: the short form's while its window is the active one.
    TableView* ActiveTable() const;
    void GiveContextMenu(QWidget* widget);
    static void StartAtFirstItem(QMenu* menu);

    QWidget* window_;
    TableView* table_;
    TableView* otherTable_ = nullptr;
    QLabel* heading_;
    TabbedListBox* sheet_;
    QMenu* menu_;
    std::vector<QAction*> actions_; // in the order of Command
    QAction* sheetCopy_;
    std::vector<QMenu*> contextMenus_;
    // The answer to "print the element too" in the print dialog, kept for the next print.
    bool printElement_ = true;
    MolarMassWindow* molarMass_ = nullptr;
    SolubilityWindow* solubility_ = nullptr;
    SeriesWindow* activity_ = nullptr;
    SeriesWindow* electronegativity_ = nullptr;
    WindowSave* saving_;
};

} // namespace ptable
