// The physical state at a temperature: reading "[Agg2]" lines and choosing solid, liquid or gas.

#include "core/SyntheticDataList.h"

#include "data/TextHelpers.h"
#include "properties/PhysicalState.h"
#include "properties/PropertyPass.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ptable {
namespace {

using enum PhysicalStateClass;

struct ReadingCase {
    std::u16string_view line;
    double melting, boiling;
    char16_t marker;
};

TEST(PhysicalState, ReadsTheTwoPartsOfALine) {
    const ReadingCase cases[] = {
        {u"-259/-253", -259, -253, u'#'},
        {u"817/613", 817, 613, u'#'},
        {u"986/-", 986, 0, u'-'},
        {u"-/-", 0, 0, u'-'},
        {u"", 0, 0, u'-'},
        {u"1538", 0, 1538, u'#'},
        {u"-/100", 0, 100, u'#'},
        {u"1x/5", 1, 5, u'#'},
        {u"5/1x", 5, 1, u'-'},
    };
    for (const ReadingCase& c : cases) {
        const StateReading r = ReadStateLine(c.line);
        const std::string label(c.line.begin(), c.line.end());
        EXPECT_EQ(r.meltingPoint, c.melting) << label;
        EXPECT_EQ(r.boilingPoint, c.boiling) << label;
        EXPECT_EQ(r.stateMarker, c.marker) << label;
    }
}

struct StateCase {
    std::u16string_view line;
    double temperature;
    PhysicalStateClass state;
};

TEST(PhysicalState, StateAtATemperature) {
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
        EXPECT_EQ(StateAt(ReadStateLine(c.line), c.temperature), c.state)
            << std::string(c.line.begin(), c.line.end()) << " at " << c.temperature;
}

TEST(PhysicalState, PassReadsAgg2AndTakesTheTemperatureOnce) {
    const TextList list = fixtures::SyntheticDataList({
        {u"[Neg]", fixtures::ElementLines(118, [](int) { return u"2.10"; })},
        {u"[Agg2]",
         fixtures::ElementLines(118, [](int n) { return IntToText(n) + u"/" + IntToText(n + 100); })},
    });
    DisplayState state;
    state.property = Property::PhysicalState;
    state.temperature = 50;
    PropertyPass pass(state, list);
    pass.BeginPropertyPass();
    state.temperature = -273; // a change during the paint does not reach this pass
    for (int n = 1; n <= 118; ++n) {
        pass.ReadPropertyValue(n);
        EXPECT_EQ(pass.CurrentStateReading().meltingPoint, n);
        const int expected = n > 50 ? 1 : 2; // solid above 50 °C melting point; no boiling point below 101
        EXPECT_EQ(pass.ChooseColourClass(n), expected) << n;
    }
    pass.EndPropertyPass();
}

TEST(PhysicalState, BuiltinListAt20Degrees) {
    const std::set<int> gases{1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
    const std::set<int> liquids{35, 80};
    DisplayState state;
    state.property = Property::PhysicalState;
    state.temperature = 20;
    PropertyPass pass(state, DataList());
    pass.BeginPropertyPass();
    for (int n = 1; n <= 118; ++n) {
        pass.ReadPropertyValue(n);
        const int expected = n >= 97 ? 0 : gases.count(n) ? 3 : liquids.count(n) ? 2 : 1;
        EXPECT_EQ(pass.ChooseColourClass(n), expected) << n;
    }
    pass.EndPropertyPass();
}

} // namespace
} // namespace ptable
