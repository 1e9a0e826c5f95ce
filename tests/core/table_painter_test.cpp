#include "core/SyntheticDataList.h"

#include "data/ElementTable.h"
#include "data/Palette.h"
#include "data/ReadableText.h"
#include "properties/DisplayRules.h"
#include "support/RecordingCanvas.h"
#include "view/TablePainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ptable {
namespace {

using fixtures::DrawCall;
using fixtures::RecordingCanvas;
using Kind = DrawCall::Kind;

DisplayState AllFiltersOn(Property property = Property::Oxide, int cellWidth = 40) {
    DisplayState s;
    s.property = property;
    s.cellWidth = cellWidth;
    s.showLightMetals = s.showMetals = s.showNonmetals = s.showHalogens = s.showNobleGases = true;
    s.showMainGroups = s.showSubgroups = s.showLanthanoids = s.showActinoids = true;
    return s;
}

// The calls of one paint split at the last group heading: legend and headings before, cells after.
struct Paint {
    std::vector<DrawCall> headings; // the sixteen heading texts
    std::vector<DrawCall> cells;    // everything after the headings
};

Paint PaintWith(const DisplayState& state) {
    RecordingCanvas canvas;
    PaintTable(canvas, state);
    const auto last = std::find_if(canvas.calls.begin(), canvas.calls.end(), [](const DrawCall& c) {
        return c.kind == Kind::Text && c.text == u"VIIIa";
    });
    EXPECT_NE(last, canvas.calls.end());
    const auto first = last - 15;
    return {std::vector<DrawCall>(first, last + 1), std::vector<DrawCall>(last + 1, canvas.calls.end())};
}

// The calls of one cell, starting with its rectangle. A blank cell carries no number or symbol.
struct CellCalls {
    std::vector<DrawCall> calls;
    bool blank() const {
        return std::none_of(calls.begin(), calls.end(),
                            [](const DrawCall& c) { return c.kind == Kind::Text; });
    }
    std::vector<DrawCall> Of(Kind kind) const {
        std::vector<DrawCall> found;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(found),
                     [kind](const DrawCall& c) { return c.kind == kind; });
        return found;
    }
};

std::vector<CellCalls> SplitCells(const std::vector<DrawCall>& cells) {
    std::vector<CellCalls> out;
    for (const DrawCall& c : cells) {
        if (c.kind == Kind::Rectangle)
            out.emplace_back();
        out.back().calls.push_back(c);
    }
    return out;
}

TEST(TablePainter, HeadingsStandAtTheirPositionsForBothCellWidths) {
    struct Row {
        const char16_t* text;
        int x40, x52, y;
    };
    const Row rows[] = {
        {u"Ia", 86, 86, 13},    {u"IIa", 118, 137, 53},  {u"IIIb", 156, 187, 133}, {u"IVb", 197, 240, 133},
        {u"Vb", 237, 292, 133}, {u"VIb", 277, 344, 133}, {u"VIIb", 316, 395, 133}, {u"VIIIb", 351, 442, 133},
        {u"Ib", 476, 603, 133}, {u"IIb", 516, 655, 133}, {u"IIIa", 556, 707, 53},  {u"IVa", 596, 759, 53},
        {u"Va", 636, 811, 53},  {u"VIa", 676, 863, 53},  {u"VIIa", 715, 914, 53},  {u"VIIIa", 749, 960, 13},
    };
    const Paint narrow = PaintWith(AllFiltersOn(Property::Oxide, 40));
    const Paint wide = PaintWith(AllFiltersOn(Property::Oxide, 52));
    ASSERT_EQ(narrow.headings.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(narrow.headings[i].text, rows[i].text);
        EXPECT_EQ(narrow.headings[i].args, (std::vector<int>{rows[i].x40, rows[i].y}));
        EXPECT_EQ(wide.headings[i].args, (std::vector<int>{rows[i].x52, rows[i].y}));
        // Transparent, in Verdana 10.
        EXPECT_EQ(narrow.headings[i].brushStyle, BrushStyle::Clear);
        EXPECT_EQ(narrow.headings[i].fontName, u"Verdana");
        EXPECT_EQ(narrow.headings[i].fontSize, 10);
    }
}

TEST(TablePainter, ColouredCellIsFilledBevelledAndLabelled) {
    const Paint paint = PaintWith(AllFiltersOn(Property::Oxide));
    const std::vector<CellCalls> cells = SplitCells(paint.cells);
    ASSERT_EQ(cells.size(), 118u);

    // Hydrogen: column 0, row 50, oxide class 0 (green).
    const CellCalls& h = cells[0];
    const DrawCall& box = h.calls.front();
    EXPECT_EQ(box.args, (std::vector<int>{69, 30, 109, 70}));
    EXPECT_EQ(box.brushStyle, BrushStyle::Solid);
    EXPECT_EQ(box.brushColour, Palette[0]);
    EXPECT_EQ(box.penColour, Black);
    // The bevel: white along the top and left, gray along the right and bottom.
    const std::vector<std::vector<int>> lines = {
        {69, 68, 69, 30}, {69, 30, 108, 30}, {107, 31, 107, 68}, {107, 68, 70, 68}};
    const std::vector<DrawCall> bevel = h.Of(Kind::Line);
    ASSERT_EQ(bevel.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(bevel[i].args, lines[i]);
        EXPECT_EQ(bevel[i].penColour, i < 2 ? White : Gray);
    }
    const std::vector<DrawCall> texts = h.Of(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, u"1");
    EXPECT_EQ(texts[0].args, (std::vector<int>{73, 32}));
    EXPECT_EQ(texts[1].text, u"H");
    EXPECT_EQ(texts[1].args, (std::vector<int>{78, 48}));
    // The number and symbol stand on the cell's own colour.
    EXPECT_EQ(texts[1].brushColour, Palette[0]);

    // Beryllium (oxide class 2) is red, lithium (class 1) blue; every later outline is gray.
    EXPECT_EQ(cells[3].calls[0].brushColour, Palette[2]);
    EXPECT_EQ(cells[2].calls[0].brushColour, Palette[1]);
    for (std::size_t i = 1; i < cells.size(); ++i)
        EXPECT_EQ(cells[i].calls[0].penColour, Gray) << i + 1;
}

TEST(TablePainter, WideCellsMoveTheTexts) {
    const std::vector<CellCalls> cells = SplitCells(PaintWith(AllFiltersOn(Property::Oxide, 52)).cells);
    // Helium, column 17: x0 = 884.
    EXPECT_EQ(cells[1].calls.front().args, (std::vector<int>{953, 30, 1005, 70}));
    const std::vector<DrawCall> texts = cells[1].Of(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].args, (std::vector<int>{884 + 75, 32}));
    EXPECT_EQ(texts[1].args, (std::vector<int>{884 + 86, 48}));
}

TEST(TablePainter, OutlineStaysBlackUntilTheFirstDrawnCell) {
    DisplayState state = AllFiltersOn(Property::Metals);
    state.showNonmetals = false;
    const std::vector<CellCalls> cells = SplitCells(PaintWith(state).cells);

    // Hydrogen is hidden: a clear, larger outline in black; helium is the first drawn cell.
    ASSERT_TRUE(cells[0].blank());
    EXPECT_EQ(cells[0].calls[0].args, (std::vector<int>{69, 30, 110, 71}));
    EXPECT_EQ(cells[0].calls[0].brushStyle, BrushStyle::Clear);
    EXPECT_EQ(cells[0].calls[0].penColour, Black);
    ASSERT_FALSE(cells[1].blank());
    EXPECT_EQ(cells[1].calls[0].penColour, Black);
    // Boron, a hidden nonmetal after the first drawn cell, is outlined in gray.
    ASSERT_TRUE(cells[4].blank());
    EXPECT_EQ(cells[4].calls[0].penColour, Gray);
}

TEST(TablePainter, AllFiltersOffLeavesOnlyBlankCells) {
    DisplayState state;
    state.cellWidth = 40;
    const Paint paint = PaintWith(state);
    const std::vector<CellCalls> cells = SplitCells(paint.cells);
    ASSERT_EQ(cells.size(), 118u);
    for (const CellCalls& c : cells) {
        EXPECT_TRUE(c.blank());
        EXPECT_EQ(c.calls[0].penColour, Black);
    }
    EXPECT_EQ(paint.headings.size(), 16u);
}

TEST(TablePainter, NoPropertyGivesFramedCellsWithAClearBrush) {
    const std::vector<CellCalls> cells = SplitCells(PaintWith(AllFiltersOn(Property::None)).cells);
    ASSERT_EQ(cells.size(), 118u);
    for (const CellCalls& c : cells) {
        ASSERT_FALSE(c.blank());
        EXPECT_EQ(c.calls.front().brushStyle, BrushStyle::Clear);
        for (const DrawCall& text : c.Of(Kind::Text))
            EXPECT_EQ(text.brushStyle, BrushStyle::Clear);
    }
}

TEST(TablePainter, GroupsPropertyClasses) {
    const std::vector<CellCalls> cells = SplitCells(PaintWith(AllFiltersOn(Property::Groups)).cells);
    EXPECT_EQ(cells[57 - 1].calls[0].brushColour, Palette[2]); // La, group code 13
    EXPECT_EQ(cells[58 - 1].calls[0].brushColour, Palette[0]); // Ce, lanthanoid
    EXPECT_EQ(cells[90 - 1].calls[0].brushColour, Palette[0]); // Th, actinoid
    EXPECT_EQ(cells[2 - 1].calls[0].brushColour, Palette[7]);  // He, group VIII
    EXPECT_EQ(cells[26 - 1].calls[0].brushColour, Palette[7]); // Fe, VIIIb
}

TEST(TablePainter, HidingElementsLeavesTheOthersColours) {
    // Hiding the nonmetals hides hydrogen, the first element; every element still shown keeps the
    // colour it has with all filters on.
    for (int p = PropertyIndex(Property::Electronegativity); p <= PropertyIndex(Property::SpecificHeat);
         ++p) {
        SCOPED_TRACE(p);
        const auto property = static_cast<Property>(p);
        DisplayState partial = AllFiltersOn(property);
        partial.showNonmetals = false;
        const std::vector<CellCalls> all = SplitCells(PaintWith(AllFiltersOn(property)).cells);
        const std::vector<CellCalls> some = SplitCells(PaintWith(partial).cells);
        ASSERT_EQ(some.size(), 118u);
        for (int n = 1; n <= ElementCount; ++n) {
            const CellCalls& cell = some[static_cast<std::size_t>(n - 1)];
            EXPECT_EQ(cell.blank(), ElementCategory(n) == Category::Nonmetal) << n;
            if (!cell.blank()) {
                EXPECT_EQ(cell.calls[0].brushColour,
                          all[static_cast<std::size_t>(n - 1)].calls[0].brushColour)
                    << n;
            }
        }
    }
}

TEST(TablePainter, HistoryModeBlanksTheUndiscovered) {
    DisplayState state = AllFiltersOn(Property::Density);
    state.historyMode = true;
    state.historyYear = 1700;
    const std::vector<CellCalls> cells = SplitCells(PaintWith(state).cells);
    ASSERT_EQ(cells.size(), 118u);
    std::set<int> drawn;
    for (int n = 1; n <= ElementCount; ++n)
        if (!cells[static_cast<std::size_t>(n - 1)].blank())
            drawn.insert(n);
    EXPECT_EQ(drawn, (std::set<int>{6, 15, 16, 26, 29, 30, 33, 47, 50, 51, 79, 80, 82}));
    // Carbon is the first drawn cell: it and the blank cells before it are outlined in black.
    EXPECT_EQ(cells[4].calls[0].penColour, Black);
    EXPECT_EQ(cells[5].calls[0].penColour, Black);
    EXPECT_EQ(cells[6].calls[0].penColour, Gray);

    state.historyYear = 2008;
    const std::vector<CellCalls> later = SplitCells(PaintWith(state).cells);
    for (int n = 1; n <= ElementCount; ++n)
        EXPECT_EQ(later[static_cast<std::size_t>(n - 1)].blank(), n == 117) << n;
}

// In the contrast palette every coloured cell carries its class's digit in its top right corner,
// in a smaller type, and the legend shows the same digit beside a swatch of the same fill; the
// number, symbol and mark take the text colour that reads on the fill.
TEST(TablePainter, ContrastCellsCarryTheMarksAndFillsOfTheirLegendEntries) {
    for (int p = 0; p < PropertyCount - 1; ++p) {
        const auto property = static_cast<Property>(p);
        SCOPED_TRACE(p);
        RecordingCanvas canvas;
        PaintTable(canvas, ChoosePalette(ChooseProperty(DisplayState{}, property), ColourPalette::Contrast));
        const auto headings = std::find_if(canvas.calls.begin(), canvas.calls.end(),
                                           [](const DrawCall& c) { return c.text == u"Ia"; });
        ASSERT_NE(headings, canvas.calls.end());

        // The legend: caption, mark, then the swatch, narrowed to leave the mark its room.
        std::map<std::u16string, Colour> legend;
        for (auto call = canvas.calls.begin() + 1; call != headings; ++call)
            if (call->kind == Kind::Rectangle && (call - 1)->kind == Kind::Text) {
                EXPECT_EQ(call->args[2] - call->args[0], 12);
                EXPECT_EQ((call - 1)->args[0], call->args[2] + 2);
                legend[(call - 1)->text] = call->brushColour;
            }
        ASSERT_FALSE(legend.empty());

        const std::vector<CellCalls> cells =
            SplitCells(std::vector<DrawCall>(headings + 16, canvas.calls.end()));
        ASSERT_EQ(cells.size(), 118u);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::vector<DrawCall>& cell = cells[i].calls;
            ASSERT_EQ(cell.size(), 8u) << "element " << i + 1; // rectangle, four lines, three texts
            const Colour fill = cell[0].brushColour;
            const DrawCall& mark = cell[7];
            EXPECT_EQ(mark.fontSize, 7);
            EXPECT_EQ(mark.args, (std::vector<int>{cell[0].args[2] - 9, cell[0].args[1] + 1}));
            ASSERT_TRUE(legend.count(mark.text)) << "element " << i + 1 << " mark " << mark.text.size();
            EXPECT_EQ(legend[mark.text], fill) << "element " << i + 1;
            for (std::size_t t = 5; t < 8; ++t)
                EXPECT_EQ(cell[t].fontColour, ReadableTextColour(fill)) << "element " << i + 1;
        }
    }
}

} // namespace
} // namespace ptable
