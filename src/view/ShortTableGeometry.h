#pragma once

// The short form of the table, as Russian textbooks print it: eight groups, each split into its
// main subgroup (А, set on the left of the group's column) and its secondary subgroup (Б, set on
// the right), periods 1 to 3 in one row each and periods 4 to 7 in two, the lanthanoids and the
// actinoids in two rows below, under the groups the formulas of the higher oxides and the volatile
// hydrogen compounds. Every place follows from the element table's group codes and periods.
//
// Period 7's second row (Rg ... Og) stands below its first, as periods 4 to 6 do: the elements
// 111 to 118 have their group codes like those of period 6's second row, so the form keeps one
// rule for every long period and has eleven rows.

#include "data/ElementTable.h"
#include "view/HitTest.h"
#include "view/SpokenTable.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace ptable {

inline constexpr int ShortCellWidth = 60;
inline constexpr int ShortCellHeight = 36;
// Left of the cells: the row labels (periods and rows, the formula rows' and f rows' captions).
inline constexpr int ShortTableLeft = 120;
// A secondary subgroup's cells stand this far right of the main subgroup's in the same column.
inline constexpr int SubgroupShift = 22;
inline constexpr int GroupWidth = ShortCellWidth + SubgroupShift;
inline constexpr int GroupCount = 8;
// The triads of group VIII Б stand side by side.
inline constexpr int TriadSize = 3;

// Top of the first row, below the legend and the group headings.
inline constexpr int ShortBodyTop = 136;
inline constexpr int BodyRowCount = 11;
inline constexpr int FormulaRowHeight = 22;
inline constexpr int OxideRowTop = ShortBodyTop + BodyRowCount * ShortCellHeight;
inline constexpr int HydrideRowTop = OxideRowTop + FormulaRowHeight;
inline constexpr int LanthanoidRowTop = HydrideRowTop + FormulaRowHeight + 8;
inline constexpr int ActinoidRowTop = LanthanoidRowTop + ShortCellHeight;
// The f rows hold fourteen elements each, Ce to Lu and Th to Lr.
inline constexpr int FRowLength = 14;
// The lanthanoids and actinoids stand in group III with La and Ac.
inline constexpr int LanthanumGroup = 3;

// The short form's picture: legend, headings, labels, cells and formula rows, with a margin right
// of and below the f rows, the widest and the lowest.
inline constexpr int ShortTableMargin = 6;
inline constexpr int ShortTableWidth = ShortTableLeft + FRowLength * ShortCellWidth + ShortTableMargin;
inline constexpr int ShortTableHeight = ActinoidRowTop + ShortCellHeight + ShortTableMargin;
static_assert(ShortTableWidth == 966 && ShortTableHeight == 662);

// A cell's place in the grid a keyboard and a screen reader walk: the eleven rows, then the
// lanthanoids and the actinoids; in each group two columns, А then Б (VIII Б three, one per triad
// element), eighteen in all. The f rows' elements take columns 0 to 13.
struct ShortGridPlace {
    int row;
    int column;
    friend constexpr bool operator==(const ShortGridPlace&, const ShortGridPlace&) = default;
};
inline constexpr int ShortGridRowCount = BodyRowCount + 2;
inline constexpr int ShortGridColumnCount = 2 * (GroupCount - 1) + 1 + TriadSize;
inline constexpr int ShortGridCellCount = ShortGridRowCount * ShortGridColumnCount;

// Where an element stands in the short form, in words: its group 1..8 and subgroup, or its f row.
struct ShortPosition {
    int period;             // 1..7
    int group;              // 1..8; LanthanumGroup for the lanthanoids and actinoids
    TablePosition subgroup; // MainGroup, Subgroup, Lanthanoid or Actinoid
    int row;                // as ShortGridPlace's
};

// The period of element n, 1..7, from its row of the long form's grid, where the lanthanoids and
// actinoids follow period 7.
constexpr int PeriodOf(int n) {
    const int row = GridRow(n);
    return row < 7 ? row + 1 : row - 1;
}

constexpr ShortPosition ShortPositionOf(int n) {
    const int code = ElementGroupCode(n);
    const int period = PeriodOf(n);
    const TablePosition position = *PositionOf(code);
    if (position == TablePosition::Lanthanoid)
        return {period, LanthanumGroup, position, BodyRowCount};
    if (position == TablePosition::Actinoid)
        return {period, LanthanumGroup, position, BodyRowCount + 1};
    const int group = *GroupOf(code);
    if (period <= 3)
        return {period, group, position, period - 1};
    // A long period's first row runs from the alkali metal to the triad: the main subgroups of I
    // and II, the secondary ones of III to VIII; the second the rest.
    const bool firstRow = (position == TablePosition::MainGroup) == (group <= 2);
    return {period, group, position, 3 + 2 * (period - 4) + (firstRow ? 0 : 1)};
}

// Element n's place among the elements of its row that share its group and subgroup: the triad
// element's 0..2, the f row element's 0..13, 0 for every other element.
constexpr int PlaceInShortGroup(int n) {
    const ShortPosition own = ShortPositionOf(n);
    int before = 0;
    for (int m = 1; m < n; ++m) {
        const ShortPosition other = ShortPositionOf(m);
        if (other.row == own.row && other.group == own.group && other.subgroup == own.subgroup)
            ++before;
    }
    return before;
}

constexpr ShortGridPlace ComputeShortGridPlace(int n) {
    const ShortPosition p = ShortPositionOf(n);
    if (p.row >= BodyRowCount)
        return {p.row, PlaceInShortGroup(n)};
    const int main = 2 * (p.group - 1);
    if (p.subgroup == TablePosition::MainGroup)
        return {p.row, main};
    return {p.row, main + 1 + PlaceInShortGroup(n)};
}

// Every element's place, worked out once, in the order of the numbers.
constexpr std::array<ShortGridPlace, ElementCount> ComputeShortGridPlaces() {
    std::array<ShortGridPlace, ElementCount> places{};
    for (int n = 1; n <= ElementCount; ++n)
        places[static_cast<std::size_t>(n - 1)] = ComputeShortGridPlace(n);
    return places;
}
inline constexpr std::array<ShortGridPlace, ElementCount> ShortGridPlaces = ComputeShortGridPlaces();

constexpr ShortGridPlace ShortGridPlaceOf(int n) {
    return ShortGridPlaces[static_cast<std::size_t>(n - 1)];
}

// The short form's cells, as ShortCellArea gives them, in the order of the numbers.
using ShortCellAreas = std::array<PixelRect, ElementCount>;

constexpr PixelRect ComputeShortCellArea(int n) {
    const ShortPosition p = ShortPositionOf(n);
    if (p.row >= BodyRowCount)
        return {ShortTableLeft + PlaceInShortGroup(n) * ShortCellWidth,
                p.row == BodyRowCount ? LanthanoidRowTop : ActinoidRowTop, ShortCellWidth, ShortCellHeight};
    int left = ShortTableLeft + (p.group - 1) * GroupWidth;
    if (p.subgroup == TablePosition::Subgroup)
        left += SubgroupShift + PlaceInShortGroup(n) * ShortCellWidth;
    return {left, ShortBodyTop + p.row * ShortCellHeight, ShortCellWidth, ShortCellHeight};
}

constexpr ShortCellAreas ComputeShortCellAreas() {
    ShortCellAreas areas{};
    for (int n = 1; n <= ElementCount; ++n)
        areas[static_cast<std::size_t>(n - 1)] = ComputeShortCellArea(n);
    return areas;
}
inline constexpr ShortCellAreas ShortCells = ComputeShortCellAreas();

// Element n's cell in the short form's picture; a press anywhere in it selects the element.
constexpr PixelRect ShortCellArea(int n) {
    return ShortCells[static_cast<std::size_t>(n - 1)];
}

// The element whose cell holds the point (x, y) of the short form's picture, or 0 when none.
int ShortElementAt(int x, int y);

// The element in the grid's cell, or 0 for a gap or a place outside the grid.
int ShortElementInGrid(int row, int column);

// The headings: the group numbers in Roman numerals, the formulas of the higher oxides and of the
// volatile hydrogen compounds (none below groups I to III and VIII).
inline constexpr std::array<std::u16string_view, GroupCount> GroupNumerals = {u"I", u"II", u"III", u"IV",
                                                                              u"V", u"VI", u"VII", u"VIII"};
inline constexpr std::array<std::u16string_view, GroupCount> HigherOxides = {
    u"R₂O", u"RO", u"R₂O₃", u"RO₂", u"R₂O₅", u"RO₃", u"R₂O₇", u"RO₄"};
inline constexpr std::array<std::u16string_view, GroupCount> HydrogenCompounds = {
    u"", u"", u"", u"RH₄", u"RH₃", u"H₂R", u"HR", u""};

// The period of the body's row 0..10 (the textbook's rows 1 to 11).
constexpr int BodyRowPeriod(int row) {
    return row < 3 ? row + 1 : 4 + (row - 3) / 2;
}

namespace detail {
constexpr bool ShortCellsApart() {
    for (int a = 1; a <= ElementCount; ++a) {
        const PixelRect p = ShortCellArea(a);
        if (ShortGridPlaceOf(a).column >= ShortGridColumnCount)
            return false;
        if (p.left < ShortTableLeft || p.top < ShortBodyTop || p.left + p.width > ShortTableWidth ||
            p.top + p.height > ShortTableHeight)
            return false;
        for (int b = a + 1; b <= ElementCount; ++b) {
            const PixelRect q = ShortCellArea(b);
            if (p.left < q.left + q.width && q.left < p.left + p.width && p.top < q.top + q.height &&
                q.top < p.top + p.height)
                return false;
            if (ShortGridPlaceOf(a) == ShortGridPlaceOf(b))
                return false;
        }
    }
    return true;
}
} // namespace detail

static_assert(ShortGridPlaceOf(26) == ShortGridPlace{3, 15} && ShortGridPlaceOf(28) == ShortGridPlace{3, 17});
static_assert(ShortGridPlaceOf(2) == ShortGridPlace{0, 14} &&
              ShortGridPlaceOf(118) == ShortGridPlace{10, 14});
static_assert(ShortGridPlaceOf(58) == ShortGridPlace{11, 0} &&
              ShortGridPlaceOf(103) == ShortGridPlace{12, 13});
static_assert(detail::ShortCellsApart());

} // namespace ptable
