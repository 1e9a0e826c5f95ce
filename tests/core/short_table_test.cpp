// The short form of the table: where each element stands, that the picture holds every element
// once in its own cell, that it is coloured as the long form is, and its hit test, keys and
// spoken texts.

#include "data/ElementFacts.h"
#include "properties/DisplayRules.h"
#include "support/RecordingCanvas.h"
#include "view/ShortTableGeometry.h"
#include "view/ShortTablePainter.h"
#include "view/TableLayout.h"
#include "view/TableNavigation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ptable {
namespace {

using fixtures::DrawCall;
using fixtures::RecordingCanvas;

constexpr TableLayout Short = TableLayout::Short;
constexpr TableLayout Long = TableLayout::Long;

TEST(ShortTableLayout, ElementsStandInTheirGroupsAndSubgroups) {
    struct Case {
        int n;
        int group;
        TablePosition subgroup;
        int period;
        int row; // the textbook's row, 1..11, or 12 and 13 for the f rows
    };
    const auto A = TablePosition::MainGroup;
    const auto B = TablePosition::Subgroup;
    const Case cases[] = {
        {1, 1, A, 1, 1},
        {2, 8, A, 1, 1},
        {3, 1, A, 2, 2},
        {10, 8, A, 2, 2},
        {17, 7, A, 3, 3},
        {19, 1, A, 4, 4},
        {29, 1, B, 4, 5},
        {20, 2, A, 4, 4},
        {30, 2, B, 4, 5},
        {21, 3, B, 4, 4},
        {25, 7, B, 4, 4},
        {26, 8, B, 4, 4},
        {27, 8, B, 4, 4},
        {28, 8, B, 4, 4},
        {35, 7, A, 4, 5},
        {36, 8, A, 4, 5},
        {46, 8, B, 5, 6},
        {47, 1, B, 5, 7},
        {57, 3, B, 6, 8},
        {78, 8, B, 6, 8},
        {86, 8, A, 6, 9},
        {89, 3, B, 7, 10},
        {110, 8, B, 7, 10},
        {111, 1, B, 7, 11},
        {118, 8, A, 7, 11},
        {58, 3, TablePosition::Lanthanoid, 6, 12},
        {103, 3, TablePosition::Actinoid, 7, 13},
    };
    for (const Case& c : cases) {
        const ShortPosition p = ShortPositionOf(c.n);
        EXPECT_EQ(p.group, c.group) << c.n;
        EXPECT_EQ(p.subgroup, c.subgroup) << c.n;
        EXPECT_EQ(p.period, c.period) << c.n;
        EXPECT_EQ(p.row + 1, c.row) << c.n;
    }
}

TEST(ShortTableLayout, SubgroupsShareTheirGroupsColumnOnTheirOwnSides) {
    const auto area = [](int n) { return ShortCellArea(n); };
    // K and Cu in group I, Ca and Zn in II: one row apart, the main subgroup on the left.
    for (const auto& [main, secondary] : {std::pair{19, 29}, std::pair{20, 30}, std::pair{37, 47}}) {
        EXPECT_EQ(area(secondary).top, area(main).top + ShortCellHeight) << main;
        EXPECT_EQ(area(secondary).left, area(main).left + SubgroupShift) << main;
    }
    // Cl in VII А and Mn in VII Б: the same group's column.
    EXPECT_EQ(area(25).left, area(17).left + SubgroupShift);
    // The triads side by side in VIII Б.
    for (const int first : {26, 44, 76, 108}) {
        EXPECT_EQ(area(first + 1).left, area(first).left + ShortCellWidth) << first;
        EXPECT_EQ(area(first + 2).left, area(first).left + 2 * ShortCellWidth) << first;
        EXPECT_EQ(area(first + 2).top, area(first).top) << first;
    }
    // The noble gases one above another in VIII А, left of the triads.
    for (const int gas : {10, 18, 36, 54, 86, 118}) {
        EXPECT_EQ(area(gas).left, area(2).left) << gas;
        EXPECT_LT(area(gas).left, area(26).left) << gas;
    }
    // The f rows below the formulas, La and Ac above their rows' first cells.
    EXPECT_GT(area(58).top, HydrideRowTop);
    EXPECT_EQ(area(90).top, area(58).top + ShortCellHeight);
    EXPECT_EQ(area(71).left, area(58).left + 13 * ShortCellWidth);
}

TEST(ShortTableLayout, EveryElementOnceInsideThePictureInACellOfItsOwn) {
    std::set<std::pair<int, int>> places;
    for (int n = 1; n <= ElementCount; ++n) {
        const PixelRect a = ShortCellArea(n);
        EXPECT_GE(a.left, 0) << n;
        EXPECT_GE(a.top, 0) << n;
        EXPECT_LE(a.left + a.width + 1, ShortTableWidth) << n; // the outline included
        EXPECT_LE(a.top + a.height + 1, ShortTableHeight) << n;
        for (int m = n + 1; m <= ElementCount; ++m) {
            const PixelRect b = ShortCellArea(m);
            const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                               a.top + a.height <= b.top || b.top + b.height <= a.top;
            EXPECT_TRUE(apart) << n << " and " << m;
        }
        const ShortGridPlace place = ShortGridPlaceOf(n);
        EXPECT_TRUE(places.insert({place.row, place.column}).second) << n;
        EXPECT_EQ(ElementInGrid(Short, place.row, place.column), n);
    }
    EXPECT_EQ(ElementInGrid(Short, 0, 1), 0);
    EXPECT_EQ(ElementInGrid(Short, -1, 0), 0);
    EXPECT_EQ(ElementInGrid(Short, ShortGridRowCount, 0), 0);
}

TEST(ShortTableHitTest, FindsTheCellUnderThePointAndNothingBetween) {
    for (int n = 1; n <= ElementCount; ++n) {
        const PixelRect a = ShortCellArea(n);
        EXPECT_EQ(ElementAt(Short, 0, a.left, a.top), n);
        EXPECT_EQ(ElementAt(Short, 0, a.left + a.width - 1, a.top + a.height - 1), n);
        EXPECT_EQ(HitArea(Short, NarrowCellWidth, n).left, a.left); // no cell width moves it
    }
    const PixelRect hydrogen = ShortCellArea(1);
    EXPECT_EQ(ElementAt(Short, 0, hydrogen.left + hydrogen.width, hydrogen.top), 0); // gap right of H
    EXPECT_EQ(ElementAt(Short, 0, 10, 10), 0);                                       // the legend's corner
    EXPECT_EQ(ElementAt(Short, 0, 300, OxideRowTop + 5), 0);                         // the formulas
    EXPECT_EQ(ElementAt(Short, 0, INT_MIN, INT_MAX), 0);
}

TEST(ShortTableNavigation, StepsWalkTheShortFormsRowsAndColumns) {
    struct Case {
        int from;
        Step step;
        int to;
    };
    const Case cases[] = {
        {19, Step::Right, 20},    // K to Ca
        {20, Step::Right, 21},    // Ca to Sc, in III Б
        {26, Step::Right, 27},    // along the triad
        {28, Step::Right, 28},    // Ni ends its row
        {26, Step::Down, 44},     // Fe to Ru, in VIII Б
        {19, Step::Down, 37},     // K to Rb: the main subgroup's column
        {29, Step::Down, 47},     // Cu to Ag: the secondary one's
        {29, Step::RowStart, 29}, // Cu starts its row
        {29, Step::RowEnd, 36},   // Kr ends it
        {2, Step::Down, 10},      // He to Ne
        {118, Step::Down, 71},    // Og: the lanthanoid row's nearest, Lu
        {111, Step::Down, 59},    // Rg, in column 1: Pr
        {58, Step::Down, 90},     //
        {90, Step::Down, 90},     // the bottom
        {1, Step::Up, 1},         // the top
        {60, Step::LastOfAll, 118},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepFrom(Short, c.from, c.step), c.to) << c.from << " step " << static_cast<int>(c.step);
    for (int n = 1; n <= ElementCount; ++n)
        if (const int left = StepFrom(Short, n, Step::Left); left != n) {
            EXPECT_EQ(StepFrom(Short, left, Step::Right), n);
        }
    // The long form's walk is the one it always was.
    for (int n = 1; n <= ElementCount; ++n)
        for (Step step : {Step::Left, Step::Right, Step::Up, Step::Down, Step::RowStart, Step::RowEnd})
            EXPECT_EQ(StepFrom(Long, n, step), StepFrom(n, step));
}

TEST(ShortTableSpeech, CellsSayWhereTheElementStandsAndHeadersNameRowsAndColumns) {
    const std::pair<int, std::u16string> names[] = {
        {26, u"26 Железо, феррум, восьмая группа, побочная подгруппа, 4 период"},
        {19, u"19 Калий, первая группа, главная подгруппа, 4 период"},
        {29, u"29 Медь, купрум, первая группа, побочная подгруппа, 4 период"},
        {2, u"2 Гелий, восьмая группа, главная подгруппа, 1 период"},
        {58, u"58 Церий, лантаноид, 6 период"},
        {92, u"92 Уран, актиноид, 7 период"},
    };
    for (const auto& [n, name] : names)
        EXPECT_EQ(SpokenCellName(Short, n), name);
    EXPECT_EQ(SpokenCellName(Long, 26), u"26 Железо, феррум");

    EXPECT_EQ(ColumnHeader(Short, 0), u"первая группа, главная подгруппа");
    EXPECT_EQ(ColumnHeader(Short, 13), u"седьмая группа, побочная подгруппа");
    EXPECT_EQ(ColumnHeader(Short, 14), u"восьмая группа, главная подгруппа");
    EXPECT_EQ(ColumnHeader(Short, 17), u"восьмая группа, побочная подгруппа");
    EXPECT_EQ(RowHeader(Short, 0), u"1 период, 1 ряд");
    EXPECT_EQ(RowHeader(Short, 4), u"4 период, 5 ряд");
    EXPECT_EQ(RowHeader(Short, 10), u"7 период, 11 ряд");
    EXPECT_EQ(RowHeader(Short, 11), u"Лантаноиды");
    EXPECT_EQ(RowHeader(Short, 12), u"Актиноиды");
    for (const int outside : {-1, ShortGridColumnCount})
        EXPECT_EQ(ColumnHeader(Short, outside), u"");
    EXPECT_EQ(RowHeader(Short, ShortGridRowCount), u"");
    // The long form's headings are those a screen reader gives its grid.
    EXPECT_EQ(RowHeader(Long, 3), u"четвёртый период");
    EXPECT_EQ(ColumnHeader(Long, 7), u"восьмая группа, побочная подгруппа");
}

// Each element's fill, and the colour of its texts, as a paint of either form draws its cell.
struct CellLook {
    Colour fill;
    BrushStyle brush;
    std::optional<Colour> text; // none for a blank cell
};

std::map<int, CellLook> CellLooks(const DisplayState& state, TableLayout layout) {
    const PictureSize size = TablePictureSize(layout);
    RecordingCanvas canvas(size.width, size.height);
    PaintTable(canvas, state, layout);
    std::map<int, CellLook> looks;
    int current = 0;
    for (const DrawCall& call : canvas.calls) {
        if (call.kind == DrawCall::Kind::Rectangle) {
            current = 0;
            for (int n = 1; n <= ElementCount; ++n) {
                const PixelRect a = CellArea(layout, state.cellWidth, n);
                if (call.args[0] == a.left && call.args[1] == a.top) {
                    current = n;
                    looks[n] = {call.brushColour, call.brushStyle, std::nullopt};
                }
            }
        } else if (call.kind == DrawCall::Kind::Text && current != 0 && call.text == ElementSymbol(current)) {
            looks[current].text = call.fontColour;
        }
    }
    return looks;
}

TEST(ShortTablePainter, ColoursEveryElementAsTheLongFormDoes) {
    for (const ColourPalette palette : {ColourPalette::Default, ColourPalette::Contrast})
        for (int p = 0; p < PropertyCount; ++p) {
            const DisplayState state =
                ChoosePalette(ChooseProperty(DisplayState{}, static_cast<Property>(p)), palette);
            const std::map<int, CellLook> longLooks = CellLooks(state, Long);
            const std::map<int, CellLook> shortLooks = CellLooks(state, Short);
            ASSERT_EQ(shortLooks.size(), static_cast<std::size_t>(ElementCount)) << p;
            for (int n = 1; n <= ElementCount; ++n) {
                EXPECT_EQ(shortLooks.at(n).fill, longLooks.at(n).fill)
                    << "property " << p << ", element " << n;
                EXPECT_EQ(shortLooks.at(n).text, longLooks.at(n).text)
                    << "property " << p << ", element " << n;
            }
        }
}

TEST(ShortTablePainter, HiddenElementsAreOutlinesAsInTheLongForm) {
    DisplayState state = ChooseProperty(DisplayState{}, Property::Density);
    state.showMetals = false;
    state.historyMode = true;
    state.historyYear = 1800;
    const std::map<int, CellLook> longLooks = CellLooks(state, Long);
    const std::map<int, CellLook> shortLooks = CellLooks(state, Short);
    int hidden = 0;
    for (int n = 1; n <= ElementCount; ++n) {
        const bool shown = IsElementShown(state, n);
        hidden += shown ? 0 : 1;
        EXPECT_EQ(shortLooks.at(n).brush, shown ? BrushStyle::Solid : BrushStyle::Clear) << n;
        EXPECT_EQ(shortLooks.at(n).text.has_value(), shown) << n;
        EXPECT_EQ(longLooks.at(n).text.has_value(), shown) << n;
    }
    EXPECT_GT(hidden, 60);
}

TEST(ShortTablePainter, CellsHoldTheirTextsAndTheFormulaRowsAndMarksStand) {
    const DisplayState state =
        ChoosePalette(ChooseProperty(DisplayState{}, Property::Oxide), ColourPalette::Contrast);
    RecordingCanvas canvas(ShortTableWidth, ShortTableHeight);
    PaintShortTable(canvas, state);
    std::multiset<std::u16string> texts;
    for (const DrawCall& call : canvas.calls)
        if (call.kind == DrawCall::Kind::Text) {
            texts.insert(call.text);
            EXPECT_GE(call.args[0], 0) << std::string(call.text.begin(), call.text.end());
            EXPECT_LT(call.args[0], ShortTableWidth);
            EXPECT_LT(call.args[1], ShortTableHeight);
        }
    for (const std::u16string_view formula :
         {u"R₂O", u"RO", u"R₂O₃", u"RO₂", u"R₂O₅", u"RO₃", u"R₂O₇", u"RO₄", u"RH₄", u"RH₃", u"H₂R", u"HR"})
        EXPECT_EQ(texts.count(std::u16string(formula)), 1u);
    EXPECT_EQ(texts.count(u"Железо"), 1u);
    EXPECT_EQ(texts.count(u"55.845"), 1u);                      // Fe's mass as the list has it
    EXPECT_EQ(texts.count(u"22.99"), 1u);                       // Na's 22.989768 to three decimals
    EXPECT_EQ(texts.count(u"[209]") + texts.count(u"209"), 1u); // Po: the list's text
    EXPECT_EQ(texts.count(u"*"), 1u);                           // La's mark
    EXPECT_EQ(texts.count(u"**"), 1u);                          // Ac's
    EXPECT_EQ(texts.count(u"* Лантаноиды"), 1u);
    EXPECT_EQ(texts.count(u"** Актиноиды"), 1u);
    for (const std::u16string_view numeral : GroupNumerals)
        EXPECT_GE(texts.count(std::u16string(numeral)), 1u);
    // The contrast palette marks each cell with its class's digit, as the long form's cells are.
    int marks = 0;
    for (const std::u16string& text : texts)
        marks += text.size() == 1 && text[0] >= u'0' && text[0] <= u'9' ? 1 : 0;
    EXPECT_GE(marks, ElementCount);
}

// A recording canvas whose texts are as wide as their font is large, per character and point.
class SizedTextCanvas : public RecordingCanvas {
public:
    explicit SizedTextCanvas(int pixelsPerPoint)
        : RecordingCanvas(ShortTableWidth, ShortTableHeight)
        , pixelsPerPoint_(pixelsPerPoint) {}
    int TextWidth(std::u16string_view text) const override {
        return pixelsPerPoint_ * GetFontSize() * static_cast<int>(text.size());
    }

private:
    int pixelsPerPoint_;
};

TEST(ShortTablePainter, NamesTooLongForTheirCellsAreDrawnAtTheLargestSizeThatFits) {
    // 56 pixels from the name's start to the cell's edge.
    struct Case {
        int n;
        int pixelsPerPoint;
        int points;
    };
    const Case cases[] = {
        {26, 1, 6},  // "Железо", 36 pixels at 6 points
        {59, 1, 6},  // "Празеодим", 54 pixels
        {104, 1, 5}, // "Резерфордий", 66 pixels at 6, 55 at 5
        {26, 2, 4},  // 72 pixels at 6, 60 at 5, 48 at 4
        {104, 2, 4}, // too long even at 4 points, the least size
    };
    for (const Case& c : cases) {
        SizedTextCanvas canvas(c.pixelsPerPoint);
        PaintShortTable(canvas, ChooseProperty(DisplayState{}, Property::Oxide));
        const std::u16string& name = ShownName(FactsOf(c.n));
        const auto drawn = std::find_if(canvas.calls.begin(), canvas.calls.end(), [&](const DrawCall& call) {
            return call.kind == DrawCall::Kind::Text && call.text == name;
        });
        ASSERT_NE(drawn, canvas.calls.end()) << c.n;
        EXPECT_EQ(drawn->fontSize, c.points) << c.n << ", " << c.pixelsPerPoint << " px a point";
    }
}

} // namespace
} // namespace ptable
