#include "support/MixedWords.h"
#include "support/RecordingCanvas.h"

#include "atom/StructureCaptions.h"
#include "atom/StructurePicture.h"
#include "atom/StructureSheet.h"
#include "data/BuiltinLists.h"
#include "data/ElementTable.h"
#include "data/FamilySuffix.h"
#include "details/DetailSheet.h"
#include "details/IsotopeChart.h"
#include "properties/FilterItems.h"
#include "properties/PropertyTable.h"
#include "view/ControlCaptions.h"
#include "view/Legend.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace ptable {
namespace {

using fixtures::MixedWords;
using fixtures::Utf8;

TEST(MixedWords, FindsOnlyWordsOfBothScripts) {
    struct Case {
        std::u16string_view text;
        std::vector<std::u16string> mixed;
    };
    const Case cases[] = {
        {u"Mеталл", {u"Mеталл"}},                     // Latin capital M
        {u"неизвестнo", {u"неизвестнo"}},             // Latin o at the end
        {u"Oткрытие\t1766, Кавендиш", {u"Oткрытие"}}, // only the word that mixes
        {u"\t4s = 2    4p = 6    3d = 10", {}},       // digits end a word
        {u"Hydrogenium", {}},                         // Latin names pass
        {u"17 Хлор Cl", {}},                          // a symbol beside a Russian word
        {u"0 - 0.2 J/(gK)", {}},
        {u"über 3.2", {}},
        {u"Fe-*60; Неметалл", {}},
        {u"100 °C и Cвойства", {u"Cвойства"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MixedWords(c.text), c.mixed) << Utf8(c.text);
}

// Every built-in text the program shows: no word mixes Cyrillic and Latin letters.
class BuiltinTexts : public ::testing::Test {
protected:
    void Check(std::u16string_view text, const std::string& where) {
        for (const std::u16string& word : MixedWords(text))
            ADD_FAILURE() << "\"" << Utf8(word) << "\" mixes Cyrillic and Latin letters, in " << where
                          << ": \"" << Utf8(text) << "\"";
    }
    void CheckList(const TextList& list, const std::string& name) {
        for (std::size_t i = 0; i < list.size(); ++i)
            Check(list[i], name + " line " + std::to_string(i));
    }
};

TEST_F(BuiltinTexts, Lists) {
    CheckList(CaptionList(), "captions.txt");
    CheckList(NameList(), "names.txt");
    CheckList(DataList(), "data.txt");
    CheckList(IsotopeList(), "isotopes.txt");
    CheckList(OxidationList(), "oxidation.txt");
}

TEST_F(BuiltinTexts, CaptionTables) {
    for (const std::u16string_view caption :
         {ViewTitle(), YearLabel(), PropertySelectorTitle(), TemperatureLabel(), DegreeSignLabel(),
          ChartCaptionTop(), ChartCaptionBottom()})
        Check(caption, "the control captions");
    for (const FilterItemRow& row : FilterItems)
        Check(Template(row.caption), "check list item " + std::to_string(FilterItemIndex(row.item)));
    for (const PropertyRow& row : PropertyTable)
        Check(Template(row.caption),
              "the caption of property " + std::to_string(PropertyIndex(row.property)));
    for (int g = 1; g <= static_cast<int>(FamilySuffixes.size()); ++g)
        Check(FamilySuffix(g), "family of main group " + std::to_string(g));
}

TEST_F(BuiltinTexts, EverySheetWithItsIsotopeLines) {
    for (int n = 1; n <= ElementCount; ++n) {
        fixtures::RecordingCanvas chart(ChartWidth, ChartHeight);
        const DetailSheet sheet = DescribeElement(n, chart);
        const std::string where = "the sheet of element " + std::to_string(n);
        Check(sheet.heading, where + ", heading");
        for (std::size_t i = 0; i < sheet.lines.size(); ++i)
            Check(TabbedText(sheet.lines[i]), where + ", line " + std::to_string(i + 1));
    }
}

TEST_F(BuiltinTexts, EveryAtomsStructureAsShownAndSpoken) {
    for (const std::u16string_view caption :
         {StructureTitle(), AllLevelsCaption(), StructurePictureName(), NoElementChosen()})
        Check(caption, "the structure's captions");
    for (int n = 1; n <= ElementCount; ++n) {
        const std::string where = "the structure of element " + std::to_string(n);
        for (const SheetLine& line : BuildStructureSheet(FactsOf(n)).lines)
            Check(TabbedText(line), where);
        const AtomStructure atom = StructureOf(FactsOf(n));
        for (const std::u16string& line : SpokenStructure(FactsOf(n), BoxedSubshells(atom, BoxLevels::All)))
            Check(line, where + ", spoken");
    }
}

TEST_F(BuiltinTexts, EveryLegend) {
    for (const PropertyRow& row : PropertyTable) {
        DisplayState state;
        state.property = row.property;
        for (const LegendText& text : LegendTexts(state))
            Check(text.text,
                  "the legend of property " + std::to_string(PropertyIndex(row.property)) +
                      (text.colourClass < 0 ? ", title" : ", class " + std::to_string(text.colourClass)));
    }
}

} // namespace
} // namespace ptable
