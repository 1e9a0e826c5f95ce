#pragma once

// How a colour class is drawn in each palette: its fill, the colour of the texts on it and, in the
// contrast palette, the mark that names the class without colour.

#include "data/Colour.h"
#include "data/ColourPalette.h"
#include "properties/Property.h"
#include "properties/RowOrder.h"

#include <array>
#include <cstdint>
#include <optional>

namespace ptable {

// How the classes of a property relate, which decides their colours in the contrast palette.
enum class ClassScale : std::uint8_t {
    Categories, // told apart by hue
    Ordered,    // a ramp whose lightness rises with the class
    NoClasses,
};

struct PropertyScale {
    Property property;
    ClassScale scale;
    // The class of the elements without data ("неизвестно", "-"), outside the order or categories.
    std::optional<int> noDataClass = std::nullopt;
};

// In selector order: row p describes property p.
inline constexpr std::array<PropertyScale, PropertyCount> PropertyScales = {{
    {Property::Oxide, ClassScale::Categories},
    {Property::Groups, ClassScale::Categories},
    {Property::Metals, ClassScale::Categories},
    {Property::Electronegativity, ClassScale::Ordered, 0},
    {Property::Discovery, ClassScale::Ordered},
    {Property::Density, ClassScale::Ordered, 1},
    {Property::MeltingPoint, ClassScale::Ordered, 9},
    {Property::BoilingPoint, ClassScale::Ordered, 9},
    {Property::IonicRadius, ClassScale::Ordered, 0},
    {Property::Ionization1, ClassScale::Ordered, 0},
    // Class 8, "-", is the list's gap between 200 - 2500 and "более 2500".
    {Property::CrustAbundance, ClassScale::Ordered, 8},
    {Property::AtomicRadius, ClassScale::Ordered, 0},
    {Property::Enthalpy, ClassScale::Ordered, 0},
    {Property::Valence, ClassScale::Ordered},
    {Property::Ionization2, ClassScale::Ordered, 0},
    {Property::Ionization3, ClassScale::Ordered, 0},
    {Property::CrystalStructure, ClassScale::Categories, 0},
    {Property::PhysicalState, ClassScale::Categories, 0},
    {Property::SpecificHeat, ClassScale::Ordered, 0},
    {Property::None, ClassScale::NoClasses},
}};

constexpr const PropertyScale& ScaleOf(Property p) {
    return PropertyScales[static_cast<std::size_t>(PropertyIndex(p))];
}

static_assert(RowsInOrder(PropertyScales,
                          [](const PropertyScale& scale) { return PropertyIndex(scale.property); }));

struct ClassLook {
    Colour fill;
    Colour text; // the cell's number and symbol
    // The class's digit, which the cell and the legend show in the contrast palette.
    std::optional<char16_t> mark;
    friend bool operator==(const ClassLook&, const ClassLook&) = default;
};

// The look of a colour class (0..9) of a property in a palette. In the contrast palette a class
// of the legend takes its colour from its place among the property's classes in the legend:
// ordered classes spread over the whole ramp, categories take the categorical colours in turn.
ClassLook LookOfClass(ColourPalette palette, Property property, int colourClass);

// Whether the legend shows a swatch for the class: every class with a caption and, in the contrast
// palette, also a class that the built-in data gives an element without one (third ionization
// potentials above 100 V), so that every cell's mark stands in the legend.
bool ShowsInLegend(ColourPalette palette, Property property, int colourClass);

} // namespace ptable
