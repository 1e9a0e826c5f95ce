#include "view/TableLayout.h"

#include "data/ElementTable.h"
#include "data/SpokenForm.h"
#include "data/TextHelpers.h"
#include "view/ShortTableGeometry.h"
#include "view/ShortTablePainter.h"
#include "view/SpokenTable.h"
#include "view/TableGeometry.h"
#include "view/TablePainter.h"

#include <algorithm>
#include <cstddef>

namespace ptable {

namespace {

// Said, not shown: the group's ordinal, as a Russian voice reads it ("восьмая группа"), and its
// subgroup.
std::u16string GroupWords(int group, bool main) {
    return Text(main ? Message::SpokenMainGroup : Message::SpokenSecondaryGroup, {Ordinal(group, true)});
}

std::u16string PeriodWords(int period) {
    return Text(Message::SpokenPeriod, {IntToText(period)});
}

} // namespace

PictureSize TablePictureSize(TableLayout layout) {
    if (layout == TableLayout::Short)
        return {ShortTableWidth, ShortTableHeight};
    return {TableWidth, TableHeight};
}

void PaintTable(Canvas& canvas, const DisplayState& state, TableLayout layout) {
    if (layout == TableLayout::Short)
        PaintShortTable(canvas, state);
    else
        PaintTable(canvas, state);
}

PixelRect CellArea(TableLayout layout, int cellWidth, int n) {
    return layout == TableLayout::Short ? ShortCellArea(n) : CellArea(cellWidth, n);
}

PixelRect HitArea(TableLayout layout, int cellWidth, int n) {
    return layout == TableLayout::Short ? ShortCellArea(n) : HitArea(cellWidth, n);
}

int ElementAt(TableLayout layout, int cellWidth, int x, int y) {
    return layout == TableLayout::Short ? ShortElementAt(x, y) : ElementAt(cellWidth, x, y);
}

int GridRows(TableLayout layout) {
    return layout == TableLayout::Short ? ShortGridRowCount : GridRowCount;
}

int GridColumns(TableLayout layout) {
    return layout == TableLayout::Short ? ShortGridColumnCount : GridColumnCount;
}

int GridRowOf(TableLayout layout, int n) {
    return layout == TableLayout::Short ? ShortGridPlaceOf(n).row : GridRow(n);
}

int GridColumnOf(TableLayout layout, int n) {
    return layout == TableLayout::Short ? ShortGridPlaceOf(n).column : ElementColumn(n);
}

int ElementInGrid(TableLayout layout, int row, int column) {
    if (row < 0 || row >= GridRows(layout) || column < 0 || column >= GridColumns(layout))
        return 0;
    return layout == TableLayout::Short ? ShortElementInGrid(row, column) : ElementInGrid(row, column);
}

std::u16string SpokenCellName(TableLayout layout, int n) {
    if (layout == TableLayout::Long)
        return SpokenElementName(n);
    const ShortPosition p = ShortPositionOf(n);
    std::u16string place;
    switch (p.subgroup) {
    case TablePosition::MainGroup:
    case TablePosition::Subgroup:
        place = GroupWords(p.group, p.subgroup == TablePosition::MainGroup);
        break;
    case TablePosition::Lanthanoid:
        place = Template(Message::SpokenLanthanoid);
        break;
    case TablePosition::Actinoid:
        place = Template(Message::SpokenActinoid);
        break;
    }
    return SpokenElementName(n) + u", " + place + u", " + PeriodWords(p.period);
}

std::u16string ColumnHeader(TableLayout layout, int column) {
    if (layout == TableLayout::Long)
        return column < 0 || column >= GridColumnCount ? std::u16string() : SpokenColumnHeading(column);
    if (column < 0 || column >= ShortGridColumnCount)
        return {};
    const int group = column / 2 + 1;
    const bool main = column < 2 * (GroupCount - 1) ? column % 2 == 0 : column == 2 * (GroupCount - 1);
    return GroupWords(std::min(group, GroupCount), main);
}

std::u16string RowHeader(TableLayout layout, int row) {
    if (layout == TableLayout::Long)
        return row < 0 || row >= GridRowCount ? std::u16string() : SpokenRowHeading(row);
    if (row < 0 || row >= ShortGridRowCount)
        return {};
    if (row == BodyRowCount)
        return std::u16string(Template(Message::LanthanoidsFilter));
    if (row == BodyRowCount + 1)
        return std::u16string(Template(Message::ActinoidsFilter));
    return Text(Message::SpokenShortRow, {IntToText(BodyRowPeriod(row)), IntToText(row + 1)});
}

} // namespace ptable
