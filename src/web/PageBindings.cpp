// What the page calls: the core's texts, lists, rules and painter, with the page's one display
// state kept here as the window keeps its own. The page builds its controls from these and sends
// every change of a control through the rule the window's handler calls.

#include "app/ProgramTitle.h"
#include "data/ElementFacts.h"
#include "data/SpeechText.h"
#include "data/TextHelpers.h"
#include "details/DetailSheet.h"
#include "details/IsotopeChart.h"
#include "properties/ColourClasses.h"
#include "properties/DisplayRules.h"
#include "properties/PropertyTable.h"
#include "reference/ReferencePainter.h"
#include "reference/SolubilityGrid.h"
#include "view/ControlCaptions.h"
#include "view/HitTest.h"
#include "view/SpokenTable.h"
#include "view/TableGeometry.h"
#include "view/TablePainter.h"
#include "web/HtmlCanvas.h"
#include "web/Utf8Text.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ptable::page {

namespace {

using emscripten::val;

// The page's surfaces, as it registers their contexts.
constexpr int TableSurface = 0;
constexpr int ChartSurface = 1;

DisplayState pageState;

val Text(std::u16string_view text) {
    return val(Utf8Text(text));
}

val Range(SpinRange range) {
    val object = val::object();
    object.set("minimum", range.minimum);
    object.set("maximum", range.maximum);
    object.set("initial", range.initial);
    return object;
}

val Ticks() {
    val ticks = val::array();
    for (const bool tick : TicksOf(pageState))
        ticks.call<void>("push", tick);
    return ticks;
}

// Everything the page shows before any element is chosen: captions, the selector's properties, the
// check list's items, the spin edits' ranges, the sizes of the table and the chart and the grid.
val InterfaceTexts() {
    val texts = val::object();
    texts.set("title", Text(ProgramTitle));
    texts.set("view", Text(ViewTitle));
    texts.set("year", Text(YearLabel));
    texts.set("properties", Text(PropertySelectorTitle));
    texts.set("temperature", Text(TemperatureLabel));
    texts.set("degreeSign", Text(DegreeSignLabel));
    texts.set("chartTop", Text(ChartCaptionTop));
    texts.set("chartBottom", Text(ChartCaptionBottom));
    texts.set("chartName",
              Text(SpeechText(std::u16string(ChartCaptionTop) + std::u16string(ChartCaptionBottom))));
    val properties = val::array();
    for (const PropertyRow& row : PropertyTable)
        properties.call<void>("push", Text(row.caption));
    texts.set("propertyCaptions", properties);
    val items = val::array();
    for (const FilterItemRow& row : FilterItems)
        items.call<void>("push", Text(row.caption));
    texts.set("filterItems", items);
    texts.set("yearRange", Range(YearRange));
    texts.set("temperatureRange", Range(TemperatureRange));
    texts.set("tableWidth", TableWidth);
    texts.set("tableHeight", TableHeight);
    texts.set("chartWidth", ChartWidth);
    texts.set("chartHeight", ChartHeight);
    texts.set("gridRows", GridRowCount);
    texts.set("gridColumns", GridColumnCount);
    return texts;
}

// Choosing a property resets the filters and history mode; the page shows the ticks it returns.
val ChooseProperty(int property) {
    if (property < 0 || property >= PropertyCount)
        return Ticks();
    pageState = ptable::ChooseProperty(pageState, static_cast<Property>(property));
    return Ticks();
}

void ApplyTicks(val ticks) {
    FilterTicks taken{};
    for (std::size_t i = 0; i < taken.size(); ++i)
        taken[i] = ticks[i].as<bool>();
    pageState = ApplyFilterTicks(pageState, taken);
}

void TakeSpinValues(int year, int temperature) {
    pageState = ptable::TakeSpinValues(pageState, year, temperature);
}

// What a spin edit's text stands for, as the window's spin edits read it: a whole number, or
// none (null) for anything else, which the page then takes as the edit's minimum.
val WholeNumber(std::string text) {
    const IntegerParse parse = ParseInteger(std::u16string(text.begin(), text.end()));
    return parse.errorPosition == 0 ? val(parse.value) : val::null();
}

bool TemperatureShown() {
    return PropertyInfo(pageState.property).source == ColourSource::PhysicalState;
}

void PaintTable() {
    HtmlCanvas canvas(TableSurface, TableWidth, TableHeight);
    ptable::PaintTable(canvas, pageState);
}

int ElementAt(int x, int y) {
    return ptable::ElementAt(pageState.cellWidth, x, y);
}

// The grid's cells in reading order: where each lies in the picture, its place in the grid, what
// it is called and, under the state now, how its colour class is described.
val GridCells() {
    val cells = val::array();
    for (const int n : ElementsInReadingOrder) {
        const ElementFacts& element = FactsOf(n);
        const PixelRect area = HitArea(pageState.cellWidth, n);
        val cell = val::object();
        cell.set("number", n);
        cell.set("row", GridRow(n));
        cell.set("column", ElementColumn(n));
        cell.set("left", area.left);
        cell.set("top", area.top);
        cell.set("width", area.width);
        cell.set("height", area.height);
        cell.set("symbol", Text(ElementSymbol(n)));
        cell.set("name", Text(element.russianName));
        cell.set("spokenName", Text(SpokenElementName(n)));
        cell.set("description",
                 Text(SpokenElementDescription(
                     pageState, n, ColourClass(pageState.property, element, pageState.temperature))));
        cells.call<void>("push", cell);
    }
    return cells;
}

// Selecting element n: the heading and the sheet's lines as text, the isotope lines as speech for
// the chart's text alternative, the chart drawn on its surface.
val DescribeElement(int n) {
    val described = val::object();
    if (n < 1 || n > ElementCount)
        return described;
    HtmlCanvas chart(ChartSurface, ChartWidth, ChartHeight);
    const DetailSheet sheet = ptable::DescribeElement(n, chart);
    described.set("heading", Text(sheet.heading));
    described.set("spokenHeading", Text(SpeechText(sheet.heading)));
    val lines = val::array();
    val isotopes = val::array();
    for (std::size_t i = 0; i < sheet.lines.size(); ++i) {
        lines.call<void>("push", Text(sheet.lines[i]));
        if (i >= sheet.firstIsotopeLine)
            isotopes.call<void>("push", Text(SpokenSheetLine(sheet.lines[i])));
    }
    described.set("lines", lines);
    described.set("isotopes", isotopes);
    return described;
}

// The reference panel: the solubility table, its grid's steps and the highlight an element gives,
// and the two series, all as the core gives them.

val Look(CellLook look) {
    val colours = val::object();
    colours.set("fill", look.fill);
    colours.set("text", look.text);
    return colours;
}

val Ions(const std::vector<Ion>& ions, bool cation, std::u16string (*name)(const SolubilityTable&, int)) {
    val list = val::array();
    for (std::size_t k = 0; k < ions.size(); ++k) {
        val ion = val::object();
        ion.set("ion", Text(IonText(ions[k], cation)));
        ion.set("spoken", Text(name(BuiltinSolubility(), static_cast<int>(k))));
        list.call<void>("push", ion);
    }
    return list;
}

val SolubilityTexts(bool contrast) {
    const SolubilityTable& table = BuiltinSolubility();
    const ColourPalette palette = contrast ? ColourPalette::Contrast : ColourPalette::Default;
    val texts = val::object();
    texts.set("panelTitle", Text(ReferenceSetTitle));
    texts.set("title", Text(SolubilityTitle));
    texts.set("rows", Ions(table.cations, true, &RowName));
    texts.set("columns", Ions(table.anions, false, &ColumnName));
    val cells = val::array();
    for (int row = 0; row < table.RowCount(); ++row) {
        val cellsOfRow = val::array();
        for (int column = 0; column < table.ColumnCount(); ++column) {
            const Solubility kind = table.At(row, column);
            val cell = Look(LookOfSolubility(palette, kind));
            cell.set("letter", Text(KindOf(kind).letter));
            cell.set("sentence", Text(CellSentence(table, {row, column})));
            cell.set("speech", Text(CellSpeech(table, {row, column})));
            cellsOfRow.call<void>("push", cell);
        }
        cells.call<void>("push", cellsOfRow);
    }
    texts.set("cells", cells);
    val legend = val::array();
    for (const SolubilityKind& kind : SolubilityKinds) {
        val entry = Look(LookOfSolubility(palette, kind.kind));
        entry.set("letter", Text(kind.letter));
        entry.set("meaning", Text(kind.legend));
        legend.call<void>("push", entry);
    }
    texts.set("legend", legend);
    texts.set("highlight", Look(HighlightLook(palette)));
    return texts;
}

// The step by a key's name, as the page's keys give it: "Left", "Home", "CtrlEnd" and so on.
val SolubilityStep(int row, int column, std::string key) {
    constexpr std::array<std::pair<std::string_view, Step>, 8> Keys = {{
        {"Left", Step::Left},
        {"Right", Step::Right},
        {"Up", Step::Up},
        {"Down", Step::Down},
        {"Home", Step::RowStart},
        {"End", Step::RowEnd},
        {"CtrlHome", Step::FirstOfAll},
        {"CtrlEnd", Step::LastOfAll},
    }};
    GridCell to{row, column};
    for (const auto& [name, step] : Keys)
        if (key == name)
            to = StepInGrid(BuiltinSolubility(), {row, column}, step);
    val cell = val::object();
    cell.set("row", to.row);
    cell.set("column", to.column);
    return cell;
}

// The row and column element n highlights, -1 for none.
val SolubilityHighlight(int n) {
    const SolubilityTable& table = BuiltinSolubility();
    val highlight = val::object();
    highlight.set("row", table.RowOfElement(n).value_or(-1));
    highlight.set("column", table.ColumnOfElement(n).value_or(-1));
    return highlight;
}

val ReferenceSeries() {
    val list = val::array();
    for (const SeriesFacts& facts : SeriesList) {
        val series = val::object();
        series.set("title", Text(facts.title));
        series.set("valueName", Text(facts.valueName));
        series.set("rule", Text(SeriesRule(facts.series)));
        val members = val::array();
        const std::vector<SeriesMember>& all = BuiltinSeries(facts.series);
        for (std::size_t k = 0; k < all.size(); ++k) {
            val member = val::object();
            member.set("symbol", Text(all[k].symbol));
            member.set("value", Text(ShownValue(all[k])));
            member.set("speech", Text(MemberSpeech(facts.series, static_cast<int>(k))));
            member.set("fill", SeriesCellFill(facts.series, all[k]));
            members.call<void>("push", member);
        }
        series.set("members", members);
        list.call<void>("push", series);
    }
    return list;
}

} // namespace

EMSCRIPTEN_BINDINGS(periodic_table) {
    emscripten::function("interfaceTexts", &InterfaceTexts);
    emscripten::function("chooseProperty", &ChooseProperty);
    emscripten::function("applyTicks", &ApplyTicks);
    emscripten::function("takeSpinValues", &TakeSpinValues);
    emscripten::function("wholeNumber", &WholeNumber);
    emscripten::function("temperatureShown", &TemperatureShown);
    emscripten::function("paintTable", &PaintTable);
    emscripten::function("elementAt", &ElementAt);
    emscripten::function("gridCells", &GridCells);
    emscripten::function("describeElement", &DescribeElement);
    emscripten::function("solubilityTexts", &SolubilityTexts);
    emscripten::function("solubilityStep", &SolubilityStep);
    emscripten::function("solubilityHighlight", &SolubilityHighlight);
    emscripten::function("referenceSeries", &ReferenceSeries);
}

} // namespace ptable::page
