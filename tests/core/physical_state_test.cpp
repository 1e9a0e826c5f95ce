// The physical state at a temperature: reading "[Agg2]" lines and choosing solid, liquid or gas.

#include "core/SyntheticDataList.h"

#include "data/TextHelpers.h"
#include "properties/ColourClasses.h"
#include "properties/PhysicalState.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace ptable {
namespace {

using enum PhysicalStateClass;

// The melting and boiling points element 1 reads from a "[Agg2]" line.
PhaseTemperatures PointsOf(std::u16string_view line) {
    return fixtures::FactsFrom(1, fixtures::SyntheticDataList({{u"[Agg2]", {std::u16string(line)}}}))
        .phaseTemperatures;
}

struct ReadingCase {
    std::u16string_view line;
    std::optional<double> melting, boiling;
};

TEST(PhysicalState, ReadsTheTwoPartsOfALine) {
    const ReadingCase cases[] = {
        {u"-259/-253", -259, -253},        {u"817/613", 817, 613},
        {u"986/-", 986, std::nullopt},     {u"-/-", std::nullopt, std::nullopt},
        {u"", std::nullopt, std::nullopt}, {u"1538", std::nullopt, 1538},
        {u"-/100", std::nullopt, 100},     {u"1x/5", std::nullopt, 5},
        {u"5/1x", 5, std::nullopt},
    };
    for (const ReadingCase& c : cases) {
        const PhaseTemperatures points = PointsOf(c.line);
        const std::string label(c.line.begin(), c.line.end());
        EXPECT_EQ(points.melting, c.melting) << label;
        EXPECT_EQ(points.boiling, c.boiling) << label;
    }
}

struct StateCase {
    std::u16string_view line;
    double temperature;
    PhysicalStateClass state;
};

TEST(PhysicalState, StateAtATemperature) {
    // Without a boiling point the state is unknown; an unknown melting point counts as 0 °C.
    const StateCase cases[] = {
        {u"30/2400", 29, Solid},      {u"30/2400", 30, Liquid},  {u"-259/-253", -260, Solid},
        {u"-259/-253", -259, Liquid}, {u"-259/-253", -253, Gas}, {u"-270/-269", -273, Solid},
        {u"98/892", 1000, Gas},       {u"817/613", 612, Solid},  {u"817/613", 613, Gas},
        {u"817/613", 700, Gas},       {u"986/-", 20, Unknown},   {u"986/-", 1000, Unknown},
        {u"-/-", 20, Unknown},        {u"", 20, Unknown},        {u"1538", 20, Liquid},
        {u"1538", -1, Solid},         {u"-/100", -1, Solid},     {u"-/100", 0, Liquid},
        {u"-/100", 99, Liquid},       {u"-/100", 100, Gas},      {u"-7/58", 20, Liquid},
        {u"-39/357", 20, Liquid},     {u"[]", 20, Unknown},
    };
    for (const StateCase& c : cases)
        EXPECT_EQ(StateAt(PointsOf(c.line), c.temperature), c.state)
            << std::string(c.line.begin(), c.line.end()) << " at " << c.temperature;
}

TEST(PhysicalState, EachElementReadsItsOwnLineOfAgg2) {
    const TextList list = fixtures::SyntheticDataList({
        {u"[Neg]", fixtures::ElementLines(118, [](int) { return u"2.10"; })},
        {u"[Agg2]",
         fixtures::ElementLines(118, [](int n) { return IntToText(n) + u"/" + IntToText(n + 100); })},
    });
    const ElementFactTable elements = ReadElementFacts(NameList(), list, {});
    for (const ElementFacts& element : elements) {
        EXPECT_EQ(element.phaseTemperatures.melting, element.number);
        const int expected = element.number > 50 ? 1 : 2; // solid up to its melting point, gas from 101 °C
        EXPECT_EQ(ColourClass(Property::PhysicalState, element, 50), expected) << element.number;
    }
}

TEST(PhysicalState, BuiltinListAt20Degrees) {
    const std::set<int> gases{1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
    const std::set<int> liquids{35, 80};
    for (int n = 1; n <= 118; ++n) {
        const int expected = n >= 97 ? 0 : gases.count(n) ? 3 : liquids.count(n) ? 2 : 1;
        EXPECT_EQ(ColourClass(Property::PhysicalState, FactsOf(n), 20), expected) << n;
    }
}

} // namespace
} // namespace ptable
