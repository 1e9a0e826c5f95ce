#pragma once

// Everything the program knows about each property, one row per property: the selector's caption
// (also the legend's title), where the colour class comes from, and for the properties classed by
// a number the element's value and the class rule. The legend's captions of property p are lines
// 10 * p to 10 * p + 9 of the caption list.

#include "data/ElementFacts.h"
#include "properties/ClassRule.h"
#include "properties/Conversions.h"
#include "properties/Property.h"
#include "properties/RowOrder.h"
#include "text/Catalogue.h"

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>

namespace ptable {

// Where a property's colour class of an element comes from.
enum class ColourSource : std::uint8_t {
    OxideClass,    // the element table's oxide class
    Group,         // the element's group I..VIII as class 0..7
    ElementKind,   // the element's category
    Value,         // the element's value of the property, classed by the rule
    PhysicalState, // its melting and boiling points against the temperature
    NoColour,      // none: the cells keep the brush they find
};

struct PropertyRow {
    Property property;
    // Three captions begin with a Latin capital (B, A, K) that looks like the Cyrillic one: what
    // the selector and the legend show; what a screen reader is given goes through SpeechText.
    Message caption;
    ColourSource source;
    std::int32_t (*value)(const ElementFacts&) = nullptr; // for Value
    ClassRule rule = {};
};

namespace classranges {

constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();

// The ranges decide a cell's colour; each legend caption names the values of its class's range
// (the legend's test puts the captions' numbers through these rules).
constexpr ClassRange Electronegativity[] = {
    {0, 0, 0}, {7, 9, 1}, {10, 14, 2}, {15, 19, 3}, {20, 24, 4}, {25, 32, 5},
};
constexpr ClassRange Discovery[] = {
    {1, 1699, 1},    {1700, 1749, 2}, {1750, 1799, 3}, {1800, 1849, 4},
    {1850, 1899, 5}, {1900, 1949, 6}, {1950, 2019, 7},
};
constexpr ClassRange Density[] = {
    {-1, -1, 0}, {0, 0, 2}, {1, 2, 3}, {3, 4, 4}, {5, 7, 5}, {8, 9, 6}, {10, 14, 7}, {15, 30, 8},
};
constexpr ClassRange MeltingPoint[] = {
    {-300, -100, 0}, {-99, 0, 1},     {1, 100, 2},     {101, 400, 3},   {401, 800, 4},
    {801, 1200, 5},  {1201, 2000, 6}, {2001, 3000, 7}, {3001, 6000, 8},
};
constexpr ClassRange BoilingPoint[] = {
    {-300, -100, 0}, {-99, 200, 1},   {201, 1000, 2},  {1001, 1800, 3}, {1801, 2400, 4},
    {2401, 3000, 5}, {3001, 4000, 6}, {4001, 5000, 7}, {5001, 6000, 8},
};
// Ionic and atomic radii share their ranges.
constexpr ClassRange Radius[] = {
    {-10000, 0, 0}, {1, 20, 1},    {21, 40, 2},   {41, 60, 3},   {61, 80, 4},
    {81, 100, 5},   {101, 150, 6}, {151, 200, 7}, {201, 250, 8},
};
constexpr ClassRange Ionization1[] = {
    {-10000, 0, 0}, {1, 500, 1},     {501, 600, 2},   {601, 700, 3},   {701, 800, 4},
    {801, 1000, 5}, {1001, 1200, 6}, {1201, 1500, 7}, {1501, 2000, 8},
};
// No range leads to class 8.
constexpr ClassRange CrustAbundance[] = {
    {0, 1, 0},     {2, 10, 1},     {11, 50, 2},     {51, 100, 3},
    {101, 500, 4}, {501, 1000, 5}, {1001, 2000, 6}, {2001, 25000, 7},
};
constexpr ClassRange Enthalpy[] = {
    {0, 100, 0},   {101, 200, 1}, {201, 300, 2}, {301, 400, 3},   {401, 500, 4},
    {501, 600, 5}, {601, 700, 6}, {701, 800, 7}, {801, 25000, 8},
};
// The first oxidation state plus 3, so that -3..+5 take classes 0..8 and +6 and above class 9;
// a state below -3, which the list does not hold, takes class 0 with -3.
constexpr ClassRange Valence[] = {
    {-3, -3, 0}, {-2, -2, 1}, {-1, -1, 2}, {0, 0, 3}, {1, 1, 4},
    {2, 2, 5},   {3, 3, 6},   {4, 4, 7},   {5, 5, 8}, {6, Highest, 9},
};
constexpr ClassRange Ionization2[] = {
    {0, 0, 0},       {1, 800, 1},     {801, 1000, 2},  {1001, 1200, 3}, {1201, 1500, 4},
    {1501, 2000, 5}, {2001, 2500, 6}, {2501, 3000, 7}, {3001, 3500, 8},
};
constexpr ClassRange Ionization3[] = {
    {0, 0, 0},       {1, 800, 1},     {801, 1200, 2},  {1201, 1600, 3},  {1601, 2000, 4},
    {2001, 2500, 5}, {2501, 3000, 6}, {3001, 4000, 7}, {4001, 10000, 8},
};
// The structure code is its own class; a code outside 0..9, which the list does not hold, takes
// the class of "no structure given" rather than a colour beyond the legend.
constexpr ClassRange CrystalStructure[] = {
    {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4},
    {5, 5, 5}, {6, 6, 6}, {7, 7, 7}, {8, 8, 8}, {9, 9, 9},
};
constexpr ClassRange SpecificHeat[] = {
    {1, 200, 1},    {201, 400, 2},   {401, 600, 3},    {601, 800, 4},
    {801, 1000, 5}, {1001, 2000, 6}, {2001, 30000, 7},
};

} // namespace classranges

// A property classed by a number.
constexpr PropertyRow NumberRow(Property property, Message caption,
                                std::int32_t (*value)(const ElementFacts&), ClassRule rule) {
    return {property, caption, ColourSource::Value, value, rule};
}

namespace cr = classranges;

// In selector order: row p describes property p.
inline constexpr std::array<PropertyRow, PropertyCount> PropertyTable = {{
    {Property::Oxide, Message::OxideProperty, ColourSource::OxideClass},
    {Property::Groups, Message::GroupsProperty, ColourSource::Group},
    {Property::Metals, Message::MetalsProperty, ColourSource::ElementKind},
    NumberRow(
        Property::Electronegativity, Message::ElectronegativityName,
        [](const ElementFacts& e) { return Tenths(e.electronegativity.value); },
        MakeClassRule(cr::Electronegativity, 6)),
    NumberRow(
        Property::Discovery, Message::DiscoveryProperty,
        [](const ElementFacts& e) { return e.discovery.value.value_or(0); }, MakeClassRule(cr::Discovery, 0)),
    NumberRow(
        Property::Density, Message::DensityName,
        [](const ElementFacts& e) { return DensityValue(e.density); }, MakeClassRule(cr::Density, 1)),
    NumberRow(
        Property::MeltingPoint, Message::MeltingPointName,
        [](const ElementFacts& e) { return WholePart(e.meltingPoint.value); },
        MakeClassRule(cr::MeltingPoint, 9)),
    NumberRow(
        Property::BoilingPoint, Message::BoilingPointName,
        [](const ElementFacts& e) { return WholePart(e.boilingPoint.value); },
        MakeClassRule(cr::BoilingPoint, 9)),
    NumberRow(
        Property::IonicRadius, Message::IonicRadiusProperty,
        [](const ElementFacts& e) { return WholePart(e.ionicRadius); }, MakeClassRule(cr::Radius, 9)),
    NumberRow(
        Property::Ionization1, Message::FirstIonizationProperty,
        [](const ElementFacts& e) { return Hundredths(e.ionization1); }, MakeClassRule(cr::Ionization1, 9)),
    NumberRow(
        Property::CrustAbundance, Message::CrustAbundanceProperty,
        [](const ElementFacts& e) { return Tenths(e.crustAbundance); }, MakeClassRule(cr::CrustAbundance, 9)),
    NumberRow(
        Property::AtomicRadius, Message::AtomicRadiusProperty,
        [](const ElementFacts& e) { return WholePart(e.atomicRadius); }, MakeClassRule(cr::Radius, 9)),
    NumberRow(
        Property::Enthalpy, Message::EnthalpyProperty,
        [](const ElementFacts& e) { return WholePart(e.enthalpy); }, MakeClassRule(cr::Enthalpy, 9)),
    NumberRow(
        Property::Valence, Message::OxidationStateProperty,
        [](const ElementFacts& e) { return e.valence.value.value_or(0); }, MakeClassRule(cr::Valence, 0)),
    NumberRow(
        Property::Ionization2, Message::SecondIonizationProperty,
        [](const ElementFacts& e) { return Hundredths(e.ionization2); }, MakeClassRule(cr::Ionization2, 9)),
    NumberRow(
        Property::Ionization3, Message::ThirdIonizationProperty,
        [](const ElementFacts& e) { return Hundredths(e.ionization3); }, MakeClassRule(cr::Ionization3, 9)),
    NumberRow(
        Property::CrystalStructure, Message::CrystalStructureProperty,
        [](const ElementFacts& e) { return e.crystalStructure.value_or(0); },
        MakeClassRule(cr::CrystalStructure, 0)),
    {Property::PhysicalState, Message::PhysicalStateProperty, ColourSource::PhysicalState},
    NumberRow(
        Property::SpecificHeat, Message::SpecificHeatProperty,
        [](const ElementFacts& e) { return WholePart(e.specificHeat); }, MakeClassRule(cr::SpecificHeat, 0)),
    {Property::None, Message::NoProperty, ColourSource::NoColour},
}};

constexpr const PropertyRow& PropertyInfo(Property p) {
    return PropertyTable[static_cast<std::size_t>(PropertyIndex(p))];
}
inline std::u16string_view Caption(Property p) {
    return Template(PropertyInfo(p).caption);
}
// Colour class 0..9 of a value of a property classed by a number.
constexpr int ValueClass(Property p, std::int32_t value) {
    return PropertyInfo(p).rule.ClassOf(value);
}

namespace detail {
// Whether each row's value function is there is checked by the property tests: under the
// sanitizers a function pointer's comparison with null is no constant expression.
constexpr bool RowsAreConsistent() {
    for (const PropertyRow& row : PropertyTable) {
        const bool byNumber = row.source == ColourSource::Value;
        if ((row.rule.rangeCount > 0) != byNumber || !row.rule.IsWellFormed())
            return false;
    }
    return true;
}
} // namespace detail

static_assert(PropertyTable.size() == PropertyCount);
static_assert(RowsInOrder(PropertyTable, [](const PropertyRow& row) { return PropertyIndex(row.property); }));
static_assert(detail::RowsAreConsistent(), "a property has a rule exactly when it colours by a number");
static_assert(ValueClass(Property::BoilingPoint, 1001) == 3);
static_assert(ValueClass(Property::Density, UnreadableDensityValue) == 1);

} // namespace ptable
