#pragma once

// The table's two forms: the long one (eighteen columns, TableGeometry.h) and the short one of
// Russian textbooks (ShortTableGeometry.h). What the window, the export tool and the page do with
// either goes through these functions.

#include "properties/DisplayState.h"
#include "text/Catalogue.h"
#include "view/HitTest.h"
#include "view/PictureSize.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ptable {

class Canvas;

enum class TableLayout : std::uint8_t { Long, Short };

// What the window's command, the short form's window and the page call the short form.
inline std::u16string_view ShortFormTitle() {
    return Template(Message::ShortFormTitle);
}

PictureSize TablePictureSize(TableLayout layout);

// The whole picture of the form on a fresh canvas of its size.
void PaintTable(Canvas& canvas, const DisplayState& state, TableLayout layout);

// Element n's cell as painted, its hit area, and the element whose hit area holds (x, y), 0 when
// none. The long form's areas depend on the cell width; the short form's are fixed.
PixelRect CellArea(TableLayout layout, int cellWidth, int n);
PixelRect HitArea(TableLayout layout, int cellWidth, int n);
int ElementAt(TableLayout layout, int cellWidth, int x, int y);

// The grid of rows and columns that the keyboard and a screen reader walk.
int GridRows(TableLayout layout);
int GridColumns(TableLayout layout);
int GridRowOf(TableLayout layout, int n);
int GridColumnOf(TableLayout layout, int n);
// The element in the grid's cell, 0 for a gap or a place outside the grid.
int ElementInGrid(TableLayout layout, int row, int column);

// What a screen reader says of element n's cell: "26 Железо Fe" in the long form; in the short one
// also where it stands, "26 Железо Fe, VIII группа, побочная подгруппа, 4 период".
std::u16string SpokenCellName(TableLayout layout, int n);
// The grid's column and row headers: in the long form the group of a periods' column and the
// period or row of a row (view/SpokenTable.h), in the short form the group and subgroup and the
// period and row.
std::u16string ColumnHeader(TableLayout layout, int column);
std::u16string RowHeader(TableLayout layout, int row);

} // namespace ptable
