// The properties classed by a number: from a line of the data list through the element's value and
// the property value to the colour class, the exact tenths and hundredths, and the way each element
// reads its line of a section.

#include "core/SyntheticDataList.h"

#include "data/DataSections.h"
#include "data/TextHelpers.h"
#include "properties/ColourClasses.h"
#include "properties/Conversions.h"
#include "properties/PropertyTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace ptable {
namespace {

using fixtures::ElementLines;
using fixtures::FactsFrom;
using fixtures::SyntheticDataList;

using enum Property;

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

struct RuleCase {
    Property property;
    std::u16string_view line;
    std::int32_t value;
    int colourClass;
};

// Each line stands as element 1's line of its property's section, between two other sections.
const RuleCase RuleCases[] = {
    // Electronegativity, tenths.
    {Electronegativity, u"2.10", 21, 4},
    {Electronegativity, u"0", 0, 0},
    {Electronegativity, u"0.97", 9, 1},
    {Electronegativity, u"1.20", 11, 2},
    {Electronegativity, u"2.50", 25, 5},
    {Electronegativity, u"3.50", 35, 6},
    {Electronegativity, u"0.7", 6, 6},
    {Electronegativity, u"0.69", 6, 6},
    {Electronegativity, u"1.0", 10, 2},
    {Electronegativity, u"3.30", 32, 5}, // the double below 3.3 times ten is just under 33
    {Electronegativity, u"3.31", 33, 6},
    {Electronegativity, u"-0.5", -5, 6},
    {Electronegativity, u"-", 0, 0},
    {Electronegativity, u"1.5x", 0, 0}, // not a number: unknown, counted as 0
    // Time of discovery, the year in the first four characters.
    {Discovery, u"1766, Генри Кавендиш", 1766, 3},
    {Discovery, u"0000, Древность", 0, 0},
    {Discovery, u"1669, Хенниг Бранд", 1669, 1},
    {Discovery, u"1050, Древняя Греция", 1050, 1},
    {Discovery, u"2015", 2015, 7},
    {Discovery, u"2020", 2020, 0},
    {Discovery, u"1699", 1699, 1},
    {Discovery, u"1700", 1700, 2},
    {Discovery, u"1949", 1949, 6},
    {Discovery, u"1950", 1950, 7},
    {Discovery, u"2019", 2019, 7},
    {Discovery, u"-", 0, 0},
    {Discovery, u"19x4", 0, 0},
    // Density.
    {Density, u"-0.089", -1, 0},
    {Density, u"0.53", 0, 2},
    {Density, u"22.5", 22, 8},
    {Density, u"-", -1000, 1},
    {Density, u" ", -1000, 1},
    {Density, u"31", 31, 1},
    {Density, u"-0", 0, 2},
    {Density, u"2.99", 2, 3},
    {Density, u"3", 3, 4},
    {Density, u"9.9", 9, 6},
    {Density, u"10", 10, 7},
    {Density, u"15", 15, 8},
    {Density, u"30.99", 30, 8},
    // Melting point.
    {MeltingPoint, u"-270", -270, 0},
    {MeltingPoint, u"-39", -39, 1},
    {MeltingPoint, u"0", 0, 1},
    {MeltingPoint, u"3730", 3730, 8},
    {MeltingPoint, u"-300", -300, 0},
    {MeltingPoint, u"-301", -301, 9},
    {MeltingPoint, u"-100", -100, 0},
    {MeltingPoint, u"-99", -99, 1},
    {MeltingPoint, u"-100.5", -100, 0}, // truncated toward zero
    {MeltingPoint, u"100", 100, 2},
    {MeltingPoint, u"101", 101, 3},
    {MeltingPoint, u"6000", 6000, 8},
    {MeltingPoint, u"6001", 6001, 9},
    {MeltingPoint, u"-", -10000, 9},
    {MeltingPoint, u"", -10000, 9},
    {MeltingPoint, u"1e10", Int32Max, 9},
    {MeltingPoint, u"-1e10", Int32Min, 9},
    // Boiling point: class 2 is 201..1000 ("200 – 1000 °C").
    {BoilingPoint, u"-35", -35, 1},
    {BoilingPoint, u"200", 200, 1},
    {BoilingPoint, u"201", 201, 2},
    {BoilingPoint, u"1000", 1000, 2},
    {BoilingPoint, u"1001", 1001, 3},
    {BoilingPoint, u"-253", -253, 0},
    {BoilingPoint, u"4830", 4830, 7},
    {BoilingPoint, u"5001", 5001, 8},
    {BoilingPoint, u"6001", 6001, 9},
    {BoilingPoint, u"-", -10000, 9},
    // Radii.
    {IonicRadius, u"-", -10000, 0},
    {IonicRadius, u"0", 0, 0},
    {IonicRadius, u"20", 20, 1},
    {IonicRadius, u"21", 21, 2},
    {IonicRadius, u"167", 167, 7},
    {IonicRadius, u"250", 250, 8},
    {IonicRadius, u"251", 251, 9},
    {IonicRadius, u"-10001", -10001, 9},
    {AtomicRadius, u"265.5", 265, 9},
    {AtomicRadius, u"37.3", 37, 2},
    {AtomicRadius, u"-", -10000, 0},
    // First ionization potential, hundredths.
    {Ionization1, u"5.390", 538, 2},
    {Ionization1, u"7.0", 700, 3},
    {Ionization1, u"24.587", 2458, 9},
    {Ionization1, u"-", 0, 0},
    {Ionization1, u"13.598", 1359, 7},
    {Ionization1, u"5.00", 500, 1},
    {Ionization1, u"5.01", 500, 1}, // the double below 5.01 times a hundred is just under 501
    {Ionization1, u"20.00", 2000, 8},
    {Ionization1, u"20.01", 2001, 9},
    // Abundance in the Earth's crust, tenths.
    {CrustAbundance, u"0.11", 1, 0},
    {CrustAbundance, u"1", 10, 1},
    {CrustAbundance, u"0.3", 2, 1},
    {CrustAbundance, u"0.2", 2, 1},
    {CrustAbundance, u"466000", 4660000, 9},
    {CrustAbundance, u"2e-10", 0, 0},
    {CrustAbundance, u"2500", 25000, 7},
    {CrustAbundance, u"2500.1", 25000, 7},
    {CrustAbundance, u"2500.2", 25001, 9},
    {CrustAbundance, u"-", 0, 0},
    {CrustAbundance, u"1e300", Int32Max, 9},
    // Enthalpy.
    {Enthalpy, u"0", 0, 0},
    {Enthalpy, u"79", 79, 0},
    {Enthalpy, u"849.4", 849, 8},
    {Enthalpy, u"-", -10000, 9},
    {Enthalpy, u"218", 218, 2},
    {Enthalpy, u"100", 100, 0},
    {Enthalpy, u"101", 101, 1},
    {Enthalpy, u"25000", 25000, 8},
    {Enthalpy, u"25001", 25001, 9},
    // Valence, the first two characters.
    {Valence, u"-1,+1", -1, 2},
    {Valence, u"-3,+4,[+3,+5]", -3, 0},
    {Valence, u"+5,+6", 5, 8},
    {Valence, u"+7", 7, 9},
    {Valence, u"+6", 6, 9},
    {Valence, u"+2,+3,[+4]", 2, 5},
    {Valence, u"-", 0, 3},
    {Valence, u"-4", -4, 0}, // below the list's range: the class of -3, never below 0
    // Second and third ionization potential.
    {Ionization2, u"34.97", 3496, 8},
    {Ionization2, u"35.117", 3511, 9},
    {Ionization2, u"-", 0, 0},
    {Ionization2, u"8.00", 800, 1},
    {Ionization2, u"54.416", 5441, 9},
    {Ionization3, u"122.451", 12245, 9},
    {Ionization3, u"-", 0, 0},
    {Ionization3, u"100", 10000, 8},
    {Ionization3, u"100.01", 10001, 9},
    // Crystal structure, the code after the comma.
    {CrystalStructure, u"6,1", 1, 1},
    {CrystalStructure, u"3,0", 0, 0},
    {CrystalStructure, u"5", 5, 5},
    {CrystalStructure, u"6,6", 6, 6},
    {CrystalStructure, u"1,9", 9, 9},
    {CrystalStructure, u"1,12", 12, 0}, // outside the legend: the class of "no structure given"
    {CrystalStructure, u"1,-1", -1, 0},
    // Beyond 32 bits: clamped, never wrapped into a code of the legend (4294967297 would read as 1).
    {CrystalStructure, u"1,4294967297", Int32Max, 0},
    {CrystalStructure, u"1,-4294967305", Int32Min, 0},
    {CrystalStructure, u"1,2147483647", Int32Max, 0},
    {CrystalStructure, u"1,-2147483648", Int32Min, 0},
    // Specific heat.
    {SpecificHeat, u"14304", 14304, 7},
    {SpecificHeat, u"90", 90, 1},
    {SpecificHeat, u"-", -10000, 0},
    {SpecificHeat, u"[WLeit]", -10000, 0},
    {SpecificHeat, u"0", 0, 0},
    {SpecificHeat, u"200", 200, 1},
    {SpecificHeat, u"201", 201, 2},
    {SpecificHeat, u"30000", 30000, 7},
    {SpecificHeat, u"30001", 30001, 0},
    {SpecificHeat, u"99999999999", Int32Max, 0},
    {SpecificHeat, u"-99999999999", Int32Min, 0},
    {MeltingPoint, u"99999999999", Int32Max, 9},
};

// The section each property classed by a number reads.
std::u16string_view SectionOf(Property property) {
    switch (property) {
    case Electronegativity:
        return section::Electronegativity;
    case Discovery:
        return section::Discovery;
    case Density:
        return section::Density;
    case MeltingPoint:
        return section::MeltingPoint;
    case BoilingPoint:
        return section::BoilingPoint;
    case IonicRadius:
        return section::IonicRadius;
    case Ionization1:
        return section::Ionization1;
    case CrustAbundance:
        return section::CrustAbundance;
    case AtomicRadius:
        return section::AtomicRadius;
    case Enthalpy:
        return section::Enthalpy;
    case Valence:
        return section::Valence;
    case Ionization2:
        return section::Ionization2;
    case Ionization3:
        return section::Ionization3;
    case CrystalStructure:
        return section::CrystalStructure;
    case SpecificHeat:
        return section::SpecificHeat;
    default:
        return {};
    }
}

TEST(NumberProperties, HaveAValueExactlyWhenTheyColourByANumber) {
    for (const PropertyRow& row : PropertyTable)
        EXPECT_EQ(row.value != nullptr, row.source == ColourSource::Value) << PropertyIndex(row.property);
}

TEST(NumberProperties, LineValueAndClass) {
    for (const RuleCase& c : RuleCases) {
        const TextList list = SyntheticDataList({{u"[Before]", {u"999"}},
                                                 {SectionOf(c.property), {std::u16string(c.line)}},
                                                 {u"[After]", {u"5"}}});
        const ElementFacts element = FactsFrom(1, list);
        const std::string label = std::string(c.line.begin(), c.line.end()) + " under property " +
                                  std::to_string(PropertyIndex(c.property));
        EXPECT_EQ(PropertyInfo(c.property).value(element), c.value) << label;
        EXPECT_EQ(ColourClass(c.property, element, 20), c.colourClass) << label;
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

std::int32_t ValueOf(Property property, const ElementFacts& element) {
    return PropertyInfo(property).value(element);
}

TEST(ElementFacts, ElementNReadsTheNthLineAfterTheHeader) {
    const TextList list = SyntheticDataList({
        {u"[SiTemp]", ElementLines(118, [](int) { return u"9999"; })},
        {u"[STEmp]", ElementLines(118, [](int n) { return IntToText(10 * n); })},
        {u"[Dichte]", ElementLines(118, [](int) { return u"1"; })},
    });
    for (const ElementFacts& element : ReadElementFacts(NameList(), list, {}))
        EXPECT_EQ(ValueOf(MeltingPoint, element), 10 * element.number) << element.number;
}

TEST(ElementFacts, ShortSectionIsReadPastItsEnd) {
    // "[SHeat]" holds 117 lines, so element 118 reads the next header.
    const TextList list = SyntheticDataList({
        {u"[SHeat]", ElementLines(117, [](int n) { return n == 117 ? u"-" : IntToText(100 * n); })},
        {u"[WLeit]", {u"0.18", u"0.15"}},
    });
    const ElementFactTable elements = ReadElementFacts(NameList(), list, {});
    EXPECT_EQ(ValueOf(SpecificHeat, elements[116 - 1]), 11600);
    EXPECT_EQ(ColourClass(SpecificHeat, elements[116 - 1], 20), 7);
    EXPECT_EQ(ValueOf(SpecificHeat, elements[117 - 1]), UnreadableWholeValue);
    EXPECT_EQ(ValueOf(SpecificHeat, elements[118 - 1]), UnreadableWholeValue);
    EXPECT_EQ(ColourClass(SpecificHeat, elements[118 - 1], 20), 0);
}

TEST(ElementFacts, CrystalStructureReadsNoLineFrom96On) {
    // Lines 96 on would give structure 6 if they were read.
    const TextList list = SyntheticDataList({
        {u"[ES]", ElementLines(121, [](int n) { return n <= 95 ? u"1," + IntToText(n % 9) : u"1,6"; })},
        {u"[Flamme]", {u"7,7"}},
    });
    for (const ElementFacts& element : ReadElementFacts(NameList(), list, {})) {
        const int n = element.number;
        EXPECT_EQ(element.crystalStructure.has_value(), n <= 95) << n;
        const int expected = n <= 95 ? n % 9 : 0;
        EXPECT_EQ(ValueOf(CrystalStructure, element), expected) << n;
        EXPECT_EQ(ColourClass(CrystalStructure, element, 20), expected) << n;
    }
}

TEST(ElementFacts, ListWithoutTheSectionGivesTheUnknownClass) {
    // No line is read outside the list: every value is unknown.
    const struct {
        Property property;
        int colourClass;
    } cases[] = {{Electronegativity, 0}, {Density, 1},       {MeltingPoint, 9}, {IonicRadius, 0},
                 {Valence, 3},           {PhysicalState, 0}, {SpecificHeat, 0}};
    for (const TextList& list : {TextList{}, SyntheticDataList({{u"[Atommasse]", {u"1.008"}}})}) {
        const ElementFactTable elements = ReadElementFacts(NameList(), list, {});
        for (const auto& c : cases)
            for (const ElementFacts& element : elements)
                EXPECT_EQ(ColourClass(c.property, element, 20), c.colourClass)
                    << PropertyIndex(c.property) << ": " << element.number;
    }
}

TEST(ColourClass, TableCodedPropertiesReadTheElementTable) {
    // Properties 0, 1, 2 and 19 take nothing from the list: the class is the same with every
    // section full of one number as with an empty list.
    TextList full;
    for (int p = 0; p < PropertyCount; ++p) {
        const std::u16string_view header = SectionOf(static_cast<Property>(p));
        if (header.empty())
            continue;
        const TextList section =
            SyntheticDataList({{header, ElementLines(118, [](int) { return u"4321"; })}});
        full.insert(full.end(), section.begin(), section.end());
    }
    const ElementFactTable fromFull = ReadElementFacts(NameList(), full, {});
    const ElementFactTable fromEmpty = ReadElementFacts(NameList(), {}, {});
    for (const Property property : {Oxide, Groups, Metals, None})
        for (int n = 1; n <= 118; ++n) {
            const std::optional<int> colourClass =
                ColourClass(property, fromFull[static_cast<std::size_t>(n - 1)], 20);
            EXPECT_EQ(colourClass, ColourClass(property, fromEmpty[static_cast<std::size_t>(n - 1)], 20));
            EXPECT_EQ(colourClass.has_value(), property != None);
        }
    EXPECT_EQ(ColourClass(Groups, FactsOf(57), 20), 2); // La, group code 13
    EXPECT_EQ(ColourClass(Groups, FactsOf(58), 20), 0); // Ce, a lanthanoid
}

TEST(ColourClass, BuiltinListClasses) {
    struct Expected {
        Property property;
        int n;
        int colourClass;
    };
    const Expected cases[] = {
        {Density, 1, 0},     {Density, 76, 8},   {Density, 3, 2},           {Electronegativity, 1, 4},
        {Discovery, 1, 3},   {Discovery, 15, 1}, {SpecificHeat, 1, 7},      {SpecificHeat, 118, 0},
        {Ionization1, 3, 2}, {Valence, 1, 2},    {CrystalStructure, 96, 0}, {AtomicRadius, 55, 9},
    };
    for (const Expected& c : cases)
        EXPECT_EQ(ColourClass(c.property, FactsOf(c.n), 20), c.colourClass)
            << PropertyIndex(c.property) << ": " << c.n;
}

} // namespace
} // namespace ptable
