#include "reference/ReferencePainter.h"

#include "data/ContrastPalette.h"
#include "data/Palette.h"
#include "data/ReadableText.h"
#include "text/Catalogue.h"
#include "view/ProgramFont.h"

#include <array>

namespace ptable {

namespace {

constexpr int GridTop = SolubilityMargin + SolubilityTitleHeight;
constexpr int GridLeft = SolubilityMargin;
constexpr int CellsLeft = GridLeft + SolubilityLabelWidth;
constexpr int CellsTop = GridTop + SolubilityHeaderHeight;
// The insets of a text in its cell, for the 8-point letters and formulas.
constexpr int TextInsetX = 5;
constexpr int TextInsetY = 3;
constexpr int LetterInsetX = SolubilityCellWidth / 2 - 4;

// In the order of Solubility: the program's pale fills; the contrast palette's from the light end
// of its ramp to the dark one, with white for "does not exist" and a neutral grey for no data.
constexpr std::array<Colour, SolubilityKinds.size()> DefaultFills = {
    Palette[23], // pale green
    Palette[22], // pale yellow
    Palette[24], // pale pink
    Palette[25], // white
    Palette[7],  // light grey
};
constexpr std::array<Colour, SolubilityKinds.size()> ContrastFills = {
    SequentialColours[9],        // yellow, L* 91
    SequentialColours[5],        // warm grey, L* 56
    SequentialColours[0],        // dark navy, L* 14
    White,                       //
    RgbColour(0xB4, 0xB4, 0xB4), // neutral grey, L* 73
};

constexpr int SeriesMargin = SolubilityMargin;
constexpr int SeriesCellsTop = SolubilityMargin + SolubilityTitleHeight + SolubilityLegendLineHeight;

void Cell(Canvas& canvas, int x, int y, int width, int height, CellLook look, std::u16string_view text,
          int insetX) {
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColour(Black);
    canvas.SetBrushColour(look.fill);
    canvas.Rectangle(x, y, x + width + 1, y + height + 1);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontColour(look.text);
    canvas.TextOut(x + insetX, y + TextInsetY, text);
}

// A frame two pixels inside the outline of the area, in the text colour of the fills around it.
void Frame(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenColour(Black);
    for (int k = 1; k <= 2; ++k)
        canvas.Rectangle(x1 + k, y1 + k, x2 + 1 - k, y2 + 1 - k);
}

void Title(Canvas& canvas, int x, int y, std::u16string_view title) {
    canvas.SetFontName(ProgramFontName);
    canvas.SetFontSize(TableFontPoints);
    canvas.SetFontColour(Black);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.TextOut(x, y, title);
}

void Background(Canvas& canvas, int width, int height) {
    canvas.SetPenStyle(PenStyle::Clear);
    canvas.SetBrushColour(White);
    canvas.Rectangle(0, 0, width + 1, height + 1);
}

} // namespace

int SolubilityWidth(const SolubilityTable& table) {
    return CellsLeft + table.ColumnCount() * SolubilityCellWidth + 1 + SolubilityMargin;
}

int SolubilityHeight(const SolubilityTable& table) {
    return CellsTop + table.RowCount() * SolubilityCellHeight + 1 + SolubilityMargin +
           static_cast<int>(SolubilityKinds.size()) * SolubilityLegendLineHeight + SolubilityMargin;
}

CellLook LookOfSolubility(ColourPalette palette, Solubility solubility) {
    const auto k = static_cast<std::size_t>(solubility);
    if (palette == ColourPalette::Contrast)
        return {ContrastFills[k], ReadableTextColour(ContrastFills[k])};
    return {DefaultFills[k], Black};
}

CellLook HighlightLook(ColourPalette palette) {
    if (palette == ColourPalette::Contrast)
        return {Black, White};
    return {Palette[4], Black}; // yellow
}

std::optional<GridCell> SolubilityCellAt(const SolubilityTable& table, int x, int y) {
    if (x < CellsLeft || y < CellsTop)
        return std::nullopt;
    const int column = (x - CellsLeft) / SolubilityCellWidth;
    const int row = (y - CellsTop) / SolubilityCellHeight;
    if (column >= table.ColumnCount() || row >= table.RowCount())
        return std::nullopt;
    return GridCell{row, column};
}

void PaintSolubility(Canvas& canvas, const SolubilityTable& table, ColourPalette palette,
                     const SolubilityMarks& marks) {
    const int width = SolubilityWidth(table);
    Background(canvas, width, SolubilityHeight(table));
    Title(canvas, GridLeft, SolubilityMargin, SolubilityTitle());
    canvas.SetFontSize(LegendFontPoints);

    const CellLook plain{White, Black};
    const auto headerLook = [&](std::optional<int> cursor, std::optional<int> selected, int k) {
        return cursor == k || selected == k ? HighlightLook(palette) : plain;
    };
    Cell(canvas, GridLeft, GridTop, SolubilityLabelWidth, SolubilityHeaderHeight, plain, u"", TextInsetX);
    for (int column = 0; column < table.ColumnCount(); ++column)
        Cell(canvas, CellsLeft + column * SolubilityCellWidth, GridTop, SolubilityCellWidth,
             SolubilityHeaderHeight, headerLook(marks.cursorColumn, marks.selectedColumn, column),
             IonText(table.anions[static_cast<std::size_t>(column)], false), TextInsetX);
    for (int row = 0; row < table.RowCount(); ++row) {
        const int y = CellsTop + row * SolubilityCellHeight;
        Cell(canvas, GridLeft, y, SolubilityLabelWidth, SolubilityCellHeight,
             headerLook(marks.cursorRow, marks.selectedRow, row),
             IonText(table.cations[static_cast<std::size_t>(row)], true), TextInsetX);
        for (int column = 0; column < table.ColumnCount(); ++column) {
            const Solubility kind = table.At(row, column);
            Cell(canvas, CellsLeft + column * SolubilityCellWidth, y, SolubilityCellWidth,
                 SolubilityCellHeight, LookOfSolubility(palette, kind), Template(KindOf(kind).letter),
                 LetterInsetX);
        }
    }

    const int cellsRight = CellsLeft + table.ColumnCount() * SolubilityCellWidth;
    const int cellsBottom = CellsTop + table.RowCount() * SolubilityCellHeight;
    if (marks.selectedRow)
        Frame(canvas, GridLeft, CellsTop + *marks.selectedRow * SolubilityCellHeight, cellsRight,
              CellsTop + (*marks.selectedRow + 1) * SolubilityCellHeight);
    if (marks.selectedColumn)
        Frame(canvas, CellsLeft + *marks.selectedColumn * SolubilityCellWidth, GridTop,
              CellsLeft + (*marks.selectedColumn + 1) * SolubilityCellWidth, cellsBottom);
    if (marks.cursorRow && marks.cursorColumn) {
        const int x = CellsLeft + *marks.cursorColumn * SolubilityCellWidth;
        const int y = CellsTop + *marks.cursorRow * SolubilityCellHeight;
        Frame(canvas, x - 2, y - 2, x + SolubilityCellWidth + 2, y + SolubilityCellHeight + 2);
    }

    // The legend: each letter on its own fill, and its meaning.
    int y = cellsBottom + 1 + SolubilityMargin;
    for (const SolubilityKind& kind : SolubilityKinds) {
        Cell(canvas, GridLeft, y, 2 * SolubilityLegendLineHeight - 2, SolubilityLegendLineHeight - 1,
             LookOfSolubility(palette, kind.kind), Template(kind.letter), SolubilityLegendLineHeight - 4);
        canvas.SetFontColour(Black);
        canvas.TextOut(GridLeft + 2 * SolubilityLegendLineHeight + 4, y + TextInsetY, Template(kind.legend));
        y += SolubilityLegendLineHeight;
    }
}

int SeriesWidth(Series series) {
    return 2 * SeriesMargin + static_cast<int>(BuiltinSeries(series).size()) * SeriesCellWidth + 1;
}

int SeriesHeight() {
    return SolubilityMargin + SolubilityTitleHeight + SolubilityLegendLineHeight + SeriesCellHeight + 1 +
           SolubilityMargin + SolubilityLegendLineHeight + SolubilityMargin;
}

Colour SeriesCellFill(Series series, const SeriesMember& member) {
    return series == Series::Activity && member.symbol == u"H" ? Palette[7] : White;
}

std::u16string_view SeriesRule(Series series) {
    return Template(series == Series::Activity ? Message::ActivitySeriesRule
                                               : Message::ElectronegativitySeriesRule);
}

void PaintSeries(Canvas& canvas, Series series, std::optional<int> marked) {
    const std::vector<SeriesMember>& members = BuiltinSeries(series);
    Background(canvas, SeriesWidth(series), SeriesHeight());
    Title(canvas, SeriesMargin, SolubilityMargin, Template(FactsOf(series).title));
    canvas.SetFontSize(LegendFontPoints);
    canvas.TextOut(SeriesMargin, SolubilityMargin + SolubilityTitleHeight - 4,
                   Template(FactsOf(series).valueName));
    for (std::size_t k = 0; k < members.size(); ++k) {
        const int x = SeriesMargin + static_cast<int>(k) * SeriesCellWidth;
        const CellLook look{SeriesCellFill(series, members[k]), Black};
        canvas.SetFontSize(TableFontPoints);
        Cell(canvas, x, SeriesCellsTop, SeriesCellWidth, SeriesCellHeight, look, members[k].symbol,
             TextInsetX + 6);
        canvas.SetFontSize(LegendFontPoints);
        canvas.TextOut(x + 3, SeriesCellsTop + SeriesCellHeight / 2 + 4, ShownValue(members[k]));
        if (marked == static_cast<int>(k))
            Frame(canvas, x - 2, SeriesCellsTop - 2, x + SeriesCellWidth + 2,
                  SeriesCellsTop + SeriesCellHeight + 2);
    }
    canvas.SetFontColour(Black);
    canvas.TextOut(SeriesMargin, SeriesCellsTop + SeriesCellHeight + 1 + SolubilityMargin,
                   SeriesRule(series));
}

} // namespace ptable
