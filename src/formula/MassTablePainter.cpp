#include "formula/MassTablePainter.h"

#include "formula/MassReport.h"
#include "view/ProgramFont.h"

#include <numeric>

namespace ptable {

namespace {

constexpr int Margin = 10;
constexpr int LineHeight = 20;
constexpr int TextInset = 4; // between a cell's left edge and its text
constexpr int TextDrop = 3;  // between a row's top and its text's box
constexpr std::array<int, MassColumnCaptions.size()> ColumnWidths = {80, 110, 100, 120, 80};
constexpr int TableWidth = std::accumulate(ColumnWidths.begin(), ColumnWidths.end(), 0);

int NoteCount(const MolarMass& result) {
    return (result.charge != 0 ? 1 : 0) + (HasMassNumber(result) ? 1 : 0);
}

// One row of cells with their grid, at y.
template <typename Cells> void PaintRow(Canvas& canvas, int y, const Cells& cells) {
    int x = Margin;
    for (std::size_t k = 0; k < ColumnWidths.size(); ++k) {
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.Rectangle(x, y, x + ColumnWidths[k] + 1, y + LineHeight + 1);
        canvas.TextOut(x + TextInset, y + TextDrop, cells[k]);
        x += ColumnWidths[k];
    }
}

} // namespace

MassPictureSize MassPictureSizeOf(const MolarMass& result) {
    const int lines = 2 + static_cast<int>(result.elements.size()) + NoteCount(result);
    return {2 * Margin + TableWidth + 1, 2 * Margin + lines * LineHeight + 1};
}

void PaintMassTable(const MolarMass& result, Canvas& canvas) {
    canvas.SetPenStyle(PenStyle::Clear);
    canvas.SetBrushColour(White);
    canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColour(Black);
    canvas.SetFontName(ProgramFontName);
    canvas.SetFontSize(TableFontPoints);
    canvas.SetFontColour(Black);
    canvas.SetBrushStyle(BrushStyle::Clear);

    int y = Margin;
    canvas.TextOut(Margin, y + TextDrop, MolarMassLine(result));
    y += LineHeight;
    PaintRow(canvas, y, MassColumnHeadings());
    for (const ElementMass& element : result.elements) {
        y += LineHeight;
        PaintRow(canvas, y, MassCells(element));
    }
    y += LineHeight;
    canvas.SetBrushStyle(BrushStyle::Clear);
    if (result.charge != 0) {
        canvas.TextOut(Margin, y + TextDrop, ChargeLine(result));
        y += LineHeight;
    }
    if (HasMassNumber(result))
        canvas.TextOut(Margin, y + TextDrop, MassNumberNote());
}

} // namespace ptable
