// The history mode: discovery years from "[Zeit]" and the test that hides undiscovered elements.

#include "core/SyntheticDataList.h"

#include "properties/History.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace ptable {
namespace {

// Years of a small made-up "[Zeit]": antiquity for 6, the built-in years of 15, 33, 51 and 117,
// a line that does not parse for 2, 1800 for every other element.
std::u16string ZeitLine(int n) {
    switch (n) {
    case 1:
        return u"1766, Генри Кавендиш";
    case 2:
        return u"18?5, неизвестно";
    case 6:
        return u"0000, Древность";
    case 15:
        return u"1669, Хенниг Бранд";
    case 33:
        return u"1250, Альберт Великий";
    case 51:
        return u"1050, Древняя Греция";
    case 117:
        return u"2015";
    default:
        return u"1800";
    }
}

const TextList ZeitList = fixtures::SyntheticDataList({
    {u"[Schalen]", fixtures::ElementLines(118, [](int) { return u"1"; })},
    {u"[Zeit]", fixtures::ElementLines(118, ZeitLine)},
    {u"[Dichte]", fixtures::ElementLines(118, [](int) { return u"1"; })},
});

std::set<int> Shown(const ElementFactTable& elements, bool historyMode, int year) {
    DisplayState state;
    state.historyMode = historyMode;
    state.historyYear = year;
    std::set<int> shown;
    for (const ElementFacts& element : elements)
        if (PassesHistoryTest(state, element))
            shown.insert(element.number);
    return shown;
}

TEST(History, ReadsTheYearFromTheFirstFourCharactersOfEachLine) {
    const ElementFactTable elements = ReadElementFacts(NameList(), ZeitList, {});
    EXPECT_EQ(elements[0].discovery.value, 1766);
    EXPECT_EQ(elements[0].discovery.text, u"1766, Генри Кавендиш");
    EXPECT_FALSE(elements[1].discovery.value.has_value());
    EXPECT_EQ(elements[5].discovery.value, 0);
    EXPECT_EQ(elements[14].discovery.value, 1669);
    EXPECT_EQ(elements[116].discovery.value, 2015);
    EXPECT_EQ(elements[117].discovery.value, 1800);
}

TEST(History, ShownElementsByYear) {
    const ElementFactTable elements = ReadElementFacts(NameList(), ZeitList, {});
    // Element 2's year does not read, so it counts as discovered in 1500 and is never hidden.
    EXPECT_EQ(Shown(elements, true, 1700), (std::set<int>{2, 6, 15, 33, 51}));
    // A year that is not a number reaches the test as the control's minimum, 1500.
    EXPECT_EQ(Shown(elements, true, 1500), (std::set<int>{2, 6, 33, 51}));
    EXPECT_EQ(Shown(elements, true, 1766).count(1), 1u); // discovered in that very year
    EXPECT_EQ(Shown(elements, true, 1765).count(1), 0u);
    std::set<int> allBut117 = Shown(elements, false, 1500);
    EXPECT_EQ(allBut117.size(), 118u); // history mode off: every element passes
    allBut117.erase(117);
    EXPECT_EQ(Shown(elements, true, 2008), allBut117);
}

TEST(History, MissingSectionHidesNothing) {
    const ElementFactTable elements = ReadElementFacts(NameList(), TextList{}, {});
    EXPECT_EQ(Shown(elements, true, YearRange.minimum).size(), 118u);
}

TEST(History, BuiltinList) {
    const ElementFactTable& elements = BuiltinElementFacts();
    EXPECT_EQ(Shown(elements, true, 1700),
              (std::set<int>{6, 15, 16, 26, 29, 30, 33, 47, 50, 51, 79, 80, 82}));
    EXPECT_EQ(Shown(elements, true, 1500), (std::set<int>{6, 16, 26, 29, 30, 33, 47, 50, 51, 79, 80, 82}));
    EXPECT_EQ(Shown(elements, true, YearRange.maximum).size(), 118u);
    std::set<int> allBut117 = Shown(elements, false, 1500);
    allBut117.erase(117);
    EXPECT_EQ(Shown(elements, true, YearRange.maximum - 1), allBut117); // tennessine, 2010
}

// The year edit ends at the latest discovery: no year beyond it shows more.
TEST(History, YearRangeEndsAtTheLatestDiscovery) {
    int latest = 0;
    for (const ElementFacts& element : BuiltinElementFacts())
        latest = std::max(latest, element.discovery.value.value_or(0));
    EXPECT_EQ(YearRange.maximum, latest);
}

} // namespace
} // namespace ptable
