// The data-list properties: from a line of the list through the property value to the colour class,
// the exact tenths and hundredths, and the way the pass walks a section.

#include "SyntheticDataList.h"

#include "data/TextHelpers.h"
#include "properties/ClassRules.h"
#include "properties/Conversions.h"
#include "properties/PropertyPass.h"
#include "properties/PropertySections.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace ptable {
namespace {

using testing::ElementLines;
using testing::SyntheticDataList;

using enum TPropertyKind;

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

struct RuleCase {
    TPropertyKind property;
    std::u16string_view line;
    std::int32_t value;
    int colourClass;
};

// Each line stands as element 1's line of its property's section, between two other sections.
const RuleCase RuleCases[] = {
    // Electronegativity, tenths.
    {pkElectronegativity, u"2.10", 21, 4},
    {pkElectronegativity, u"0", 0, 0},
    {pkElectronegativity, u"0.97", 9, 1},
    {pkElectronegativity, u"1.20", 11, 2},
    {pkElectronegativity, u"2.50", 25, 5},
    {pkElectronegativity, u"3.50", 35, 6},
    {pkElectronegativity, u"0.7", 6, 6},
    {pkElectronegativity, u"0.69", 6, 6},
    {pkElectronegativity, u"1.0", 10, 2},
    {pkElectronegativity, u"3.30", 32, 5}, // the double below 3.3 times ten is just under 33
    {pkElectronegativity, u"3.31", 33, 6},
    {pkElectronegativity, u"-0.5", -5, 6},
    {pkElectronegativity, u"-", 0, 0},
    {pkElectronegativity, u"1.5x", 150, 6}, // a failed parse keeps its digits, 15, and is not tested
    // Time of discovery, the year in the first four characters.
    {pkDiscovery, u"1766, Генри Кавендиш", 1766, 3},
    {pkDiscovery, u"0000, Древность", 0, 0},
    {pkDiscovery, u"1669, Хенниг Бранд", 1669, 1},
    {pkDiscovery, u"1050, Древняя Греция", 1050, 1},
    {pkDiscovery, u"2015", 2015, 7},
    {pkDiscovery, u"2020", 2020, 0},
    {pkDiscovery, u"1699", 1699, 1},
    {pkDiscovery, u"1700", 1700, 2},
    {pkDiscovery, u"1949", 1949, 6},
    {pkDiscovery, u"1950", 1950, 7},
    {pkDiscovery, u"2019", 2019, 7},
    {pkDiscovery, u"-", 0, 0},
    {pkDiscovery, u"19x4", 19, 1},
    // Density.
    {pkDensity, u"-0.089", -1, 0},
    {pkDensity, u"0.53", 0, 2},
    {pkDensity, u"22.5", 22, 8},
    {pkDensity, u"-", -1000, 1},
    {pkDensity, u" ", -1000, 1},
    {pkDensity, u"31", 31, 1},
    {pkDensity, u"-0", 0, 2},
    {pkDensity, u"2.99", 2, 3},
    {pkDensity, u"3", 3, 4},
    {pkDensity, u"9.9", 9, 6},
    {pkDensity, u"10", 10, 7},
    {pkDensity, u"15", 15, 8},
    {pkDensity, u"30.99", 30, 8},
    // Melting point.
    {pkMeltingPoint, u"-270", -270, 0},
    {pkMeltingPoint, u"-39", -39, 1},
    {pkMeltingPoint, u"0", 0, 1},
    {pkMeltingPoint, u"3730", 3730, 8},
    {pkMeltingPoint, u"-300", -300, 0},
    {pkMeltingPoint, u"-301", -301, 9},
    {pkMeltingPoint, u"-100", -100, 0},
    {pkMeltingPoint, u"-99", -99, 1},
    {pkMeltingPoint, u"-100.5", -100, 0}, // truncated toward zero
    {pkMeltingPoint, u"100", 100, 2},
    {pkMeltingPoint, u"101", 101, 3},
    {pkMeltingPoint, u"6000", 6000, 8},
    {pkMeltingPoint, u"6001", 6001, 9},
    {pkMeltingPoint, u"-", -10000, 9},
    {pkMeltingPoint, u"", -10000, 9},
    {pkMeltingPoint, u"1e10", Int32Max, 9},
    {pkMeltingPoint, u"-1e10", Int32Min, 9},
    // Boiling point: the ranges decide, not the captions ("200 - 1400 °C" for 201..1000).
    {pkBoilingPoint, u"-35", -35, 1},
    {pkBoilingPoint, u"200", 200, 1},
    {pkBoilingPoint, u"201", 201, 2},
    {pkBoilingPoint, u"1000", 1000, 2},
    {pkBoilingPoint, u"1001", 1001, 3},
    {pkBoilingPoint, u"-253", -253, 0},
    {pkBoilingPoint, u"4830", 4830, 7},
    {pkBoilingPoint, u"5001", 5001, 8},
    {pkBoilingPoint, u"6001", 6001, 9},
    {pkBoilingPoint, u"-", -10000, 9},
    // Radii.
    {pkIonicRadius, u"-", -10000, 0},
    {pkIonicRadius, u"0", 0, 0},
    {pkIonicRadius, u"20", 20, 1},
    {pkIonicRadius, u"21", 21, 2},
    {pkIonicRadius, u"167", 167, 7},
    {pkIonicRadius, u"250", 250, 8},
    {pkIonicRadius, u"251", 251, 9},
    {pkIonicRadius, u"-10001", -10001, 9},
    {pkAtomicRadius, u"265.5", 265, 9},
    {pkAtomicRadius, u"37.3", 37, 2},
    {pkAtomicRadius, u"-", -10000, 0},
    // First ionization potential, hundredths.
    {pkIonization1, u"5.390", 538, 2},
    {pkIonization1, u"7.0", 700, 3},
    {pkIonization1, u"24.587", 2458, 9},
    {pkIonization1, u"-", 0, 0},
    {pkIonization1, u"13.598", 1359, 7},
    {pkIonization1, u"5.00", 500, 1},
    {pkIonization1, u"5.01", 500, 1}, // the double below 5.01 times a hundred is just under 501
    {pkIonization1, u"20.00", 2000, 8},
    {pkIonization1, u"20.01", 2001, 9},
    // Abundance in the Earth's crust, tenths.
    {pkCrustAbundance, u"0.11", 1, 0},
    {pkCrustAbundance, u"1", 10, 1},
    {pkCrustAbundance, u"0.3", 2, 1},
    {pkCrustAbundance, u"0.2", 2, 1},
    {pkCrustAbundance, u"466000", 4660000, 9},
    {pkCrustAbundance, u"2e-10", 0, 0},
    {pkCrustAbundance, u"2500", 25000, 7},
    {pkCrustAbundance, u"2500.1", 25000, 7},
    {pkCrustAbundance, u"2500.2", 25001, 9},
    {pkCrustAbundance, u"-", 0, 0},
    {pkCrustAbundance, u"1e300", Int32Max, 9},
    // Enthalpy.
    {pkEnthalpy, u"0", 0, 0},
    {pkEnthalpy, u"79", 79, 0},
    {pkEnthalpy, u"849.4", 849, 8},
    {pkEnthalpy, u"-", -10000, 9},
    {pkEnthalpy, u"218", 218, 2},
    {pkEnthalpy, u"100", 100, 0},
    {pkEnthalpy, u"101", 101, 1},
    {pkEnthalpy, u"25000", 25000, 8},
    {pkEnthalpy, u"25001", 25001, 9},
    // Valence, the first two characters.
    {pkValence, u"-1,+1", -1, 2},
    {pkValence, u"-3,+4,[+3,+5]", -3, 0},
    {pkValence, u"+5,+6", 5, 8},
    {pkValence, u"+7", 7, 9},
    {pkValence, u"+6", 6, 9},
    {pkValence, u"+2,+3,[+4]", 2, 5},
    {pkValence, u"-", 0, 3},
    {pkValence, u"-4", -4, 0}, // below the list's range: the class of -3, never below 0
    // Second and third ionization potential.
    {pkIonization2, u"34.97", 3496, 8},
    {pkIonization2, u"35.117", 3511, 9},
    {pkIonization2, u"-", 0, 0},
    {pkIonization2, u"8.00", 800, 1},
    {pkIonization2, u"54.416", 5441, 9},
    {pkIonization3, u"122.451", 12245, 9},
    {pkIonization3, u"-", 0, 0},
    {pkIonization3, u"100", 10000, 8},
    {pkIonization3, u"100.01", 10001, 9},
    // Crystal structure, the code after the comma.
    {pkCrystalStructure, u"6,1", 1, 1},
    {pkCrystalStructure, u"3,0", 0, 0},
    {pkCrystalStructure, u"5", 5, 5},
    {pkCrystalStructure, u"6,6", 6, 6},
    {pkCrystalStructure, u"1,9", 9, 9},
    {pkCrystalStructure, u"1,12", 12, 0}, // outside the legend: the class of "no structure given"
    {pkCrystalStructure, u"1,-1", -1, 0},
    // Specific heat.
    {pkSpecificHeat, u"14304", 14304, 7},
    {pkSpecificHeat, u"90", 90, 1},
    {pkSpecificHeat, u"-", -10000, 0},
    {pkSpecificHeat, u"[WLeit]", -10000, 0},
    {pkSpecificHeat, u"0", 0, 0},
    {pkSpecificHeat, u"200", 200, 1},
    {pkSpecificHeat, u"201", 201, 2},
    {pkSpecificHeat, u"30000", 30000, 7},
    {pkSpecificHeat, u"30001", 30001, 0},
};

TEST(DataListProperties, LineValueAndClass) {
    for (const RuleCase& c : RuleCases) {
        const std::u16string_view header = PropertySection[PropertyIndex(c.property)];
        const TextList list = SyntheticDataList(
            {{u"[Before]", {u"999"}}, {header, {std::u16string(c.line)}}, {u"[After]", {u"5"}}});
        DisplayState state;
        state.SelectedProperty = c.property;
        PropertyPass pass(state, list);
        pass.BeginPropertyPass();
        pass.ReadPropertyValue(1);
        const std::string label = std::string(c.line.begin(), c.line.end()) + " under property " +
                                  std::to_string(PropertyIndex(c.property));
        EXPECT_EQ(pass.PropertyValue(), c.value) << label;
        EXPECT_EQ(pass.ChooseColourClass(1), c.colourClass) << label;
        pass.EndPropertyPass();
    }
}

TEST(DataListProperties, EveryValueGetsAClassWithinTheLegend) {
    const std::int32_t probes[] = {Int32Min, -10001, -10000, -1000, -301, -4,   -3,    -1,    0,       1,
                                   6,        7,      9,      10,    31,   2020, 30001, 25001, Int32Max};
    for (int p = PropertyIndex(pkElectronegativity); p <= PropertyIndex(pkSpecificHeat); ++p) {
        if (p == PropertyIndex(pkPhysicalState))
            continue;
        for (std::int32_t value = -50; value <= 50; ++value) {
            const int c = DataListClass(static_cast<TPropertyKind>(p), value);
            EXPECT_TRUE(c >= 0 && c <= 9) << p << ": " << value;
        }
        for (const std::int32_t value : probes) {
            const int c = DataListClass(static_cast<TPropertyKind>(p), value);
            EXPECT_TRUE(c >= 0 && c <= 9) << p << ": " << value;
        }
    }
}

struct ProductCase {
    double value;
    int scale;
    std::int32_t truncated;
};

TEST(TruncateScaled, UsesTheExactProduct) {
    // Expected values are the exact products of the nearest doubles, truncated toward zero.
    const ProductCase cases[] = {
        {2.10, 10, 21},       {1.20, 10, 11},      {5.390, 100, 538},   {0.7, 10, 6},
        {-0.7, 10, -6},       {0.3, 10, 2},        {0.2, 10, 2},        {3.30, 10, 32},
        {3.31, 10, 33},       {2.3, 10, 22},       {5.01, 100, 500},    {5.00, 100, 500},
        {34.97, 100, 3496},   {1.15, 100, 114},    {0.29, 100, 28},     {4.35, 100, 434},
        {100.01, 100, 10001}, {13.598, 100, 1359}, {2500.1, 10, 25000}, {0.0, 10, 0},
        {-0.0, 100, 0},       {1e-320, 10, 0},     {-1e-320, 100, 0},   {0.99999999999999989, 10, 9},
    };
    for (const ProductCase& c : cases)
        EXPECT_EQ(TruncateScaled(c.value, c.scale), c.truncated) << c.value << " x " << c.scale;
}

TEST(TruncateScaled, ClampsBeyondThe32BitRange) {
    EXPECT_EQ(TruncateScaled(214748364.7, 10), 2147483646);
    EXPECT_EQ(TruncateScaled(214748364.8, 10), Int32Max);
    EXPECT_EQ(TruncateScaled(-214748364.8, 10), Int32Min);
    EXPECT_EQ(TruncateScaled(1e300, 100), Int32Max);
    EXPECT_EQ(TruncateScaled(-std::numeric_limits<double>::infinity(), 10), Int32Min);
    EXPECT_EQ(TruncateToInt32(-2147483648.9), Int32Min);
    EXPECT_EQ(TruncateToInt32(2147483646.9), 2147483646);
}

TEST(PropertyPass, ElementNReadsTheNthLineAfterTheHeader) {
    const TextList list = SyntheticDataList({
        {u"[SiTemp]", ElementLines(118, [](int) { return u"9999"; })},
        {u"[STEmp]", ElementLines(118, [](int n) { return IntToText(10 * n); })},
        {u"[Dichte]", ElementLines(118, [](int) { return u"1"; })},
    });
    DisplayState state;
    state.SelectedProperty = pkMeltingPoint;
    PropertyPass pass(state, list);
    pass.BeginPropertyPass();
    for (int n = 1; n <= 118; ++n) {
        pass.ReadPropertyValue(n);
        EXPECT_EQ(pass.PropertyValue(), 10 * n) << n;
    }
    pass.EndPropertyPass();
}

TEST(PropertyPass, ShortSectionIsReadPastItsEnd) {
    // "[SHeat]" holds 117 lines, so element 118 reads the next header.
    const TextList list = SyntheticDataList({
        {u"[SHeat]", ElementLines(117, [](int n) { return n == 117 ? u"-" : IntToText(100 * n); })},
        {u"[WLeit]", {u"0.18", u"0.15"}},
    });
    DisplayState state;
    state.SelectedProperty = pkSpecificHeat;
    PropertyPass pass(state, list);
    pass.BeginPropertyPass();
    for (int n = 1; n <= 116; ++n)
        pass.ReadPropertyValue(n);
    EXPECT_EQ(pass.PropertyValue(), 11600);
    EXPECT_EQ(pass.ChooseColourClass(116), 7);
    pass.ReadPropertyValue(117);
    EXPECT_EQ(pass.PropertyValue(), UnreadableWholeValue);
    pass.ReadPropertyValue(118);
    EXPECT_EQ(pass.PropertyValue(), UnreadableWholeValue);
    EXPECT_EQ(pass.ChooseColourClass(118), 0);
    pass.EndPropertyPass();
}

TEST(PropertyPass, CrystalStructureReadsNoLineFrom96On) {
    // Lines 96 on would give structure 6 if they were read.
    const TextList list = SyntheticDataList({
        {u"[ES]", ElementLines(121, [](int n) { return n <= 95 ? u"1," + IntToText(n % 9) : u"1,6"; })},
        {u"[Flamme]", {u"7,7"}},
    });
    DisplayState state;
    state.SelectedProperty = pkCrystalStructure;
    PropertyPass pass(state, list);
    pass.BeginPropertyPass();
    for (int n = 1; n <= 118; ++n) {
        pass.ReadPropertyValue(n);
        const int expected = n <= 95 ? n % 9 : 0;
        EXPECT_EQ(pass.PropertyValue(), expected) << n;
        EXPECT_EQ(pass.ChooseColourClass(n), expected) << n;
    }
    pass.EndPropertyPass();
}

TEST(PropertyPass, ListWithoutTheSectionGivesTheUnreadableClass) {
    // No line is read outside the list: every element reads an empty line.
    const struct {
        TPropertyKind property;
        int colourClass;
    } cases[] = {{pkElectronegativity, 0}, {pkDensity, 1},       {pkMeltingPoint, 9}, {pkIonicRadius, 0},
                 {pkValence, 3},           {pkPhysicalState, 0}, {pkSpecificHeat, 0}};
    for (const TextList& list : {TextList{}, SyntheticDataList({{u"[Atommasse]", {u"1.008"}}})}) {
        for (const auto& c : cases) {
            DisplayState state;
            state.SelectedProperty = c.property;
            PropertyPass pass(state, list);
            pass.BeginPropertyPass();
            for (int n = 1; n <= 118; ++n) {
                pass.ReadPropertyValue(n);
                EXPECT_EQ(pass.ChooseColourClass(n), c.colourClass) << PropertyIndex(c.property) << ": " << n;
            }
            pass.EndPropertyPass();
        }
    }
}

TEST(PropertyPass, TableCodedPropertiesReadNoLine) {
    // An empty list: properties 0, 1, 2 and 19 take nothing from it.
    const TextList empty;
    DisplayState state;
    for (const TPropertyKind property : {pkOxide, pkGroups, pkMetals, pkNone}) {
        state.SelectedProperty = property;
        PropertyPass pass(state, empty);
        pass.BeginPropertyPass();
        pass.ReadPropertyValue(57);
        const std::optional<int> colourClass = pass.ChooseColourClass(57);
        EXPECT_EQ(colourClass.has_value(), property != pkNone);
        pass.EndPropertyPass();
    }
    state.SelectedProperty = pkGroups;
    PropertyPass pass(state, empty);
    EXPECT_EQ(pass.ChooseColourClass(57), 2); // La, group code 13
    EXPECT_EQ(pass.ChooseColourClass(58), 0); // Ce, a lanthanoid
}

TEST(PropertyPass, BuiltinListClasses) {
    if (!testing::BuiltinDataListPresent())
        GTEST_SKIP() << "the built-in data list is not filled in yet";
    struct Expected {
        TPropertyKind property;
        int n;
        int colourClass;
    };
    const Expected cases[] = {
        {pkDensity, 1, 0},     {pkDensity, 76, 8},   {pkDensity, 3, 2},           {pkElectronegativity, 1, 4},
        {pkDiscovery, 1, 3},   {pkDiscovery, 15, 1}, {pkSpecificHeat, 1, 7},      {pkSpecificHeat, 118, 0},
        {pkIonization1, 3, 2}, {pkValence, 1, 2},    {pkCrystalStructure, 96, 0}, {pkAtomicRadius, 55, 9},
    };
    for (const Expected& c : cases) {
        DisplayState state;
        state.SelectedProperty = c.property;
        PropertyPass pass(state, DataList());
        pass.BeginPropertyPass();
        for (int n = 1; n <= c.n; ++n)
            pass.ReadPropertyValue(n);
        EXPECT_EQ(pass.ChooseColourClass(c.n), c.colourClass) << PropertyIndex(c.property) << ": " << c.n;
        pass.EndPropertyPass();
    }
}

} // namespace
} // namespace ptable
