#include "view/TablePainter.h"

#include "data/ElementFacts.h"
#include "data/TextHelpers.h"
#include "properties/ClassLook.h"
#include "properties/ColourClasses.h"
#include "properties/DisplayRules.h"
#include "view/Canvas.h"
#include "view/Legend.h"
#include "view/ProgramFont.h"
#include "view/TableGeometry.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ptable {

namespace {

// Narrow cells pull the group headings 7 pixels to the left.
constexpr int HeadingShift(int cellWidth) {
    return IsNarrow(cellWidth) ? 7 : 0;
}

// A group heading stands at x = columns * W + offset - shift; "Ia" alone is fixed.
struct GroupHeading {
    std::u16string_view text;
    int columns;
    int offset;
    int y;
};

constexpr std::array<GroupHeading, 15> ShiftedHeadings = {{
    {u"IIa", 1, 85, 53},
    {u"IIIb", 2, 83, 133},
    {u"IVb", 3, 84, 133},
    {u"Vb", 4, 84, 133},
    {u"VIb", 5, 84, 133},
    {u"VIIb", 6, 83, 133},
    {u"VIIIb", 7, 78, 133},
    {u"Ib", 10, 83, 133},
    {u"IIb", 11, 83, 133},
    {u"IIIa", 12, 83, 53},
    {u"IVa", 13, 83, 53},
    {u"Va", 14, 83, 53},
    {u"VIa", 15, 83, 53},
    {u"VIIa", 16, 82, 53},
    {u"VIIIa", 17, 76, 13},
}};

// Everything the canvas draws with, beside what the area is: a key for an area whose drawing
// depends on the canvas's state as it finds it (the painter sets the font's family once for every
// paint, so its size tells the font).
KeptAreas::Key StateKey(const Canvas& canvas, std::uint32_t area, std::uint32_t detail = 0) {
    const auto word = [](auto value) { return static_cast<std::uint32_t>(value); };
    return {area,
            canvas.GetBrushColour(),
            canvas.GetPenColour(),
            (word(canvas.GetFontSize()) & 0xFFFF) | word(canvas.GetBrushStyle()) << 16 |
                word(canvas.GetPenStyle()) << 24,
            canvas.GetFontColour(),
            detail};
}

// A heading's area: its text's box in the table's font, 16 pixels high, with room on either side
// for its glyphs' ink beyond the box (at 1.25 and 1.5 device pixels per pixel a "V" leaves a trace
// 7 pixels left of it). Nothing drawn before the headings (the legend) reaches into one.
constexpr int HeadingAreaHeight = 20;
constexpr int HeadingOverhang = 8;

// A canvas of pixels copies a heading it has drawn before in the same state.
void DrawHeading(Canvas& canvas, int index, int x, int y, std::u16string_view text, int cellWidth) {
    KeptAreas* const kept = canvas.Kept();
    if (kept == nullptr) {
        canvas.TextOut(x, y, text);
        return;
    }
    const auto word = [](auto value) { return static_cast<std::uint32_t>(value); };
    const KeptAreas::Key key =
        StateKey(canvas, word(KeptPart::GroupHeading) | word(index) << 8 | word(cellWidth) << 16);
    const int left = std::max(x - HeadingOverhang, 0);
    if (kept->CopyKept(key, left, y))
        return;
    canvas.TextOut(x, y, text);
    kept->Keep(key, left, y, canvas.PenPos().x + HeadingOverhang - left, HeadingAreaHeight);
}

void DrawGroupHeadings(Canvas& canvas, int cellWidth) {
    const int shift = HeadingShift(cellWidth);
    DrawHeading(canvas, 0, 86, 13, u"Ia", cellWidth);
    for (std::size_t i = 0; i < ShiftedHeadings.size(); ++i) {
        const GroupHeading& h = ShiftedHeadings[i];
        DrawHeading(canvas, static_cast<int>(i) + 1, h.columns * cellWidth + h.offset - shift, h.y, h.text,
                    cellWidth);
    }
}

// The outline of a hidden element: one pixel wider and taller than a cell, so it shares its right
// and bottom edges with the neighbours' outlines. The inside stays white.
void DrawBlankCell(Canvas& canvas, int x0, int y, int cellWidth) {
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.Rectangle(x0 + TableLeft, y - HalfCellHeight, x0 + TableLeft + 1 + cellWidth,
                     y + HalfCellHeight + 1);
}

// A class's mark stands in the cell's top right corner, in a smaller type than the number's.
constexpr int MarkFontSize = 7;
constexpr int MarkInset = 9; // from the cell's right edge to the mark's left

// A cell filled with the current brush, with its bevel, number, symbol and the class's mark if it
// has one. The pen is not reset: the first drawn cell of a paint is outlined in black, every later
// one in the gray the bevel left.
void DrawFullCell(Canvas& canvas, int n, int x0, int y, int cellWidth, std::optional<char16_t> mark) {
    const int left = x0 + TableLeft;
    const int top = y - HalfCellHeight;
    const int bevelBottom = y + HalfCellHeight - 2;
    canvas.Rectangle(left, top, left + cellWidth, y + HalfCellHeight);

    canvas.SetPenColour(White);
    canvas.MoveTo(left, bevelBottom);
    canvas.LineTo(left, top);
    canvas.LineTo(left - 1 + cellWidth, top);

    canvas.SetPenColour(Gray);
    canvas.MoveTo(left - 2 + cellWidth, top + 1);
    canvas.LineTo(left - 2 + cellWidth, bevelBottom);
    canvas.LineTo(left + 1, bevelBottom);

    const bool narrow = IsNarrow(cellWidth);
    canvas.TextOut(x0 + (narrow ? 73 : 75), y - 18, IntToText(n));
    canvas.TextOut(x0 + (narrow ? 78 : 86), y - 2, ElementSymbol(n));

    if (mark) {
        const int size = canvas.GetFontSize();
        canvas.SetFontSize(MarkFontSize);
        canvas.TextOut(left + cellWidth - MarkInset, y - 19, std::u16string_view(&*mark, 1));
        canvas.SetFontSize(size);
    }
}

// What makes one full cell look different: the element (its place, number and symbol), the cell
// width, the brush it is filled with, the pen it is outlined in, the font of its texts and their
// colour, and the class's mark. A cell is drawn over its whole area: filled, or under a clear brush
// on the white a fresh picture has there.
KeptAreas::Key FullCellKey(const Canvas& canvas, int n, int cellWidth, std::optional<char16_t> mark) {
    const auto word = [](auto value) { return static_cast<std::uint32_t>(value); };
    return StateKey(canvas, word(n) | word(cellWidth) << 8, mark ? word(*mark) : word(0));
}

// A canvas of pixels copies a cell it has drawn before with the same look; others draw every cell.
void DrawOrCopyFullCell(Canvas& canvas, int n, int x0, int y, int cellWidth, std::optional<char16_t> mark) {
    KeptAreas* const kept = canvas.Kept();
    if (kept == nullptr) {
        DrawFullCell(canvas, n, x0, y, cellWidth, mark);
        return;
    }
    const KeptAreas::Key key = FullCellKey(canvas, n, cellWidth, mark);
    const int left = x0 + TableLeft;
    const int top = y - HalfCellHeight;
    if (kept->CopyKept(key, left, top))
        return;
    DrawFullCell(canvas, n, x0, y, cellWidth, mark);
    kept->Keep(key, left, top, cellWidth, 2 * HalfCellHeight);
}

void DrawElementCell(Canvas& canvas, const DisplayState& state, int n) {
    const int x0 = ElementColumn(n) * state.cellWidth;
    const int y = ElementRowY(n);

    if (!IsElementShown(state, n)) {
        DrawBlankCell(canvas, x0, y, state.cellWidth);
        return;
    }
    // Without a class (no property selected) the cell keeps whatever brush it finds: a frame only.
    // Setting the class's colour also makes the clear brush of the texts solid again.
    std::optional<char16_t> mark;
    if (const std::optional<int> colourClass = ColourClass(state.property, FactsOf(n), state.temperature)) {
        const ClassLook look = LookOfClass(state.palette, state.property, *colourClass);
        canvas.SetBrushColour(look.fill);
        canvas.SetFontColour(look.text);
        mark = look.mark;
    }
    DrawOrCopyFullCell(canvas, n, x0, y, state.cellWidth, mark);
}

} // namespace

void PaintTable(Canvas& canvas, const DisplayState& state) {
    canvas.SetFontName(ProgramFontName);
    canvas.SetFontSize(TableFontPoints);

    DrawLegend(canvas, state);

    // Every text from here on is transparent.
    canvas.SetBrushStyle(BrushStyle::Clear);
    DrawGroupHeadings(canvas, state.cellWidth);

    for (int n = 1; n <= ElementCount; ++n)
        DrawElementCell(canvas, state, n);
}

} // namespace ptable
