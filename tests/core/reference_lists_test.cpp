/*
 * Checks the built-in solubility table, the value-ordered series and the grid, speech and picture
 * built on them. Most tests go through Table() and reach a compound either by its formula with
 * CellOf or by its row and column, then compare the letter, sentence or colour that comes out. The
 * readers are also fed short hand-made lists, which they have to refuse when a field is missing,
 * surplus or malformed. The interface language is state shared by the tests, so the one that
 * changes it puts the default back before it asserts anything.
 */
#include "support/ColourScience.h"
#include "support/MixedWords.h"
#include "support/RecordingCanvas.h"

#include "data/ElementTable.h"
#include "reference/ReferenceLists.h"
#include "reference/ReferencePainter.h"
#include "reference/SolubilityGrid.h"
#include "text/Language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace ptable {
namespace {

using fixtures::DeltaE2000;
using fixtures::LabAsSeen;
using fixtures::Utf8;
using fixtures::Visions;

// The reference is handed on without a copy, so whatever BuiltinSolubility returns has to outlive
// the call.
const SolubilityTable& Table() {
    return BuiltinSolubility();
}

// Searches row by row and gives the first cell whose formula matches exactly, subscripts and
// brackets included. A formula that no cell has gives an empty optional, so callers check it or
// rely on an earlier check.
std::optional<GridCell> CellOf(std::u16string_view formula) {
    for (int row = 0; row < Table().RowCount(); ++row)
        for (int column = 0; column < Table().ColumnCount(); ++column)
            if (Table().Formula(row, column) == formula)
                return GridCell{row, column};
    return std::nullopt;
}

// Every cation the school table has, with every anion, each cell one of the five letters.
TEST(SolubilityList, HoldsEveryCationWithEveryAnion) {
    // These are 22 cations; with the 13 anions below they make a table of 286 cells.
    const std::set<std::u16string> cations = {
        u"H⁺",   u"Li⁺",  u"K⁺",   u"Na⁺",  u"NH₄⁺", u"Ba²⁺", u"Ca²⁺", u"Mg²⁺", u"Sr²⁺", u"Al³⁺", u"Cr³⁺",
        u"Fe²⁺", u"Fe³⁺", u"Ni²⁺", u"Co²⁺", u"Mn²⁺", u"Zn²⁺", u"Ag⁺",  u"Hg²⁺", u"Pb²⁺", u"Sn²⁺", u"Cu²⁺"};
    const std::set<std::u16string> anions = {u"OH⁻",   u"F⁻",     u"Cl⁻",    u"Br⁻",  u"I⁻",
                                             u"S²⁻",   u"SO₃²⁻",  u"SO₄²⁻",  u"NO₃⁻", u"PO₄³⁻",
                                             u"CO₃²⁻", u"SiO₃²⁻", u"CH₃COO⁻"};
    // Sets leave the list free to order its rows and columns as it likes, but they also swallow
    // repeats. The cell count below catches those: a cation listed twice would bring 13 more
    // cells, 299 instead of 286.
    std::set<std::u16string> rows, columns;
    for (const Ion& ion : Table().cations)
        rows.insert(IonText(ion, true));
    for (const Ion& ion : Table().anions)
        columns.insert(IonText(ion, false));
    EXPECT_EQ(rows, cations);
    EXPECT_EQ(columns, anions);
    EXPECT_EQ(Table().cells.size(), cations.size() * anions.size());
    // Ammonium is among the cations, so it too has to carry an element number.
    for (const Ion& ion : Table().cations)
        EXPECT_GE(ion.element, 1) << Utf8(ion.name);
    // The cast to an unsigned type turns a negative kind into a huge number, so one comparison
    // covers both ends of the range.
    for (const Solubility kind : Table().cells)
        EXPECT_LT(static_cast<std::size_t>(kind), SolubilityKinds.size());
}

TEST(SolubilityList, KnownCompoundsHaveTheirLetters) {
    // The letters are Cyrillic, though Н and Р look like Latin ones; a Latin look-alike typed here
    // would fail the comparison.
    struct Case {
        std::u16string_view formula;
        std::u16string_view letter;
    };
    // Beside the letters, the formulas test how two ions are put together. Charges 3 and 2 cross
    // to give Al₂S₃, a group taken more than once gets brackets as in Ca₃(PO₄)₂, and hydrogen's
    // row has its own spellings, H₂O and CH₃COOH.
    const Case cases[] = {
        {u"AgCl", u"Н"},    {u"BaSO₄", u"Н"},   {u"CaSO₄", u"М"},     {u"KNO₃", u"Р"},
        {u"NaCl", u"Р"},    {u"CaCO₃", u"Н"},   {u"Ag₂SO₄", u"М"},    {u"Fe(OH)₃", u"Н"},
        {u"Ca(OH)₂", u"М"}, {u"Al₂S₃", u"—"},   {u"Ca₃(PO₄)₂", u"Н"}, {u"(NH₄)₂SO₄", u"Р"},
        {u"H₂O", u"—"},     {u"CH₃COOH", u"Р"}, {u"Al₂(SO₄)₃", u"Р"}, {u"PbI₂", u"Н"},
    };
    for (const Case& c : cases) {
        const std::optional<GridCell> cell = CellOf(c.formula);
        // An assertion rather than an expectation, because the next line dereferences the cell.
        ASSERT_TRUE(cell) << Utf8(c.formula);
        EXPECT_EQ(Template(KindOf(Table().At(cell->row, cell->column)).letter), c.letter) << Utf8(c.formula);
    }
    // CellOf is dereferenced unchecked here: AgCl is among the cases above, and the test would
    // have ended there had it not been found.
    EXPECT_EQ(CellSentence(Table(), *CellOf(u"AgCl")), u"AgCl: нерастворим");
}

// The fluorides whose letters were mended after checking them against the handbook's grams in 100 g
// of water (docs/corrections.md): found by their row's cation and column's anion.
TEST(SolubilityList, MendedFluoridesHaveTheHandbooksLetters) {
    struct Case {
        std::u16string_view cation;
        std::u16string_view anion;
        std::u16string_view letter;
    };
    const Case cases[] = {
        {u"Sr²⁺", u"F⁻", u"М"}, // 0.021 g
        {u"Zn²⁺", u"F⁻", u"Р"}, // 1.55 g
        {u"Cu²⁺", u"F⁻", u"М"}, // 0.075 g
    };
    // Gives the ion's place in its list, or -1 when it is absent. The flag is passed on to
    // IonText, which needs it to write the sign, since the list gives an ion's charge as a bare
    // number.
    const auto indexOf = [](const std::vector<Ion>& ions, std::u16string_view text, bool cation) {
        const auto found = std::find_if(ions.begin(), ions.end(),
                                        [&](const Ion& ion) { return IonText(ion, cation) == text; });
        return found == ions.end() ? -1 : static_cast<int>(found - ions.begin());
    };
    for (const Case& c : cases) {
        const int row = indexOf(Table().cations, c.cation, true);
        const int column = indexOf(Table().anions, c.anion, false);
        // Both indices are asserted before use, as -1 must not reach At.
        ASSERT_GE(row, 0) << Utf8(c.cation);
        ASSERT_GE(column, 0) << Utf8(c.anion);
        EXPECT_EQ(Template(KindOf(Table().At(row, column)).letter), c.letter)
            << Utf8(c.cation) << Utf8(c.anion);
    }
}

// The list writes its letters in Russian: read while the interface is English, it is whole (an
// empty table once made the solubility window index past its end).
TEST(SolubilityList, IsReadWhateverTheInterfacesLanguage) {
    // The list is read anew here instead of through Table(), so that the reading itself happens
    // while English is set.
    SetInterfaceLanguage(Language::English);
    const std::optional<SolubilityTable> table = ReadSolubilityTable(SolubilityList());
    // Restored before the first assertion: a failing ASSERT leaves the test at once and would
    // otherwise leave English set for the tests that follow.
    SetInterfaceLanguage(DefaultLanguage);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->cells.size(), table->cations.size() * table->anions.size());
    // Needed beside the size check, which an empty table would pass as 0 = 0 × 0.
    EXPECT_FALSE(table->cations.empty());
}

TEST(SolubilityList, BrokenListsAreRefused) {
    // The smallest list that is accepted: anions, an empty line, then cations. A line holds
    // formula, charge, element number and name between tabs, and a cation's line goes on with one
    // letter for each anion, here a single one. Accepting it first shows that the cases below are
    // refused for what was changed in them.
    const TextList good = {u"Cl\t1\t17\tхлорид", u"", u"Ag\t1\t47\tсеребро\tН"};
    ASSERT_TRUE(ReadSolubilityTable(good));
    const TextList cases[] = {
        {},
        {u"Cl\t1\t17\tхлорид"},                                   // no cations
        {u"Cl\t1\t17\tхлорид", u"", u"Ag\t1\t47\tсеребро"},       // a letter short
        {u"Cl\t1\t17\tхлорид", u"", u"Ag\t1\t47\tсеребро\tН\tР"}, // a letter too many
        {u"Cl\t1\t17\tхлорид", u"", u"Ag\t1\t47\tсеребро\tX"},    // not a letter
        {u"Cl\t4\t17\tхлорид", u"", u"Ag\t1\t47\tсеребро\tН"},    // charge out of range
        {u"Cl\t1\t119\tхлорид", u"", u"Ag\t1\t47\tсеребро\tН"},   // no such element
        {u"Cl\t1\t\tхлорид", u"", u"Ag\t1\t47\tсеребро\tН"},      // no element
        {u"\t1\t17\tхлорид", u"", u"Ag\t1\t47\tсеребро\tН"},      // no formula
    };
    for (const TextList& lines : cases)
        EXPECT_FALSE(ReadSolubilityTable(lines)) << lines.size();
    // With true a line has three fields, the middle one being the couple, as in Li⁺/Li; with false
    // it has two. Refused are a missing couple, a decimal comma, a sign without digits, a second
    // point after the number and an empty list.
    EXPECT_FALSE(ReadSeries({u"Li\t-3.04"}, true));
    EXPECT_FALSE(ReadSeries({u"Li\tLi⁺/Li\t-3,04"}, true));
    EXPECT_FALSE(ReadSeries({u"Li\tLi⁺/Li\t-"}, true));
    EXPECT_FALSE(ReadSeries({u"F\t3.98."}, false));
    EXPECT_FALSE(ReadSeries({}, false));
}

// The activity series in rising E° from lithium to gold, hydrogen at 0 between lead and copper;
// the electronegativities falling from fluorine to silicon.
TEST(ReferenceSeries, FollowTheOrderOfTheirValues) {
    const std::vector<SeriesMember>& activity = BuiltinSeries(Series::Activity);
    // Asserted, since front() and back() must not be called on an empty series.
    ASSERT_GE(activity.size(), 20u);
    EXPECT_EQ(activity.front().symbol, u"Li");
    EXPECT_EQ(activity.back().symbol, u"Au");
    // Strictly rising, so two members with equal numbers fail; the electronegativities below may
    // tie.
    for (std::size_t k = 1; k < activity.size(); ++k)
        EXPECT_LT(activity[k - 1].number, activity[k].number) << Utf8(activity[k].symbol);
    // Iterators into one vector compare by position, so "less" in the checks below means "stands
    // earlier in the series".
    const auto at = [&](std::u16string_view symbol) {
        return std::find_if(activity.begin(), activity.end(),
                            [&](const SeriesMember& m) { return m.symbol == symbol; });
    };
    EXPECT_EQ(at(u"H")->number, 0.0);
    EXPECT_LT(at(u"Zn"), at(u"Cu")); // zinc displaces copper
    EXPECT_LT(at(u"Pb"), at(u"H"));
    EXPECT_LT(at(u"H"), at(u"Cu"));

    const std::vector<SeriesMember>& electronegativity = BuiltinSeries(Series::Electronegativity);
    std::set<std::u16string> symbols;
    for (std::size_t k = 0; k < electronegativity.size(); ++k) {
        symbols.insert(electronegativity[k].symbol);
        // The first member has no predecessor, and k - 1 would wrap round at 0 because k is
        // unsigned.
        if (k > 0) {
            EXPECT_GE(electronegativity[k - 1].number, electronegativity[k].number);
        }
    }
    // The brackets round the set keep the macro from taking the commas between its members as
    // separators of its own arguments.
    EXPECT_EQ(symbols, (std::set<std::u16string>{u"F", u"O", u"N", u"Cl", u"Br", u"I", u"S", u"C", u"Se",
                                                 u"H", u"P", u"As", u"B", u"Si"}));
    EXPECT_EQ(electronegativity.front().value, u"3.98");
    for (const SeriesFacts& facts : SeriesList)
        for (const SeriesMember& member : BuiltinSeries(facts.series))
            EXPECT_TRUE(std::any_of(Elements.begin(), Elements.end(), [&](const ElementRecord& e) {
                return e.symbol == member.symbol;
            })) << Utf8(member.symbol);
    // Speech has a decimal comma and a true minus sign, although ReadSeries refuses a comma in the
    // list.
    EXPECT_EQ(MemberSpeech(Series::Activity, 0), u"Li: −3,0401 В");
}

// The keys walk the grid and stop at its edges; what is said names the compound, the row and the column.
TEST(SolubilityGrid, KeysMoveAndSpeechNamesRowAndColumn) {
    const int lastRow = Table().RowCount() - 1;
    const int lastColumn = Table().ColumnCount() - 1;
    struct Case {
        GridCell from;
        Step step;
        GridCell to;
    };
    // The last case shows the order of work: {99, -5} is first clamped to {lastRow, 0}, and only
    // then does Up take it to the row above. Stepping first and clamping afterwards would end in
    // lastRow.
    const Case cases[] = {
        {{0, 0}, Step::Left, {0, 0}},
        {{0, 0}, Step::Up, {0, 0}},
        {{0, 0}, Step::Right, {0, 1}},
        {{0, 0}, Step::Down, {1, 0}},
        {{3, 4}, Step::RowStart, {3, 0}},
        {{3, 4}, Step::RowEnd, {3, lastColumn}},
        {{3, 4}, Step::FirstOfAll, {0, 0}},
        {{3, 4}, Step::LastOfAll, {lastRow, lastColumn}},
        {{lastRow, lastColumn}, Step::Down, {lastRow, lastColumn}},
        {{lastRow, lastColumn}, Step::Right, {lastRow, lastColumn}},
        {{99, -5}, Step::Up, {lastRow - 1, 0}}, // a cell outside is first brought inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepInGrid(Table(), c.from, c.step), c.to) << c.from.row << "," << c.from.column;
    EXPECT_EQ(CellSpeech(Table(), *CellOf(u"AgCl")),
              u"AgCl: нерастворим; катион Ag⁺, серебро; анион Cl⁻, хлорид");
    // The arguments are the series' length, the current index and the step. A series is a single
    // line, so Up leaves the index alone, and RowEnd in a series of 5 gives 4.
    EXPECT_EQ(StepInSeries(5, 0, Step::Left), 0);
    EXPECT_EQ(StepInSeries(5, 4, Step::Right), 4);
    EXPECT_EQ(StepInSeries(5, 2, Step::Up), 2);
    EXPECT_EQ(StepInSeries(5, 2, Step::RowEnd), 4);
}

// Selecting an element in the periodic table finds its cation's row and its anion's column.
TEST(SolubilityGrid, ElementsFindTheirRowsAndColumns) {
    EXPECT_EQ(IonText(Table().cations[static_cast<std::size_t>(*Table().RowOfElement(47))], true), u"Ag⁺");
    EXPECT_EQ(IonText(Table().anions[static_cast<std::size_t>(*Table().ColumnOfElement(17))], false), u"Cl⁻");
    // Iron has two rows, Fe²⁺ and Fe³⁺; the lookup has to settle on Fe²⁺.
    EXPECT_EQ(IonText(Table().cations[static_cast<std::size_t>(*Table().RowOfElement(26))], true), u"Fe²⁺");
    // Helium forms no ion in the table, so both lookups come back empty.
    EXPECT_FALSE(Table().RowOfElement(2));
    EXPECT_FALSE(Table().ColumnOfElement(2));
}

// Р, М and Н keep apart in every colour vision and grow darker in that order, so that greyscale
// keeps them apart too; "—" and "?" keep apart from all three; every letter reads on its fill.
TEST(SolubilityLook, ContrastPaletteSurvivesGreyscaleAndColourBlindness) {
    constexpr double Difference = 10.0;
    constexpr double LightnessStep = 15.0;
    for (const auto& [vision, name] : Visions) {
        // Starting b at a + 1 compares each pair once and no kind with itself.
        for (std::size_t a = 0; a < SolubilityKinds.size(); ++a)
            for (std::size_t b = a + 1; b < SolubilityKinds.size(); ++b)
                EXPECT_GE(DeltaE2000(LookOfSolubility(ColourPalette::Contrast, SolubilityKinds[a].kind).fill,
                                     LookOfSolubility(ColourPalette::Contrast, SolubilityKinds[b].kind).fill,
                                     vision),
                          Difference)
                    << name << ": " << Utf8(Template(SolubilityKinds[a].letter)) << " and "
                    << Utf8(Template(SolubilityKinds[b].letter));
        // The vision is captured by name because C++17 does not let a lambda capture a structured
        // binding through a plain [&]. Element 0 of the Lab colour is its lightness.
        const auto lightness = [&, vision = vision](Solubility kind) {
            return LabAsSeen(LookOfSolubility(ColourPalette::Contrast, kind).fill, vision)[0];
        };
        // The differences are signed, so the order counts as well as the distance: a darker
        // Soluble would give a negative number and fail. Together the two steps put at least 30
        // between Soluble and Insoluble.
        EXPECT_GE(lightness(Solubility::Soluble) - lightness(Solubility::Slightly), LightnessStep) << name;
        EXPECT_GE(lightness(Solubility::Slightly) - lightness(Solubility::Insoluble), LightnessStep) << name;
    }
    // Both palettes have to be legible, while the distances above are asked of the contrast
    // palette alone. 4.5 to 1 is the WCAG AA minimum for text of normal size.
    for (const ColourPalette palette : {ColourPalette::Default, ColourPalette::Contrast}) {
        for (const SolubilityKind& kind : SolubilityKinds) {
            const CellLook look = LookOfSolubility(palette, kind.kind);
            EXPECT_GE(fixtures::ContrastRatio(look.fill, look.text), 4.5) << Utf8(Template(kind.letter));
        }
        const CellLook highlight = HighlightLook(palette);
        EXPECT_GE(fixtures::ContrastRatio(highlight.fill, highlight.text), 4.5);
    }
}

// The picture writes every cell's letter in its cell, the headers' ions, the title and the legend,
// and finds each cell again under the point.
TEST(SolubilityPicture, DrawsEveryCellWhereTheHitTestFindsIt) {
    fixtures::RecordingCanvas canvas(SolubilityWidth(Table()), SolubilityHeight(Table()));
    PaintSolubility(canvas, Table(), ColourPalette::Contrast, {2, 3, std::nullopt, std::nullopt});
    std::vector<std::u16string> texts;
    for (const fixtures::DrawCall& call : canvas.calls) {
        if (call.kind != fixtures::DrawCall::Kind::Text)
            continue;
        texts.push_back(call.text);
        // Arguments 0 and 1 are the point where the text is placed; its width is not measured
        // here.
        EXPECT_GE(call.args[0], 0);
        EXPECT_LT(call.args[0], SolubilityWidth(Table()));
        EXPECT_LT(call.args[1], SolubilityHeight(Table()));
    }
    const auto count = [&](std::u16string_view text) { return std::count(texts.begin(), texts.end(), text); };
    EXPECT_EQ(count(SolubilityTitle()), 1);
    EXPECT_EQ(count(u"Cl⁻"), 1);
    EXPECT_EQ(count(u"Ag⁺"), 1);
    std::size_t letters = 0;
    for (const SolubilityKind& kind : SolubilityKinds) {
        letters += static_cast<std::size_t>(count(Template(kind.letter)));
        EXPECT_EQ(count(Template(kind.legend)), 1);
    }
    // Each kind's letter stands once more in the legend, so the 286 cells bring 286 letters and
    // the legend one for each kind.
    EXPECT_EQ(letters, Table().cells.size() + SolubilityKinds.size());
    // Each cell's letter lies inside the cell where the hit test finds it; the legend's lie outside.
    std::size_t inCells = 0;
    for (const fixtures::DrawCall& call : canvas.calls) {
        // A text of one character is taken for a letter; ions, title and legend wording are longer
        // and drop out.
        if (call.kind != fixtures::DrawCall::Kind::Text || call.text.size() != 1)
            continue;
        const std::optional<GridCell> cell = SolubilityCellAt(Table(), call.args[0], call.args[1]);
        // Letters outside the grid belong to the legend. Skipping them hides no stray cell letter,
        // because the total below has to equal the number of cells.
        if (!cell)
            continue;
        ++inCells;
        EXPECT_EQ(Template(KindOf(Table().At(cell->row, cell->column)).letter), call.text);
    }
    EXPECT_EQ(inCells, Table().cells.size());
    EXPECT_FALSE(SolubilityCellAt(Table(), 0, 0));
    EXPECT_FALSE(SolubilityCellAt(Table(), SolubilityWidth(Table()) - 1, 60));
}

// The reference set's texts mix no scripts within a word.
TEST(ReferenceTexts, MixNoScripts) {
    std::vector<std::u16string> texts = {std::u16string(SolubilityTitle())};
    for (const SolubilityKind& kind : SolubilityKinds)
        texts.insert(texts.end(),
                     {std::u16string(Template(kind.word)), std::u16string(Template(kind.legend))});
    for (const SeriesFacts& facts : SeriesList)
        texts.insert(texts.end(),
                     {std::u16string(Template(facts.title)), std::u16string(Template(facts.valueName)),
                      std::u16string(SeriesRule(facts.series))});
    // The speech of a cell holds the formula, the verdict and both ions' names, so walking the
    // grid covers the names in the list as well.
    for (int row = 0; row < Table().RowCount(); ++row)
        for (int column = 0; column < Table().ColumnCount(); ++column)
            texts.push_back(CellSpeech(Table(), {row, column}));
    for (const std::u16string& text : texts)
        EXPECT_TRUE(fixtures::MixedWords(text).empty()) << Utf8(text);
}

} // namespace
} // namespace ptable
