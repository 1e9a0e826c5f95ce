// The core in English: every text it shows or gives a screen reader, from the catalogue and from the
// built-in lists' English twins, holds no Russian letter; and the English lists stand line for line
// with the Russian ones.
#include "atom/ElectronStructure.h"
#include "atom/StructurePicture.h"
#include "atom/StructureSheet.h"
#include "data/BuiltinLists.h"
#include "data/ElementFacts.h"
#include "data/SpeechText.h"
#include "data/SpokenForm.h"
#include "details/DetailSheet.h"
#include "formula/MassReport.h"
#include "formula/MassTablePainter.h"
#include "formula/MolarMass.h"
#include "properties/DisplayRules.h"
#include "properties/ElementDataTable.h"
#include "properties/FilterItems.h"
#include "properties/LegendCaption.h"
#include "properties/PropertyTable.h"
#include "reference/ReferenceLists.h"
#include "reference/ReferencePainter.h"
#include "reference/ReferenceText.h"
#include "reference/SolubilityGrid.h"
#include "support/MixedWords.h"
#include "support/RecordingCanvas.h"
#include "view/ElementSearch.h"
#include "view/Legend.h"
#include "view/SpokenTable.h"
#include "view/TableLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace ptable {
namespace {

using fixtures::DrawCall;
using fixtures::RecordingCanvas;
using fixtures::Utf8;

bool HasCyrillic(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return c >= u'\u0400' && c <= u'\u04FF'; });
}

// Sets the interface language for a test and gives Russian back after it, whatever it checked.
class InEnglish : public ::testing::Test {
protected:
    void SetUp() override { SetInterfaceLanguage(Language::English); }
    void TearDown() override { SetInterfaceLanguage(Language::Russian); }

    // Notes a text where it was met; the test fails on the first Russian letter of each.
    void Check(std::u16string_view text, const std::string& where) {
        ++checked_;
        if (HasCyrillic(text))
            ADD_FAILURE() << where << ": \"" << Utf8(text) << "\"";
    }
    void CheckDrawn(const RecordingCanvas& canvas, const std::string& where) {
        for (const DrawCall& call : canvas.calls)
            if (call.kind == DrawCall::Kind::Text)
                Check(call.text, where);
    }
    // Every field but the Russian name's, which says what it holds.
    void CheckRows(const DataRows& rows, const std::string& where) {
        for (const std::vector<DataCell>& row : rows.rows)
            for (std::size_t k = 0; k < row.size(); ++k)
                if (const auto* text = std::get_if<std::u16string>(&row[k]);
                    text && rows.keys[k] != u"name_russian")
                    Check(*text, where + " " + Utf8(rows.keys[k]));
    }
    void CheckSheet(const std::vector<SheetLine>& lines, const std::string& where) {
        for (const SheetLine& line : lines) {
            Check(line.label, where);
            Check(line.value.value_or(u""), where);
            Check(SpokenSheetLine(line), where);
        }
    }

    int checked_ = 0;
};

DisplayState EveryElementShown(Property property) {
    FilterTicks ticks;
    ticks.fill(true);
    ticks[static_cast<std::size_t>(FilterItemIndex(FilterItem::History))] = false;
    return ChooseProperty(ApplyFilterTicks(DisplayState{}, ticks), property);
}

TEST_F(InEnglish, TheTableItsLegendAndWhatIsSaidOfThemHoldNoRussianLetter) {
    for (int p = 0; p < PropertyCount; ++p) {
        const auto property = static_cast<Property>(p);
        const std::string where = "property " + std::to_string(p);
        Check(Caption(property), where);
        for (int k = 0; k < ColourClassCount; ++k)
            Check(LegendCaption(property, k), where);
        Check(SpokenLegendClasses(property), where);
        const DisplayState state = EveryElementShown(property);
        Check(LegendTitle(state), where);
        for (const TableLayout layout : {TableLayout::Long, TableLayout::Short}) {
            RecordingCanvas canvas(TablePictureSize(layout).width, TablePictureSize(layout).height);
            PaintTable(canvas, state, layout);
            CheckDrawn(canvas, where + " painted");
        }
        for (int n = 1; n <= ElementCount; ++n)
            for (int k = -1; k < ColourClassCount; ++k)
                Check(SpokenElementDescription(state, n, k < 0 ? std::nullopt : std::optional<int>(k)),
                      where);
    }
    for (int item = 0; item < FilterItemCount; ++item)
        Check(FilterCaption(static_cast<FilterItem>(item)), "filter");
    for (const TableLayout layout : {TableLayout::Long, TableLayout::Short}) {
        for (int row = 0; row < GridRows(layout); ++row)
            Check(RowHeader(layout, row), "row header");
        for (int column = 0; column < GridColumns(layout); ++column)
            Check(ColumnHeader(layout, column), "column header");
        for (int n = 1; n <= ElementCount; ++n)
            Check(SpokenCellName(layout, n), "cell name");
    }
    DisplayState history = EveryElementShown(Property::Discovery);
    history.historyMode = true;
    history.historyYear = 1800;
    Check(SpokenHistorySummary(history), "history");
    Check(SpokenHistorySummary(EveryElementShown(Property::Discovery)), "history off");
    for (int n = 1; n <= ElementCount; ++n)
        Check(SpokenElementDescription(history, n, std::nullopt), "hidden by history");
    EXPECT_GT(checked_, 10000);
}

TEST_F(InEnglish, EveryElementsSheetStructureAndDataRowsHoldNoRussianLetter) {
    for (int n = 1; n <= ElementCount; ++n) {
        const std::string where = "element " + std::to_string(n);
        RecordingCanvas chart;
        const DetailSheet sheet = DescribeElement(n, chart);
        Check(sheet.heading, where);
        CheckSheet(sheet.lines, where);
        CheckDrawn(chart, where + " chart");
        Check(SpokenSelection(sheet, sheet.lines.size()), where);
        Check(SpokenElementName(n), where);

        const ElementFacts& element = FactsOf(n);
        const StructureSheet structure = BuildStructureSheet(element);
        Check(structure.heading, where);
        CheckSheet(structure.lines, where);
        for (const BoxLevels levels : {BoxLevels::Outer, BoxLevels::All}) {
            const AtomStructure atom = StructureOf(element);
            for (const std::u16string& spoken : SpokenStructure(element, BoxedSubshells(atom, levels)))
                Check(spoken, where);
            RecordingCanvas picture(StructurePictureSize(atom, levels).width,
                                    StructurePictureSize(atom, levels).height);
            DrawStructure(picture, element, levels);
            CheckDrawn(picture, where + " structure");
        }
    }
    CheckRows(ElementDataRows(BuiltinElementFacts()), "data rows");
}

TEST_F(InEnglish, TheReferenceSetAndTheMolarMassToolHoldNoRussianLetter) {
    // The list's letters are the Russian table's in every language.
    const std::optional<SolubilityTable> read = ReadSolubilityTable(SolubilityList());
    ASSERT_TRUE(read);
    const SolubilityTable& table = BuiltinSolubility();
    ASSERT_EQ(table.RowCount(), read->RowCount());
    EXPECT_EQ(IonName(table.anions.front()), u"hydroxide");
    EXPECT_EQ(IonName(table.cations.back()), u"copper(II)");
    EXPECT_EQ(IonName(table.cations.back(), Language::Russian), u"медь(II)");
    const SeriesMember& zinc = BuiltinSeries(Series::Activity)[9];
    ASSERT_EQ(zinc.symbol, u"Zn");
    EXPECT_EQ(ShownValue(zinc), u"−0.7618");
    EXPECT_EQ(ShownValue(zinc, Language::Russian), u"−0,7618");
    RecordingCanvas solubility(SolubilityWidth(table), SolubilityHeight(table));
    PaintSolubility(solubility, table, ColourPalette::Default);
    CheckDrawn(solubility, "solubility table");
    for (const std::u16string& line : SolubilityLines(table))
        Check(line, "solubility lines");
    CheckRows(SolubilityRows(table), "solubility rows");
    for (int row = 0; row < table.RowCount(); ++row) {
        Check(RowName(table, row), "cation");
        for (int column = 0; column < table.ColumnCount(); ++column) {
            Check(CellSentence(table, {row, column}), "solubility cell");
            Check(CellSpeech(table, {row, column}), "solubility cell");
        }
    }
    for (int column = 0; column < table.ColumnCount(); ++column)
        Check(ColumnName(table, column), "anion");
    for (const SeriesFacts& facts : SeriesList) {
        RecordingCanvas series(SeriesWidth(facts.series), SeriesHeight());
        PaintSeries(series, facts.series);
        CheckDrawn(series, "series");
        for (const std::u16string& line : SeriesLines(facts.series))
            Check(line, "series lines");
        CheckRows(SeriesRows(facts.series), "series rows");
        for (int k = 0; k < static_cast<int>(BuiltinSeries(facts.series).size()); ++k)
            Check(MemberSpeech(facts.series, k), "series member");
    }
    for (const std::u16string_view formula : {u"H2SO4", u"CuSO4*5H2O", u"[Fe(CN)6]3-", u"Tc", u"Og2"}) {
        for (const Rounding rounding : {Rounding::Exact, Rounding::School}) {
            const auto result = CalculateMolarMass(formula, rounding);
            ASSERT_TRUE(std::holds_alternative<MolarMass>(result)) << Utf8(formula);
            const MolarMass& mass = std::get<MolarMass>(result);
            for (const std::u16string& line : MassReportLines(mass))
                Check(line, "mass report");
            for (const std::u16string& line : MassCopyLines(mass))
                Check(line, "mass copy");
            CheckRows(MassDataRows(mass), "mass rows");
            RecordingCanvas picture(MassPictureSizeOf(mass).width, MassPictureSizeOf(mass).height);
            PaintMassTable(mass, picture);
            CheckDrawn(picture, "mass picture");
        }
    }
}

// The twin list has the Russian list's lines: the same empty ones, and every number of a range
// exactly as the Russian one writes it.
TEST(EnglishCaptionList, StandsLineForLineWithTheRussianOne) {
    const TextList& russian = CaptionList(Language::Russian);
    const TextList& english = CaptionList(Language::English);
    ASSERT_EQ(english.size(), russian.size());
    ASSERT_EQ(english.size(), 207u);
    const auto numbers = [](std::u16string_view line) {
        std::u16string kept;
        for (const char16_t c : line)
            if ((c >= u'0' && c <= u'9') || c == u'.' || c == u'−' || c == u'–' || c == u'+' || c == u',')
                kept += c;
            else if (!kept.empty() && kept.back() != u' ')
                kept += u' ';
        while (!kept.empty() && kept.back() == u' ')
            kept.pop_back();
        return kept;
    };
    for (std::size_t k = 0; k < russian.size(); ++k) {
        EXPECT_EQ(english[k].empty(), russian[k].empty()) << "line " << k + 1;
        EXPECT_EQ(numbers(english[k]), numbers(russian[k])) << "line " << k + 1 << ": " << Utf8(english[k]);
        EXPECT_FALSE(HasCyrillic(english[k])) << "line " << k + 1;
    }
    EXPECT_EQ(LegendCaption(Property::PhysicalState, 0, Language::English), u"unknown (synthetic)");
    EXPECT_EQ(LegendCaption(Property::Density, 8, Language::English), u"over 15 g/cm³");
    EXPECT_EQ(LegendCaption(Property::Density, 8, Language::Russian), u"более 15 г/см³");
}

// IUPAC's spellings, the newest names among them, shown and found in English; the Russian and
// Latin names are still found.
TEST_F(InEnglish, ElementsAreNamedAsIupacSpellsThem) {
    const std::vector<std::pair<int, std::u16string_view>> names = {
        {13, u"Aluminium"},  {16, u"Sulfur"},     {55, u"Caesium"},     {113, u"Nihonium"},
        {114, u"Flerovium"}, {115, u"Moscovium"}, {117, u"Tennessine"}, {118, u"Oganesson"}};
    for (const auto& [n, name] : names) {
        EXPECT_EQ(ShownName(FactsOf(n)), name) << n;
        EXPECT_EQ(ShownName(FactsOf(n), Language::Russian), FactsOf(n).russianName) << n;
        RecordingCanvas chart;
        EXPECT_NE(DescribeElement(n, chart).heading.find(name), std::u16string::npos) << n;
        EXPECT_EQ(FindElement(name), n);
    }
    for (int n = 1; n <= ElementCount; ++n) {
        ASSERT_TRUE(FactsOf(n).englishName) << n;
        EXPECT_FALSE(HasCyrillic(ShownDiscovery(FactsOf(n)))) << n;
    }
    EXPECT_EQ(FindElement(u"желез"), 26);
    EXPECT_EQ(FindElement(u"Ferr"), 26);
    EXPECT_EQ(FindElement(u"iro"), 26);
    EXPECT_EQ(ShownDiscovery(FactsOf(1)), u"1766, Cavendish");
    EXPECT_EQ(ShownDiscovery(FactsOf(1), Language::Russian), u"1766, Кавендиш");
}

TEST_F(InEnglish, SpeechKeepsDigitsAndSaysUnitsAndMarksInEnglish) {
    const std::vector<std::pair<std::u16string_view, std::u16string_view>> cases = {
        {u"Density: 7.874 g/cm³", u"Density, 7.874 grams per cubic centimetre"},
        {u"1 g/cm³", u"1 gram per cubic centimetre"},
        {u"0 – 1 g/cm³", u"0 to 1 grams per cubic centimetre"},
        {u"below −100 °C", u"below minus 100 degrees Celsius"},
        {u"−100 – 0 °C", u"minus 100 to 0 degrees Celsius"},
        {u"0.7 – 0.9", u"0.7 to 0.9"},
        {u"Melting point: -259.14 °C", u"Melting point, minus 259.14 degrees Celsius"},
        {u"0.2 – 0.4 J/(g·K)", u"0.2 to 0.4 joules per gram kelvin"},
        {u"over 800 kJ/mol", u"over 800 kilojoules per mole"},
        {u"5 – 6 eV", u"5 to 6 electronvolts"},
        {u"0.01 – 0.2 Å", u"0.01 to 0.2 angstroms"},
        {u"under 0.2 mg/kg", u"under 0.2 milligrams per kilogram"},
        {u"Isotope 1H: 99.9885 %", u"Isotope 1 H, 99.9885 percent"},
        {u"basic/acidic", u"basic or acidic"},
        {u"[Ar] 3d6 4s2", u"Ar 3 d 6 4 s 2"},
        {u"1E-10 %", u"1 times 10 to the power minus 10 percent"},
        {u"-", u"dash"},
        {u"Gay-Lussac", u"Gay Lussac"},
        {u"Born–Haber cycle", u"Born Haber cycle"},
        {u"2.10 (on a scale). Discovery: 1774", u"2.10, on a scale. Discovery, 1774"},
    };
    for (const auto& [shown, said] : cases)
        EXPECT_EQ(SpokenForm(shown), said) << Utf8(shown);
    EXPECT_EQ(SymbolReading(26), u"iron");
    EXPECT_FALSE(SchoolReading(26));
    EXPECT_EQ(Ordinal(4, true), u"4");
    EXPECT_EQ(SpokenElementName(26), u"26 Iron");
}

// The English rules are chosen by the language: Russian is read by the Russian ones as before.
TEST(SpeechInRussian, StaysRussianAfterEnglishWasChosen) {
    SetInterfaceLanguage(Language::English);
    const std::u16string english = SpokenForm(u"Плотность\t7.874 г/см³");
    SetInterfaceLanguage(Language::Russian);
    EXPECT_TRUE(SpokenForm(u"Плотность\t7.874 г/см³").starts_with(u"Плотность, семь целых восемьсот"));
    EXPECT_NE(english, SpokenForm(u"Плотность\t7.874 г/см³"));
    EXPECT_EQ(SymbolReading(26), u"феррум");
    EXPECT_EQ(SpokenElementName(26), u"26 Железо, феррум");
}

} // namespace
} // namespace ptable
