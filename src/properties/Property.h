#pragma once

#include <cstdint>

namespace ptable {

// The twenty properties by which the table can be coloured, in the order of the property selector.
// What each one reads and how it colours is its row in PropertyTable.h.
enum class Property : std::uint8_t {
    Oxide,
    Groups,
    Metals,
    Electronegativity,
    Discovery,
    Density,
    MeltingPoint,
    BoilingPoint,
    IonicRadius,
    Ionization1,
    CrustAbundance,
    AtomicRadius,
    Enthalpy,
    Valence,
    Ionization2,
    Ionization3,
    CrystalStructure,
    PhysicalState,
    SpecificHeat,
    None,
};

inline constexpr int PropertyCount = static_cast<int>(Property::None) + 1;

// The property's place in the selector, from 0.
constexpr int PropertyIndex(Property p) {
    return static_cast<int>(p);
}

} // namespace ptable
