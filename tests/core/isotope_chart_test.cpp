#include "data/BuiltinLists.h"
#include "data/ContrastPalette.h"
#include "data/ElementTable.h"
#include "data/IsotopeList.h"
#include "data/Palette.h"
#include "data/TextHelpers.h"
#include "details/IsotopeChart.h"
#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ptable {
namespace {

using fixtures::DrawCall;
using fixtures::RecordingCanvas;
using Kind = DrawCall::Kind;
using Lines = std::vector<std::u16string>;
using Args = std::vector<int>;

struct Chart {
    Lines lines;
    std::vector<DrawCall> calls;
};

Chart ChartOf(int n, const TextList& isotopes = IsotopeList()) {
    RecordingCanvas canvas(ChartWidth, ChartHeight);
    Chart chart;
    std::vector<SheetLine> lines;
    DrawIsotopeChart(CollectIsotopes(ElementSymbol(n), isotopes), canvas, lines);
    // As the sheet shows them, "label TAB value", which the window's list and the export tool print.
    for (const SheetLine& line : lines)
        chart.lines.push_back(TabbedText(line));
    chart.calls = canvas.calls;
    return chart;
}

// Box, start point and end point of every wedge.
std::vector<Args> Wedges(const Chart& chart) {
    std::vector<Args> wedges;
    for (const DrawCall& call : chart.calls) {
        EXPECT_EQ(call.kind, Kind::Pie);
        EXPECT_EQ(call.penStyle, PenStyle::Solid);
        EXPECT_EQ(call.penColour, Black);
        wedges.push_back(call.args);
    }
    return wedges;
}

TEST(AbundanceText, FifteenDigitsWithoutTrailingZeros) {
    struct Row {
        std::u16string_view listText;
        std::u16string_view shown;
    };
    const Row rows[] = {
        {u"99.985", u"99.985"},
        {u"10.00", u"10"},
        {u"1.020", u"1.02"},
        {u"99.600", u"99.6"},
        {u"1e-10", u"1E-10"},
        {u"1.5e-7", u"1.5E-7"},
        {u"100", u"100"},
        {u"0", u"0"},
        {u"0.000138", u"0.000138"},
        {u"0.0001", u"0.0001"},
        {u"0.00009", u"9E-5"},
        {u"99.999862", u"99.999862"},
        {u"0.333333333333333333", u"0.333333333333333"},
        {u"0.6666666666666666", u"0.666666666666667"},
        {u"999999999999999", u"999999999999999"},
        {u"1e15", u"1E15"},
        {u"123456789012345678", u"1.23456789012346E17"},
        {u"-75.77", u"-75.77"},
    };
    for (const Row& row : rows) {
        const double value = ParseDecimal(row.listText).value;
        EXPECT_EQ(AbundanceText(value), row.shown) << std::string(row.listText.begin(), row.listText.end());
    }
}

TEST(IsotopeChart, Chlorine) {
    const Chart chart = ChartOf(17);
    EXPECT_EQ(chart.lines, (Lines{u"Смешанный элемент", u"\tИзотоп 35 : 75.77 %", u"\tИзотоп 37 : 24.23 %"}));
    EXPECT_EQ(Wedges(chart),
              (std::vector<Args>{{5, 5, 81, 81, 42, -57, 143, 38}, {5, 5, 81, 81, 144, 38, 43, -57}}));
    EXPECT_EQ(chart.calls[0].brushColour, Palette[2]);
    EXPECT_EQ(chart.calls[1].brushColour, Palette[3]);
}

TEST(IsotopeChart, HydrogenAndHeliumShortenTheirFullCircleRecord) {
    const Chart hydrogen = ChartOf(1);
    EXPECT_EQ(hydrogen.lines,
              (Lines{u"Смешанный элемент", u"\tИзотоп 1 : 99.985 %", u"\tИзотоп 2 : 0.015 %"}));
    EXPECT_EQ(Wedges(hydrogen),
              (std::vector<Args>{{5, 5, 81, 81, 42, -57, 45, -57}, {5, 5, 81, 81, 46, -57, 45, -57}}));

    const Chart helium = ChartOf(2);
    EXPECT_EQ(helium.lines,
              (Lines{u"Смешанный элемент", u"\tИзотоп 3 : 0.000138 %", u"\tИзотоп 4 : 99.999862 %"}));
    EXPECT_EQ(Wedges(helium),
              (std::vector<Args>{{5, 5, 81, 81, 42, -57, 43, -57}, {5, 5, 81, 81, 44, -57, 45, -57}}));
}

TEST(IsotopeChart, WholeDiscCases) {
    const Chart fluorine = ChartOf(9);
    EXPECT_EQ(fluorine.lines, (Lines{u"Чистый элемент", u"\tИзотоп 19 : 100 %"}));
    ASSERT_EQ(fluorine.calls.size(), 1u);
    EXPECT_EQ(fluorine.calls[0].kind, Kind::Ellipse);
    EXPECT_EQ(fluorine.calls[0].args, (Args{5, 5, 81, 81}));
    EXPECT_EQ(fluorine.calls[0].brushColour, Palette[3]);

    // A trace at 0 % beside one isotope is no mixture: holmium, beryllium, aluminium and iodine
    // are one-isotope elements, drawn as the whole disc, their traces listed and marked.
    for (const int n : {4, 13, 53, 67}) {
        const Chart chart = ChartOf(n);
        EXPECT_EQ(chart.lines[0], u"Чистый элемент") << n;
        ASSERT_EQ(chart.calls.size(), 1u) << n;
        EXPECT_EQ(chart.calls[0].kind, Kind::Ellipse) << n;
    }
    EXPECT_EQ(ChartOf(67).lines,
              (Lines{u"Чистый элемент", u"\tИзотоп 163 : 0 %, радиоактивен", u"\tИзотоп 165 : 100 %"}));

    // Tellurium's first share is so small that its wedge starts and ends on one ray.
    const std::vector<Args> tellurium = Wedges(ChartOf(52));
    ASSERT_EQ(tellurium.size(), 8u);
    EXPECT_EQ(tellurium[0], (Args{5, 5, 81, 81, 42, -57, 42, -57}));
}

TEST(IsotopeChart, SumsAboveAndBelowAHundredLeaveTheLastWedgeOffTheTop) {
    // Lead's Pb-208 ends at 367.2 degrees, past the top; the trace Pb-210 after it is a sliver.
    const std::vector<Args> lead = Wedges(ChartOf(82));
    ASSERT_EQ(lead.size(), 5u);
    EXPECT_EQ(lead[3], (Args{5, 5, 81, 81, 29, 142, 30, -56}));
    EXPECT_EQ(lead[4], (Args{5, 5, 81, 81, 31, -56, 30, -56}));
    // Cadmium ends at 357.876 degrees, short of the top.
    EXPECT_EQ(Wedges(ChartOf(48)).back(), (Args{5, 5, 81, 81, 93, -44, 47, -57}));
}

TEST(IsotopeChart, EveryRadioactiveIsotopeIsMarked) {
    const Chart uranium = ChartOf(92);
    ASSERT_EQ(uranium.lines.size(), 4u);
    for (std::size_t i = 1; i < uranium.lines.size(); ++i)
        EXPECT_TRUE(uranium.lines[i].ends_with(u" %"
                                               u", радиоактивен"))
            << i;

    // One-isotope elements too: bismuth, thorium and protactinium.
    EXPECT_EQ(ChartOf(83).lines, (Lines{u"Чистый элемент", u"\tИзотоп 209 : 100 %, радиоактивен"}));
    EXPECT_EQ(ChartOf(90).lines, (Lines{u"Чистый элемент", u"\tИзотоп 232 : 100 %, радиоактивен"}));
    EXPECT_EQ(ChartOf(91).lines, (Lines{u"Чистый элемент", u"\tИзотоп 231 : 100 %, радиоактивен"}));
}

TEST(IsotopeChart, NoIsotopesDrawsNothing) {
    for (const int n : {43, 61, 84, 87, 93, 118}) {
        const Chart chart = ChartOf(n);
        EXPECT_EQ(chart.lines, (Lines{u"Стабильных изотопов нет"})) << n;
        EXPECT_TRUE(chart.calls.empty()) << n;
    }
}

TEST(IsotopeChart, TinColoursItsTenWedgesFromPaletteEntryTwo) {
    const Chart tin = ChartOf(50);
    ASSERT_EQ(tin.calls.size(), 10u);
    for (std::size_t k = 0; k < tin.calls.size(); ++k)
        EXPECT_EQ(tin.calls[k].brushColour, Palette[k + 2]) << k;
}

// The contrast palette fills the wedges with its categorical colours in turn, the pure element's
// disc with the first; neighbouring wedges never share a colour, the last and the first included.
TEST(IsotopeChart, ContrastPaletteTakesTheCategoryColoursAndNeverRepeatsANeighbour) {
    const auto fills = [](int n, const TextList& isotopes) {
        RecordingCanvas canvas(ChartWidth, ChartHeight);
        std::vector<SheetLine> lines;
        DrawIsotopeChart(CollectIsotopes(ElementSymbol(n), isotopes), canvas, lines, ColourPalette::Contrast);
        std::vector<Colour> colours;
        for (const DrawCall& call : canvas.calls)
            colours.push_back(call.brushColour);
        return colours;
    };
    EXPECT_EQ(fills(9, IsotopeList()), std::vector<Colour>{CategoryColours[0]}); // fluorine alone
    const std::vector<Colour> tin = fills(50, IsotopeList());
    ASSERT_EQ(tin.size(), 10u);
    for (std::size_t k = 0; k < CategoryColours.size(); ++k)
        EXPECT_EQ(tin[k], CategoryColours[k]) << k;
    for (const std::size_t count : {2u, 8u, 9u, 10u, 15u, 17u}) {
        TextList list;
        for (std::size_t k = 0; k < count; ++k)
            list.insert(list.end(), {u"Sn-" + IntToText(static_cast<int>(100 + k)), u"5"});
        const std::vector<Colour> wedges = fills(50, list);
        ASSERT_EQ(wedges.size(), std::min(count, MaxIsotopeRecords));
        for (std::size_t k = 0; k < wedges.size(); ++k)
            EXPECT_NE(wedges[k], wedges[(k + 1) % wedges.size()]) << count << " wedges, " << k;
    }
}

TEST(IsotopeChart, HoldsAtMostFifteenRecords) {
    TextList list;
    for (int mass = 100; mass < 120; ++mass) {
        list.push_back(u"Sn-" + IntToText(mass));
        list.push_back(u"5");
    }
    list.insert(list.end(), {u"F-19", u"100"});
    const Chart chart = ChartOf(50, list);
    ASSERT_EQ(chart.lines.size(), 16u);
    EXPECT_EQ(chart.lines.back(), u"\tИзотоп 114 : 5 %");
    ASSERT_EQ(chart.calls.size(), 15u);
    EXPECT_EQ(chart.calls.back().brushColour, Palette[16]);
    // The walk goes on past the records it does not keep.
    EXPECT_EQ(CollectIsotopes(u"F", list).size(), 1u);
}

TEST(CollectIsotopes, MatchesTheWholeSymbolWithCaseAndTakesTheNextLine) {
    const TextList list = {u"C-12",  u"98.9", u"Cl-35", u"75",    u"c-13",  u"1",
                           u"CO-59", u"2",    u"C-*14", u"1e-10", u"Co-59", u"100"};
    const std::vector<IsotopeRecord> carbon = CollectIsotopes(u"C", list);
    ASSERT_EQ(carbon.size(), 2u);
    EXPECT_EQ(carbon[0].massNumber, 12);
    EXPECT_DOUBLE_EQ(carbon[0].abundance, 98.9);
    EXPECT_FALSE(carbon[0].radioactive);
    EXPECT_EQ(carbon[1].massNumber, 14);
    EXPECT_DOUBLE_EQ(carbon[1].abundance, 1e-10);
    EXPECT_TRUE(carbon[1].radioactive);

    // A matching line takes the next line as its abundance even when that line looks like a name.
    const std::vector<IsotopeRecord> taken = CollectIsotopes(u"Y", {u"X-1", u"Y-2", u"Y-3", u"7"});
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].massNumber, 2);
    EXPECT_EQ(taken[0].abundance, 0.0);

    // A list ending on a name line gives that record an empty abundance line, read as 0.
    const std::vector<IsotopeRecord> last = CollectIsotopes(u"F", {u"F-19"});
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].abundance, 0.0);
    EXPECT_TRUE(CollectIsotopes(u"F", {}).empty());
}

// Read for every symbol at once, each symbol still pairs its own lines: a line that one symbol's
// record takes as its abundance is a record of another symbol.
TEST(IsotopeIndex, GivesEachSymbolItsOwnWalk) {
    const TextList list = {u"H-1", u"He-4", u"He-3", u"1", u"H-2", u"5"};
    const IsotopeIndex index(list);
    const auto masses = [&index](std::u16string_view symbol) {
        std::vector<int> numbers;
        for (const IsotopeRecord& record : index.Of(symbol))
            numbers.push_back(record.massNumber);
        return numbers;
    };
    EXPECT_EQ(masses(u"H"), (std::vector<int>{1, 2}));
    EXPECT_EQ(masses(u"He"), (std::vector<int>{4}));
    EXPECT_EQ(index.Of(u"H")[1].abundance, 5.0);
    EXPECT_TRUE(index.Of(u"Li").empty());
}

} // namespace
} // namespace ptable
