#pragma once

// The pictures of the reference set, drawn through the canvas as the table is: the solubility
// table as a grid of letters on coloured cells, and a series as one row of cells.

#include "data/Colour.h"
#include "data/ColourPalette.h"
#include "reference/ReferenceLists.h"
#include "view/Canvas.h"

#include <optional>

namespace ptable {

// The solubility table's picture: a title, a header row of anions, a header column of cations, a
// cell for each compound, and the letters' legend below.
inline constexpr int SolubilityMargin = 8;
inline constexpr int SolubilityTitleHeight = 24;
inline constexpr int SolubilityLabelWidth = 52;
inline constexpr int SolubilityHeaderHeight = 22;
inline constexpr int SolubilityCellWidth = 58;
inline constexpr int SolubilityCellHeight = 20;
inline constexpr int SolubilityLegendLineHeight = 18;

int SolubilityWidth(const SolubilityTable& table);
int SolubilityHeight(const SolubilityTable& table);

// What the picture marks beyond the letters: the cell the keyboard is on (its row and column
// highlighted with it), and a row and a column highlighted for the table's selected element.
struct SolubilityMarks {
    std::optional<int> cursorRow;
    std::optional<int> cursorColumn;
    std::optional<int> selectedRow;
    std::optional<int> selectedColumn;
};

struct CellLook {
    Colour fill;
    Colour text;
};

// How a kind of cell looks in the palette. The contrast palette's fills grow darker from soluble to
// insoluble, so that the order survives greyscale, and keep apart in every colour vision.
CellLook LookOfSolubility(ColourPalette palette, Solubility solubility);
// A highlighted header.
CellLook HighlightLook(ColourPalette palette);

// The cell that holds the point, as row and column; nothing outside the cells.
struct GridCell {
    int row = 0;
    int column = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};
std::optional<GridCell> SolubilityCellAt(const SolubilityTable& table, int x, int y);

void PaintSolubility(Canvas& canvas, const SolubilityTable& table, ColourPalette palette,
                     const SolubilityMarks& marks = {});

// A series' picture: its title, one cell a member (symbol over value), and what the order means.
inline constexpr int SeriesCellWidth = 52;
inline constexpr int SeriesCellHeight = 44;

int SeriesWidth(Series series);
int SeriesHeight();

// `marked`: the member the keyboard is on, framed.
void PaintSeries(Canvas& canvas, Series series, std::optional<int> marked = std::nullopt);

// A member's fill: light grey for hydrogen in the metals' series, the line between the metals
// that displace it from acids and those that do not; white for the rest.
Colour SeriesCellFill(Series series, const SeriesMember& member);

// What the order of the series tells: a line under its cells.
std::u16string_view SeriesRule(Series series);

} // namespace ptable
