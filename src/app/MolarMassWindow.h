#pragma once

// The molar mass tool: a window of its own beside the table. The student types a formula; every
// change runs the core's calculation (formula/MolarMass.h) and shows its result as a table, or the
// message that says where the formula is wrong. A screen reader hears the result or the message
// once the typing pauses.

#include "formula/MolarMass.h"

#include <QTimer>
#include <QWidget>

#include <optional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTableWidget;

namespace ptable {

class Announcer;
class WindowSave;

class MolarMassWindow : public QWidget {
    Q_OBJECT

public:
    // A top-level window that `owner` keeps and closes with itself.
    explicit MolarMassWindow(QWidget* owner);

    QLineEdit* FormulaEdit() const { return formulaEdit_; }
    QTableWidget* ResultTable() const { return resultTable_; }
    QLabel* ResultLine() const { return resultLine_; }
    void SetRounding(Rounding rounding);
    // The result of the formula typed, none while it cannot be read.
    const std::optional<MolarMass>& Result() const { return result_; }

    // Adds an element's symbol at the end of the formula: the table's selection while the tool is open.
    void AppendSymbol(int element);
    // The result as lines "label: value"; empty while there is none.
    QString ResultText() const;
    void CopyResult();
    // Prints the result's table on one page; false when there is none or the printer fails.
    bool Print(QPrinter& printer) const;
    void PrintWithDialog();
    // Writes the result's table to the file, PNG, SVG or PDF by its extension, as the export tool's
    // mass --picture does, on a thread of its own (WindowSave), which tells its end; a failure is
    // told in a message box.
    void Save(const QString& path);
    void SaveWithDialog();
    WindowSave* Saving() const { return saving_; }
    QPushButton* SaveButton() const { return saveButton_; }

private:
    void Recalculate();
    void ShowResult(const MolarMass& result);
    void ShowError(const FormulaError& error);
    void SayOutcome();

    QLineEdit* formulaEdit_;
    QButtonGroup* roundingGroup_;
    QLabel* resultLine_;
    QTableWidget* resultTable_;
    QLabel* notes_;
    QPushButton* copyButton_;
    QPushButton* printButton_;
    QPushButton* saveButton_;
    WindowSave* saving_;
    Announcer* announcer_;
    QTimer sayTimer_; // what changed is said once the typing pauses
    std::optional<MolarMass> result_;
    QString outcome_; // the result's line or the error, as it is said
};

} // namespace ptable
