#pragma once

// The elements as typed values: the built-in lists read once, at first use, into one record per
// element. Every reader of element data (colour classes, physical state, history, the detail
// sheet, the isotope chart, the spoken texts, the export tool) takes its values from here.

#include "data/BuiltinLists.h"
#include "data/ElementTable.h"
#include "data/IsotopeList.h"
#include "data/OxidationStates.h"
#include "text/Language.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ptable {

// A value as the data list writes it: the number its text reads as, none when the text is not a
// number ("-" marks an unknown value), and the text itself, which the detail sheet shows.
template <typename Number> struct Reading {
    std::optional<Number> value;
    std::u16string text;
};

// The list gives a solid's or a liquid's density in g/cm³ and a gas's in g/l.
enum class DensityUnit : std::uint8_t {
    GramsPerCubicCentimetre,
    GramsPerLitre,
};

struct Density {
    std::optional<double> value; // in unit
    DensityUnit unit = DensityUnit::GramsPerCubicCentimetre;
    std::u16string text; // the number as the sheet shows it, without the gas's minus sign
};

// The melting and boiling points (°C) that the physical state compares with the temperature.
struct PhaseTemperatures {
    std::optional<double> melting;
    std::optional<double> boiling;
};

struct ElementFacts {
    int number = 0;
    ElementRecord table{}; // symbol, place, group code, kind and oxide class
    std::u16string russianName;
    std::u16string latinName;
    std::optional<std::u16string> englishName;
    Reading<double> atomicMass;
    std::u16string electronConfiguration;
    // The occupancy of the orbitals 1s to 7p, one character each (':' a full d orbital, an f
    // orbital's count as the character that many places after '0').
    std::u16string shellOccupancy;
    Reading<double> electronegativity;
    Reading<int> discovery;          // year and discoverers ("1766, Кавендиш"); year 0 for antiquity
    std::u16string englishDiscovery; // the same line in English ("1766, Cavendish"), empty if none
    Density density;
    Reading<double> meltingPoint; // °C
    Reading<double> boilingPoint; // °C
    PhaseTemperatures phaseTemperatures;
    std::optional<double> ionicRadius;  // pm
    std::optional<double> atomicRadius; // pm
    std::optional<double> ionization1;  // V
    std::optional<double> ionization2;  // V
    std::optional<double> ionization3;  // V
    std::optional<double> crustAbundance;
    std::optional<double> enthalpy;
    std::optional<double> specificHeat; // mJ/(g·K)
    Reading<int> valence; // the first oxidation state, and every state the list gives ("+2,+3,[+4]")
    std::optional<int> crystalStructure; // the structure code, 0..9
    std::vector<IsotopeRecord> isotopes;
    OxidationStates oxidationStates;
};

using ElementFactTable = std::array<ElementFacts, ElementCount>;

// Reads every element from the name list (Russian names of 1..118, then their Latin names), the
// sectioned data list and the isotope list. Element n's line of a section stands n lines after its
// header, also past a short section's end; a missing header or line reads as an unknown value.
// Element n's oxidation states are line n - 1 of the oxidation list, its English discovery line
// line n - 1 of that list; without one they are unknown.
ElementFactTable ReadElementFacts(const TextList& names, const TextList& data, const TextList& isotopes,
                                  const TextList& oxidationStates = {},
                                  const TextList& englishDiscoveries = {});

// The built-in lists' elements, read on first use.
const ElementFactTable& BuiltinElementFacts();
// Element n (1..118) of the built-in lists.
const ElementFacts& FactsOf(int n);

// The element's name as the language shows it: the English name in English, where the list gives
// one; else the Russian name.
const std::u16string& ShownName(const ElementFacts& element, Language language = InterfaceLanguage());
// The discovery line ("1766, Кавендиш") as the language shows it, the same way.
const std::u16string& ShownDiscovery(const ElementFacts& element, Language language = InterfaceLanguage());

} // namespace ptable
