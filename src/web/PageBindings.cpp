// What the page calls: the core's texts, lists, rules and painter, with the page's one display
// state kept here as the window keeps its own. The page builds its controls from these and sends
// every change of a control through the rule the window's handler calls.

#include "app/ProgramTitle.h"
#include "atom/StructureCaptions.h"
#include "atom/StructurePicture.h"
#include "atom/StructureSheet.h"
#include "data/ElementFacts.h"
#include "data/SpeechText.h"
#include "data/TextHelpers.h"
#include "details/DetailSheet.h"
#include "details/IsotopeChart.h"
#include "properties/ColourClasses.h"
#include "properties/DisplayRules.h"
#include "properties/PropertyTable.h"
#include "view/ControlCaptions.h"
#include "view/HitTest.h"
#include "view/SpokenTable.h"
#include "view/TableGeometry.h"
#include "view/TablePainter.h"
#include "web/HtmlCanvas.h"
#include "web/Utf8Text.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <string>
#include <string_view>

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

// The structure panel: the selected atom's lines, spoken lines and picture, of the outer levels'
// boxes or of all.
constexpr int StructureSurface = 2;

BoxLevels StructureLevels(bool allLevels) {
    return allLevels ? BoxLevels::All : BoxLevels::Outer;
}

val StructureTexts() {
    val texts = val::object();
    texts.set("title", Text(StructureTitle));
    texts.set("allLevels", Text(AllLevelsCaption));
    texts.set("pictureName", Text(StructurePictureName));
    return texts;
}

// The picture's size, for the page to prepare its surface before the picture is drawn.
val StructureSize(int n, bool allLevels) {
    val size = val::object();
    if (n < 1 || n > ElementCount)
        return size;
    const PictureSize picture = StructurePictureSize(StructureOf(FactsOf(n)), StructureLevels(allLevels));
    size.set("width", picture.width);
    size.set("height", picture.height);
    return size;
}

// The heading, the lines "label TAB value" and, for a screen reader, the same lines spoken with
// the superscripts as numbers followed by one line for each subshell of the boxes; the picture
// drawn on its surface.
val DescribeStructure(int n, bool allLevels) {
    val described = val::object();
    if (n < 1 || n > ElementCount)
        return described;
    const ElementFacts& element = FactsOf(n);
    const BoxLevels levels = StructureLevels(allLevels);
    const PictureSize size = StructurePictureSize(StructureOf(element), levels);
    HtmlCanvas canvas(StructureSurface, size.width, size.height);
    DrawStructure(canvas, element, levels);
    const StructureSheet sheet = BuildStructureSheet(element);
    described.set("heading", Text(sheet.heading));
    described.set("spokenHeading", Text(SpeechText(sheet.heading)));
    val lines = val::array();
    for (const std::u16string& line : sheet.lines)
        lines.call<void>("push", Text(line));
    described.set("lines", lines);
    val spoken = val::array();
    for (const std::u16string& line : SpokenStructure(element, BoxedSubshells(StructureOf(element), levels)))
        spoken.call<void>("push", Text(line));
    described.set("spoken", spoken);
    return described;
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
    emscripten::function("structureTexts", &StructureTexts);
    emscripten::function("structureSize", &StructureSize);
    emscripten::function("describeStructure", &DescribeStructure);
}

} // namespace ptable::page
