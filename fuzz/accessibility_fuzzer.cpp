// The window's accessible interfaces as a client drives them: a sequence of calls on the table, its
// cells, the lists, and the spin edits' values and text fields, with arbitrary arguments. Input:
// records of nine bytes, an operation and two little-endian 32-bit arguments a and b, on a fresh
// window; a short last record is dropped. Every answer must hold what Qt's AT-SPI bridge relies on: a cell
// with a table cell interface at every position, indexes and positions that agree, text items inside the
// text, spin values inside their range.
#include "FuzzCheck.h"

#include "app/MainWindow.h"
#include "app/TableView.h"
#include "platform/SpinEdit.h"
#include "platform/TabbedListBox.h"
#include "view/SpokenTable.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

using namespace ptable;
using fuzz::Require;

constexpr std::size_t RecordSize = 9;

std::int32_t IntAt(const std::uint8_t* bytes) {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < 4; ++k)
        value |= static_cast<std::uint32_t>(bytes[k]) << (8 * k);
    return static_cast<std::int32_t>(value);
}

std::optional<QApplication> application;
MainWindow* window = nullptr;

QAccessibleInterface* Of(QObject* object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    Require(found != nullptr, "every control has an accessible interface");
    return found;
}

SpinEdit* Edit(std::int32_t b) {
    return (b & 1) != 0 ? window->TemperatureEdit() : window->YearEdit();
}

// A cell where Qt's bridge asks for one: present, with its table cell interface.
QAccessibleTableCellInterface* CellOf(QAccessibleInterface* cell) {
    Require(cell != nullptr, "every position has a cell");
    QAccessibleTableCellInterface* face = cell->tableCellInterface();
    Require(face != nullptr, "every cell has a table cell interface");
    return face;
}

void CellAt(std::int32_t row, std::int32_t column) {
    QAccessibleInterface* table = Of(window->Table());
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
    QAccessibleTableCellInterface* face = CellOf(cell);
    const bool inside = row >= 0 && row < GridRowCount && column >= 0 && column < GridColumnCount;
    Require(table->indexOfChild(cell) == (inside ? row * GridColumnCount + column : -1),
            "a cell's index is its place in the grid, -1 outside");
    Require(!inside || (face->rowIndex() == row && face->columnIndex() == column), "a cell knows its place");
}

// As the bridge reads an index: (index / columns, index % columns).
void CellOfIndex(std::int32_t index) {
    QAccessibleInterface* table = Of(window->Table());
    const int columns = table->tableInterface()->columnCount();
    QAccessibleInterface* cell = table->tableInterface()->cellAt(index / columns, index % columns);
    CellOf(cell);
    if (index >= 0 && index < GridCellCount)
        Require(table->child(index) == cell, "the child of an index is the cell of its place");
}

void TextItem(std::int32_t offset, std::int32_t b) {
    QAccessibleTextInterface* text = Of(Edit(b)->findChild<QLineEdit*>())->textInterface();
    Require(text != nullptr, "a spin edit's field has a text interface");
    const auto type = static_cast<QAccessible::TextBoundaryType>(((b >> 1) & 0x7fff) % 6);
    int start = 0;
    int end = 0;
    QString item;
    switch ((b >> 16) % 3) {
    case 0:
        item = text->textBeforeOffset(offset, type, &start, &end);
        break;
    case 1:
        item = text->textAtOffset(offset, type, &start, &end);
        break;
    default:
        item = text->textAfterOffset(offset, type, &start, &end);
    }
    const int count = text->characterCount();
    if (start == -1) {
        Require(end == -1 && item.isEmpty(), "no item is an empty text at -1, -1");
        return;
    }
    Require(0 <= start && start < end && end <= count, "an item lies inside the text");
    Require(item == text->text(start, end), "an item is the text of its span");
}

void EditText(std::int32_t a, std::int32_t b) {
    QAccessibleInterface* field = Of(Edit(b)->findChild<QLineEdit*>());
    switch ((b >> 1) & 3) {
    case 0:
        field->editableTextInterface()->insertText(a, QString::number(b >> 3));
        break;
    case 1:
        field->editableTextInterface()->deleteText(a, b >> 3);
        break;
    case 2:
        field->textInterface()->setSelection(0, a, b >> 3);
        break;
    default:
        field->textInterface()->setCursorPosition(a);
    }
    const int cursor = field->textInterface()->cursorPosition();
    Require(0 <= cursor && cursor <= field->textInterface()->characterCount(), "the caret lies in the text");
}

void SetValue(std::int32_t a, std::int32_t b) {
    SpinEdit* edit = Edit(b);
    const int before = edit->Value();
    const double value =
        std::bit_cast<double>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) |
                              static_cast<std::uint64_t>(static_cast<std::uint32_t>(b)) << 32);
    Of(edit)->valueInterface()->setCurrentValue(value);
    if (std::isfinite(value))
        Require(edit->Minimum() <= edit->Value() && edit->Value() <= edit->Maximum(),
                "a finite value lands inside the range");
    else
        Require(edit->Value() == before, "a value that is no number changes nothing");
}

void ListCell(std::int32_t a, std::int32_t b) {
    QWidget* list = (b & 1) != 0 ? static_cast<QWidget*>(window->Sheet()) : window->FilterList();
    CellOf(Of(list)->tableInterface()->cellAt(a, b >> 1));
}

void Press(std::int32_t a) {
    QAccessibleInterface* cell =
        Of(window->Table())->child(static_cast<int>(static_cast<std::uint32_t>(a) % GridCellCount));
    if (QAccessibleActionInterface* action = cell->actionInterface()) {
        action->doAction(QAccessibleActionInterface::pressAction());
        Require(cell->state().selected, "a pressed element is the selected one");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int qtArgc = 1;
    application.emplace(qtArgc, *argv);
    (void)argc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A window of its own for each input, so that an input replays alone as it ran.
    MainWindow mainWindow;
    mainWindow.show();
    window = &mainWindow;
    // The application goes at exit before Qt's accessibility lists, which the first window makes and
    // its destruction clears.
    static const bool applicationGoesFirst = [] { return std::atexit([] { application.reset(); }) == 0; }();
    (void)applicationGoesFirst;
    for (std::size_t at = 0; at + RecordSize <= size; at += RecordSize) {
        const std::int32_t a = IntAt(data + at + 1);
        const std::int32_t b = IntAt(data + at + 5);
        switch (data[at] % 7) {
        case 0:
            CellAt(a, b);
            break;
        case 1:
            CellOfIndex(a);
            break;
        case 2:
            TextItem(a, b);
            break;
        case 3:
            EditText(a, b);
            break;
        case 4:
            SetValue(a, b);
            break;
        case 5:
            ListCell(a, b);
            break;
        default:
            Press(a);
        }
    }
    window = nullptr;
    return 0;
}
