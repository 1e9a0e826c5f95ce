#pragma once

// The table as a screen reader walks it: the elements in reading order, their places in a grid
// of rows and columns, and what is said of each, in their spoken forms (data/SpokenForm.h).

#include "data/ElementTable.h"
#include "properties/DisplayState.h"

#include <array>
#include <optional>
#include <string>

namespace ptable {

// Rows of the grid: the seven periods, then the lanthanoids and the actinoids.
inline constexpr int GridRowCount = 9;
inline constexpr int GridColumnCount = 18;
inline constexpr int GridCellCount = GridRowCount * GridColumnCount;
inline constexpr int LanthanoidGridRow = 7;
inline constexpr int ActinoidGridRow = 8;

constexpr int GridRow(int n) {
    const int y = ElementRowY(n);
    if (y == LanthanoidRowY)
        return LanthanoidGridRow;
    if (y == ActinoidRowY)
        return ActinoidGridRow;
    return (y - PeriodRowY(1)) / (PeriodRowY(2) - PeriodRowY(1));
}

// The place of element n's cell when the grid's cells are counted row by row from 0.
constexpr int GridIndex(int n) {
    return GridRow(n) * GridColumnCount + ElementColumn(n);
}

// The elements row by row, left to right, the lanthanoid and actinoid rows last.
constexpr std::array<int, ElementCount> ReadingOrder() {
    std::array<int, ElementCount> order{};
    std::size_t next = 0;
    for (int row = 0; row < GridRowCount; ++row)
        for (int column = 0; column < GridColumnCount; ++column)
            for (int n = 1; n <= ElementCount; ++n)
                if (GridRow(n) == row && ElementColumn(n) == column)
                    order[next++] = n;
    return order;
}
inline constexpr std::array<int, ElementCount> ElementsInReadingOrder = ReadingOrder();

// The element in the grid's cell, or 0 for a gap.
constexpr int ElementInGrid(int row, int column) {
    for (int n : ElementsInReadingOrder)
        if (GridRow(n) == row && ElementColumn(n) == column)
            return n;
    return 0;
}

static_assert(ElementsInReadingOrder.front() == 1 && ElementsInReadingOrder[1] == 2);
static_assert(ElementsInReadingOrder[ElementCount - 14] == 90 && ElementsInReadingOrder.back() == 103);
static_assert(ElementInGrid(7, 3) == 58 && ElementInGrid(8, 16) == 103 && ElementInGrid(0, 1) == 0);
static_assert(GridIndex(1) == 0 && GridIndex(2) == GridColumnCount - 1 &&
              GridIndex(103) == GridCellCount - 2);

// The heading a screen reader gives a row of the grid: "четвёртый период", "Лантаноиды".
std::u16string SpokenRowHeading(int row);

// The heading of a column in the periods' rows, the element's group: "восьмая группа, побочная
// подгруппа". The lanthanoids' and actinoids' rows stand outside the groups.
std::u16string SpokenColumnHeading(int column);

// "26 Железо, феррум": number, Russian name and the symbol's school reading where it is not the
// name ("17 Хлор").
std::u16string SpokenElementName(int n);

// The captions of the property's colour classes, in class order, separated by commas: what choosing
// the property shows in the legend.
std::u16string SpokenLegendClasses(Property property);

// The legend's title and the caption of the element's colour class ("Плотность, от 1 до 3 грамма
// на кубический сантиметр"), the title alone for a class without a caption, nothing under no
// property, or why the element is hidden.
std::u16string SpokenElementDescription(const DisplayState& state, int n, std::optional<int> colourClass);

// How many of the elements the table leaves blank, in words that agree with the number:
// "скрыт 1 элемент из 118", "скрыто 3 элемента из 118", "скрыто 105 элементов из 118".
std::u16string SpokenHiddenCount(int hidden);

// What the table shows as history mode goes on or off or its year changes, with the count of the
// elements it leaves blank: "История, показаны элементы, открытые не позже 1700 года, скрыто 105
// элементов из 118", or "История выключена, ..." when it is off.
std::u16string SpokenHistorySummary(const DisplayState& state);

} // namespace ptable
