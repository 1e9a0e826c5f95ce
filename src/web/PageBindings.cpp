// What the page calls: the core's texts, lists, rules and painter, with the page's one display
// state kept here as the window keeps its own. The page builds its controls from these and sends
// every change of a control through the rule the window's handler calls.

#include "app/ProgramTitle.h"
#include "atom/StructureCaptions.h"
#include "atom/StructurePicture.h"
#include "atom/StructureSheet.h"
#include "data/ElementFacts.h"
#include "data/SheetLine.h"
#include "data/SpeechText.h"
#include "data/SpokenForm.h"
#include "data/TextHelpers.h"
#include "details/DetailSheet.h"
#include "details/IsotopeChart.h"
#include "formula/MassReport.h"
#include "formula/MolarMass.h"
#include "properties/ClassLook.h"
#include "properties/ColourClasses.h"
#include "properties/DisplayRules.h"
#include "properties/PropertyTable.h"
#include "reference/ReferencePainter.h"
#include "reference/SolubilityGrid.h"
#include "text/Catalogue.h"
#include "text/Language.h"
#include "view/ControlCaptions.h"
#include "view/ElementSearch.h"
#include "view/HitTest.h"
#include "view/Legend.h"
#include "view/ShortTableGeometry.h"
#include "view/SpokenTable.h"
#include "view/TableGeometry.h"
#include "view/TableLayout.h"
#include "view/TableNavigation.h"
#include "view/TablePainter.h"
#include "web/HtmlCanvas.h"
#include "web/Utf8Text.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ptable::page {

namespace {

using emscripten::val;

// The page's surfaces, as it registers their contexts: the two on the screen, one the page fills in
// for a picture it saves, copies or prints, and the tools' panels' own.
constexpr int TableSurface = 0;
constexpr int ChartSurface = 1;
constexpr int PictureSurface = 2;
constexpr int ShortTableSurface = 3;
constexpr int StructureSurface = 4;

DisplayState pageState;

val Text(std::u16string_view text) {
    return val(Utf8Text(text));
}

// A sheet's lines as the page lays them out: each {label, value}, without a value where the line
// has no value column.
val SheetLines(const std::vector<SheetLine>& lines) {
    val array = val::array();
    for (const SheetLine& line : lines) {
        val entry = val::object();
        entry.set("label", Text(line.label));
        if (line.value)
            entry.set("value", Text(*line.value));
        array.call<void>("push", entry);
    }
    return array;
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
    texts.set("title", Text(ProgramTitle()));
    texts.set("language", std::string(LanguageCode(InterfaceLanguage())));
    texts.set("languageSwitch", Text(Template(Message::LanguageCaption)));
    // Each language offered under its own name, whatever the language now.
    val languages = val::array();
    for (const Language language : Languages) {
        val entry = val::object();
        entry.set("code", std::string(LanguageCode(language)));
        entry.set("name", Text(Template(Message::LanguageName, language)));
        languages.call<void>("push", entry);
    }
    texts.set("languages", languages);
    texts.set("view", Text(ViewTitle()));
    texts.set("year", Text(YearLabel()));
    texts.set("properties", Text(PropertySelectorTitle()));
    texts.set("temperature", Text(TemperatureLabel()));
    texts.set("degreeSign", Text(DegreeSignLabel()));
    texts.set("commands", Text(CommandButtonCaption()));
    texts.set("print", Text(PrintCaption()));
    texts.set("saveTable", Text(SaveTableCaption()));
    texts.set("copy", Text(CopyCaption()));
    texts.set("contrast", Text(ContrastPaletteCaption()));
    texts.set("pngFormat", Text(PngFormatCaption()));
    texts.set("svgFormat", Text(SvgFormatCaption()));
    texts.set("sheetText", Text(SheetTextCaption()));
    texts.set("tableFileName", Text(TableFileName()));
    texts.set("search", Text(SearchCaption()));
    texts.set("searchPause", static_cast<int>(TypedSearch::Pause.count()));
    texts.set("nothingFound", Text(NothingFoundMark()));
    texts.set("chartTop", Text(ChartCaptionTop()));
    texts.set("chartBottom", Text(ChartCaptionBottom()));
    texts.set("chartName",
              Text(SpokenForm(std::u16string(ChartCaptionTop()) + std::u16string(ChartCaptionBottom()))));
    val properties = val::array();
    val classes = val::array();
    for (std::size_t p = 0; p < PropertyTable.size(); ++p) {
        properties.call<void>("push", Text(PropertyTable[p].caption));
        classes.call<void>("push", Text(SpokenLegendClasses(static_cast<Property>(p))));
    }
    texts.set("propertyCaptions", properties);
    texts.set("propertyClasses", classes);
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
    texts.set("elementCount", ElementCount);
    return texts;
}

// The page's language switch: the language by its code ("ru", "en"), which every text the page
// takes after it is in. An unknown code changes nothing and gives false.
bool SetLanguage(std::string code) {
    const std::optional<Language> language = ValueNamed(LanguageCodes, code);
    if (language)
        SetInterfaceLanguage(*language);
    return language.has_value();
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

void UsePalette(bool contrast) {
    pageState = ChoosePalette(pageState, contrast ? ColourPalette::Contrast : ColourPalette::Default);
}

// The table on the screen's surface or, for a picture, on the page's picture surface.
void PaintTable(bool picture) {
    HtmlCanvas canvas(picture ? PictureSurface : TableSurface, TableWidth, TableHeight);
    ptable::PaintTable(canvas, pageState);
}

// The legend as the painter draws it, for a screen too narrow to read it in the picture: its
// title, then each class's swatch colours ($00BBGGRR), contrast digit (or "") and caption.
val LegendEntries() {
    val legend = val::object();
    val entries = val::array();
    for (const LegendText& text : LegendTexts(pageState)) {
        if (text.colourClass < 0) {
            legend.set("title", Text(text.text));
            continue;
        }
        const ClassLook look = LookOfClass(pageState.palette, pageState.property, text.colourClass);
        val entry = val::object();
        entry.set("fill", static_cast<int>(look.fill));
        entry.set("ink", static_cast<int>(look.text));
        entry.set("mark", look.mark ? Text(std::u16string(1, *look.mark)) : Text(u""));
        entry.set("caption", Text(text.text));
        entries.call<void>("push", entry);
    }
    legend.set("entries", entries);
    return legend;
}

// What history mode shows now, as the window tells it when the mode or its year changes.
val HistorySummary() {
    return Text(SpokenHistorySummary(pageState));
}

// The element the focus moves to from n by one of the table's keys (view/TableNavigation.h).
int StepFrom(int n, Step step) {
    return ptable::StepFrom(n, step);
}

// What typed text finds, as the window's find-as-you-type: a number, a symbol or the start of a
// name in Russian, Latin or English, look-alike letters read as Cyrillic; 0 for nothing.
int FindElement(std::u16string typed) {
    return ptable::FindElement(typed);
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
        cell.set("name", Text(ShownName(element)));
        cell.set("spokenName", Text(SpokenElementName(n)));
        cell.set("description",
                 Text(SpokenElementDescription(
                     pageState, n, ColourClass(pageState.property, element, pageState.temperature))));
        cells.call<void>("push", cell);
    }
    return cells;
}

// Selecting element n: the heading and the sheet's lines, the isotope lines as speech for
// the chart's text alternative, the whole sheet as the window copies it ("label: value" lines),
// the chart drawn in the state's palette on its surface or, for a printed page, on the picture's.
val DescribeElement(int n, bool picture) {
    val described = val::object();
    if (n < 1 || n > ElementCount)
        return described;
    HtmlCanvas chart(picture ? PictureSurface : ChartSurface, ChartWidth, ChartHeight);
    const DetailSheet sheet = ptable::DescribeElement(n, chart, pageState.palette);
    described.set("heading", Text(sheet.heading));
    // The copied text is the window's ("label: value", look-alike letters in Cyrillic); what a
    // screen reader is given is the spoken form.
    const std::u16string copiedHeading = SpeechText(sheet.heading);
    described.set("spokenHeading", Text(SpokenForm(sheet.heading)));
    val isotopes = val::array();
    // The heading panel's caption is padded with spaces, which the copied text leaves out.
    const std::size_t first = copiedHeading.find_first_not_of(u' ');
    std::u16string copied =
        first == std::u16string::npos
            ? std::u16string()
            : copiedHeading.substr(first, copiedHeading.find_last_not_of(u' ') - first + 1);
    for (std::size_t i = 0; i < sheet.lines.size(); ++i) {
        const std::u16string spoken = SpokenSheetLine(sheet.lines[i]);
        if (i >= sheet.firstIsotopeLine)
            isotopes.call<void>("push", Text(SpokenForm(spoken)));
        copied += u'\n' + spoken;
    }
    described.set("lines", SheetLines(sheet.lines));
    described.set("isotopes", isotopes);
    described.set("copyText", Text(copied + u'\n'));
    return described;
}

// --- The molar mass panel --------------------------------------------------------------

val TextArray(const auto& texts) {
    val array = val::array();
    for (const auto& text : texts)
        array.call<void>("push", Text(text));
    return array;
}

// The panel's captions, the roundings with their names, the result table's columns, the note on
// mass numbers and the formula's length limit.
val MolarMassTexts() {
    val texts = val::object();
    texts.set("title", Text(MolarMassTitle()));
    texts.set("formula", Text(FormulaLabel()));
    texts.set("example", Text(FormulaExample()));
    texts.set("rounding", Text(RoundingTitle()));
    texts.set("composition", Text(CompositionName()));
    texts.set("copy", Text(CopyResultCaption()));
    val roundings = val::array();
    for (const RoundingName& rounding : RoundingNames) {
        val entry = val::object();
        entry.set("name", Text(rounding.name));
        entry.set("caption", Text(rounding.caption));
        roundings.call<void>("push", entry);
    }
    texts.set("roundings", roundings);
    texts.set("columns", TextArray(MassColumnCaptions));
    texts.set("massNumberNote", Text(MassNumberNote()));
    texts.set("maxLength", MaxFormulaLength);
    return texts;
}

// The formula worked out with the rounding named `rounding` (a name of RoundingNames; any other
// is exact): {line, rows, notes, copyText} for a result, {error: {message, position, length}} for
// a formula that cannot be read.
val MolarMass(std::string formula, std::string rounding) {
    Rounding chosen = Rounding::Exact;
    for (const RoundingName& entry : RoundingNames)
        if (std::u16string(rounding.begin(), rounding.end()) == entry.name)
            chosen = entry.rounding;
    const auto calculated = CalculateMolarMass(Utf16Text(formula), chosen);
    val answer = val::object();
    if (const auto* error = std::get_if<FormulaError>(&calculated)) {
        val fault = val::object();
        fault.set("message", Text(error->message));
        fault.set("position", error->position);
        fault.set("length", error->length);
        answer.set("error", fault);
        return answer;
    }
    const ptable::MolarMass& result = std::get<ptable::MolarMass>(calculated);
    answer.set("line", Text(MolarMassLine(result)));
    val rows = val::array();
    for (const ElementMass& element : result.elements)
        rows.call<void>("push", TextArray(MassCells(element)));
    answer.set("rows", rows);
    std::vector<std::u16string> notes;
    if (result.charge != 0)
        notes.push_back(ChargeLine(result));
    if (HasMassNumber(result))
        notes.emplace_back(MassNumberNote());
    answer.set("notes", TextArray(notes));
    std::u16string copied;
    for (const std::u16string& line : MassCopyLines(result))
        copied += line + u"\n";
    answer.set("copyText", Text(copied));
    return answer;
}

// --- The short form of the table -------------------------------------------------------

// The short form of the table, in a panel of its own: its texts and sizes, its picture on its
// surface, its hit test, its grid's cells and walk, and find-as-you-type, all the core's.

val ShortTableTexts() {
    val texts = val::object();
    texts.set("title", Text(ShortFormTitle()));
    texts.set("width", ShortTableWidth);
    texts.set("height", ShortTableHeight);
    val rows = val::array();
    for (int row = 0; row < ShortGridRowCount; ++row)
        rows.call<void>("push", Text(RowHeader(TableLayout::Short, row)));
    texts.set("rowHeaders", rows);
    val columns = val::array();
    for (int column = 0; column < ShortGridColumnCount; ++column)
        columns.call<void>("push", Text(ColumnHeader(TableLayout::Short, column)));
    texts.set("columnHeaders", columns);
    return texts;
}

void PaintShortTable() {
    HtmlCanvas canvas(ShortTableSurface, ShortTableWidth, ShortTableHeight);
    ptable::PaintTable(canvas, pageState, TableLayout::Short);
}

int ShortElementAt(int x, int y) {
    return ptable::ShortElementAt(x, y);
}

// The short form's cells row by row: where each lies, its place in the grid and what is said of it.
val ShortGridCells() {
    val cells = val::array();
    for (int row = 0; row < ShortGridRowCount; ++row)
        for (int column = 0; column < ShortGridColumnCount; ++column) {
            const int n = ShortElementInGrid(row, column);
            if (n == 0)
                continue;
            const PixelRect area = ShortCellArea(n);
            val cell = val::object();
            cell.set("number", n);
            cell.set("row", row);
            cell.set("column", column);
            cell.set("left", area.left);
            cell.set("top", area.top);
            cell.set("width", area.width);
            cell.set("height", area.height);
            cell.set("spokenName", Text(SpokenCellName(TableLayout::Short, n)));
            cell.set("description",
                     Text(SpokenElementDescription(
                         pageState, n, ColourClass(pageState.property, FactsOf(n), pageState.temperature))));
            cells.call<void>("push", cell);
        }
    return cells;
}

// The element a step (the order of Step: left, right, up, down, row start, row end, first, last)
// leads to from element n in the short form's grid.
int ShortStep(int n, int step) {
    if (step < 0 || step > static_cast<int>(Step::LastOfAll))
        return n;
    return StepFrom(TableLayout::Short, n, static_cast<Step>(step));
}

// The spoken forms of the core (data/SpokenForm.h, view/SpokenTable.h), for what the page gives a
// screen reader: any shown text as a voice is to say it, and the headings of the grid's rows and
// columns ("четвёртый период", "восьмая группа, побочная подгруппа"; empty where there is none).
std::string SpokenText(const std::u16string& shown) {
    return Utf8Text(SpokenForm(shown));
}

std::string SpokenRowHeading(int row) {
    return row < 0 || row >= GridRowCount ? std::string() : Utf8Text(ptable::SpokenRowHeading(row));
}

std::string SpokenColumnHeading(int column) {
    return column < 0 || column >= GridColumnCount ? std::string()
                                                   : Utf8Text(ptable::SpokenColumnHeading(column));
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
    texts.set("panelTitle", Text(ReferenceSetTitle()));
    texts.set("title", Text(SolubilityTitle()));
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

// The structure panel: the selected atom's lines, spoken lines and picture, of the outer levels'
// boxes or of all.

BoxLevels StructureLevels(bool allLevels) {
    return allLevels ? BoxLevels::All : BoxLevels::Outer;
}

val StructureTexts() {
    val texts = val::object();
    texts.set("title", Text(StructureTitle()));
    texts.set("allLevels", Text(AllLevelsCaption()));
    texts.set("pictureName", Text(StructurePictureName()));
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

// The heading, the sheet's lines and, for a screen reader, the same lines spoken with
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
    described.set("lines", SheetLines(sheet.lines));
    val spoken = val::array();
    for (const std::u16string& line : SpokenStructure(element, BoxedSubshells(StructureOf(element), levels)))
        spoken.call<void>("push", Text(line));
    described.set("spoken", spoken);
    return described;
}

} // namespace

EMSCRIPTEN_BINDINGS(periodic_table) {
    emscripten::function("interfaceTexts", &InterfaceTexts);
    emscripten::function("setLanguage", &SetLanguage);
    emscripten::function("chooseProperty", &ChooseProperty);
    emscripten::function("applyTicks", &ApplyTicks);
    emscripten::function("takeSpinValues", &TakeSpinValues);
    emscripten::function("wholeNumber", &WholeNumber);
    emscripten::function("temperatureShown", &TemperatureShown);
    emscripten::function("usePalette", &UsePalette);
    emscripten::function("paintTable", &PaintTable);
    emscripten::function("legendEntries", &LegendEntries);
    emscripten::function("historySummary", &HistorySummary);
    emscripten::enum_<Step>("Step")
        .value("Left", Step::Left)
        .value("Right", Step::Right)
        .value("Up", Step::Up)
        .value("Down", Step::Down)
        .value("RowStart", Step::RowStart)
        .value("RowEnd", Step::RowEnd)
        .value("FirstOfAll", Step::FirstOfAll)
        .value("LastOfAll", Step::LastOfAll);
    emscripten::function("stepFrom", &StepFrom);
    emscripten::function("findElement", &FindElement);
    emscripten::function("elementAt", &ElementAt);
    emscripten::function("gridCells", &GridCells);
    emscripten::function("describeElement", &DescribeElement);
    emscripten::function("molarMassTexts", &MolarMassTexts);
    emscripten::function("molarMass", &MolarMass);
    emscripten::function("shortTableTexts", &ShortTableTexts);
    emscripten::function("paintShortTable", &PaintShortTable);
    emscripten::function("shortElementAt", &ShortElementAt);
    emscripten::function("shortGridCells", &ShortGridCells);
    emscripten::function("shortStep", &ShortStep);
    emscripten::function("spokenText", &SpokenText);
    emscripten::function("spokenRowHeading", &SpokenRowHeading);
    emscripten::function("spokenColumnHeading", &SpokenColumnHeading);
    emscripten::function("solubilityTexts", &SolubilityTexts);
    emscripten::function("solubilityStep", &SolubilityStep);
    emscripten::function("solubilityHighlight", &SolubilityHighlight);
    emscripten::function("referenceSeries", &ReferenceSeries);
    emscripten::function("structureTexts", &StructureTexts);
    emscripten::function("structureSize", &StructureSize);
    emscripten::function("describeStructure", &DescribeStructure);
}

} // namespace ptable::page
