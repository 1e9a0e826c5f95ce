// The atomic weights that a reader checks against IUPAC's table (CIAAW, 2021 with the 2024
// revisions; docs/data-list.md), as the element model reads them and the detail sheet shows them.

#include "data/ElementFacts.h"
#include "details/DetailSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace ptable {
namespace {

struct Weight {
    int n;
    std::u16string_view text;    // as the sheet shows it
    std::optional<double> value; // as the model reads it; none for a row without a number
};

constexpr Weight Weights[] = {
    // Revised in 2024.
    {40, u"91.222", 91.222},
    {64, u"157.249", 157.249},
    {71, u"174.96669", 174.96669},
    // Revised in the 2021 table, with the digits CIAAW gives.
    {13, u"26.9815384", 26.9815384},
    {39, u"88.905838", 88.905838},
    {45, u"102.90549", 102.90549},
    {72, u"178.486", 178.486},
    {79, u"196.96657", 196.96657},
    // Conventional values of the elements whose standard atomic weight is an interval.
    {1, u"1.008", 1.008},
    {18, u"39.95", 39.95},
    {81, u"204.38", 204.38},
    {82, u"207.2", 207.2},
    // Unchanged: a value revised before 2021 and one shown rounded to fewer digits than CIAAW's.
    {70, u"173.045", 173.045},
    {9, u"18.99840316", 18.99840316},
    // No standard atomic weight: the mass number of the longest-lived isotope (technetium's as
    // school tables give it), which the sheet writes in brackets.
    {43, u"98", 98},
    {108, u"269", 269},
    {117, u"294", 294},
};

// Elements without natural isotopes have no standard atomic weight.
bool WrittenInBrackets(int n) {
    return n == 43 || n == 61 || (n >= 84 && n <= 89) || n >= 93;
}

TEST(AtomicWeights, ModelAndSheetShowTheCurrentValues) {
    for (const Weight& w : Weights) {
        const ElementFacts& element = FactsOf(w.n);
        EXPECT_EQ(element.atomicMass.text, w.text) << w.n;
        EXPECT_EQ(element.atomicMass.value, w.value) << w.n;

        // The sheet's line; a row without a number says the mass is unknown.
        const DetailSheet sheet = BuildDetailSheet(element);
        const auto line = std::ranges::find(sheet.lines, u"Относительная атомная масса", &SheetLine::label);
        ASSERT_NE(line, sheet.lines.end()) << w.n;
        const std::u16string shown =
            WrittenInBrackets(w.n) ? u"[" + std::u16string(w.text) + u"]" : std::u16string(w.text);
        EXPECT_EQ(line->value, shown) << w.n;
    }
}

TEST(AtomicWeights, MassNumbersStandInBracketsOnEverySheet) {
    for (int n = 1; n <= 118; ++n) {
        const std::u16string massValue = *BuildDetailSheet(FactsOf(n)).lines[2].value;
        EXPECT_EQ(massValue.ends_with(u"]"), WrittenInBrackets(n)) << n;
    }
}

} // namespace
} // namespace ptable
