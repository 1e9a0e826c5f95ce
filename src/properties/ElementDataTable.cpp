#include "properties/ElementDataTable.h"

#include "data/Subshells.h"
#include "properties/ColourClasses.h"
#include "properties/DisplayState.h"
#include "properties/FilterItems.h"
#include "properties/LegendCaption.h"
#include "text/Catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ptable {

namespace {

struct ElementDataColumn {
    std::u16string_view key;  // "melting_point"
    std::u16string_view unit; // "°C"; empty for a text or a number without unit
    DataCell (*value)(const ElementFacts& element);
};

// A text the lists write as "-", or leave empty, is unknown.
DataCell Text(std::u16string_view text) {
    if (text.empty() || text == u"-")
        return {};
    return std::u16string(text);
}

template <typename Number> DataCell NumberCell(const std::optional<Number>& number) {
    if (!number || !std::isfinite(static_cast<double>(*number)))
        return {};
    return static_cast<double>(*number);
}

// Where the list writes 0 for a value it does not have.
DataCell NonZero(const std::optional<double>& number) {
    return number == 0.0 ? DataCell{} : NumberCell(number);
}

// The property's legend caption of the element's colour class; the class without data is unknown.
DataCell CaptionOfClass(Property property, const ElementFacts& element, std::optional<int> unknownClass) {
    // Only the physical state's class depends on the temperature.
    const std::optional<int> colourClass = ColourClass(property, element, TemperatureRange.initial);
    if (!colourClass || colourClass == unknownClass)
        return {};
    return Text(LegendCaption(property, *colourClass));
}

// The group line's number: a main group's or a subgroup's; the lanthanoids and actinoids have none.
DataCell Group(const ElementFacts& element) {
    return NumberCell(GroupOf(element.table.groupCode));
}

// The check list's item that shows the element by its place in the table.
DataCell Position(const ElementFacts& element) {
    const std::optional<TablePosition> position = PositionOf(element.table.groupCode);
    if (!position)
        return {};
    // In the order of TablePosition.
    constexpr std::array<FilterItem, 4> Items = {FilterItem::MainGroups, FilterItem::Subgroups,
                                                 FilterItem::Lanthanoids, FilterItem::Actinoids};
    const FilterItem item = Items[static_cast<std::size_t>(*position)];
    return Text(FilterItems[static_cast<std::size_t>(FilterItemIndex(item))].caption);
}

// Year 0 stands for antiquity, which has no year.
DataCell DiscoveryYear(const ElementFacts& element) {
    return NonZero(element.discovery.value ? std::optional<double>(*element.discovery.value) : std::nullopt);
}

// The text after the year and its ", ": several names are separated by commas alone.
DataCell Discoverers(const ElementFacts& element) {
    const std::u16string_view line = ShownDiscovery(element);
    constexpr std::u16string_view separator = u", ";
    const std::size_t at = line.find(separator);
    return at == std::u16string_view::npos ? DataCell{} : Text(line.substr(at + separator.size()));
}

DataCell DensityIn(const ElementFacts& element, DensityUnit unit) {
    return element.density.unit == unit ? NumberCell(element.density.value) : DataCell{};
}

// The atomization enthalpy of a noble gas, whose atoms are free already, is 0; elsewhere the list
// writes 0 where it has no value.
DataCell Enthalpy(const ElementFacts& element) {
    if (element.table.category == Category::NobleGas)
        return NumberCell(element.enthalpy);
    return NonZero(element.enthalpy);
}

// "K-39 93.2581 %; K-40 0.0117 % (радиоактивен); K-41 6.7302 %": every record of the isotope list.
DataCell Isotopes(const ElementFacts& element) {
    std::u16string text;
    for (const IsotopeRecord& record : element.isotopes) {
        if (!text.empty())
            text += u"; ";
        std::u16string shown = std::u16string(element.table.symbol) + u'-' + NumberText(record.massNumber) +
                               u' ' + NumberText(record.abundance) + u" %";
        text += record.radioactive ? ptable::Text(Message::RadioactiveRecord, {std::move(shown)}) : shown;
    }
    return Text(text);
}

// The orbitals' columns, "electrons_1s" to "electrons_7p", in the order of the shell occupancy,
// whose characters count from '0'.
constexpr std::u16string_view OrbitalColumnPrefix = u"electrons_";
using OrbitalColumnName = std::array<char16_t, OrbitalColumnPrefix.size() + 2>;
constexpr std::array<OrbitalColumnName, OccupancySubshellCount> OrbitalColumnNames = [] {
    std::array<OrbitalColumnName, OccupancySubshellCount> names{};
    for (std::size_t k = 0; k < names.size(); ++k) {
        std::copy(OrbitalColumnPrefix.begin(), OrbitalColumnPrefix.end(), names[k].begin());
        names[k][OrbitalColumnPrefix.size()] = static_cast<char16_t>(u'0' + OccupancySubshells[k].level);
        names[k][OrbitalColumnPrefix.size() + 1] = SublevelLetter(OccupancySubshells[k].sublevel);
    }
    return names;
}();

// An orbital past the end of the occupancy holds no electron; an element without occupancy is unknown.
template <std::size_t Orbital> DataCell Electrons(const ElementFacts& element) {
    const std::u16string& shells = element.shellOccupancy;
    if (shells.empty())
        return {};
    return Orbital < shells.size() ? static_cast<double>(int{shells[Orbital]} - int{u'0'}) : 0.0;
}

constexpr std::array<ElementDataColumn, 32> PropertyColumns = {{
    {u"number", u"", [](const ElementFacts& e) { return DataCell{static_cast<double>(e.number)}; }},
    {u"symbol", u"", [](const ElementFacts& e) { return Text(e.table.symbol); }},
    {u"name_russian", u"", [](const ElementFacts& e) { return Text(e.russianName); }},
    {u"name_latin", u"", [](const ElementFacts& e) { return Text(e.latinName); }},
    {u"name_english", u"", [](const ElementFacts& e) { return Text(e.englishName.value_or(u"")); }},
    {u"group", u"", &Group},
    {u"position", u"", &Position},
    {u"kind", u"", [](const ElementFacts& e) { return CaptionOfClass(Property::Metals, e, std::nullopt); }},
    {u"oxide", u"", [](const ElementFacts& e) { return CaptionOfClass(Property::Oxide, e, std::nullopt); }},
    {u"atomic_weight", u"", [](const ElementFacts& e) { return NumberCell(e.atomicMass.value); }},
    {u"electron_configuration", u"", [](const ElementFacts& e) { return Text(e.electronConfiguration); }},
    {u"electronegativity_allred_rochow", u"",
     [](const ElementFacts& e) { return NonZero(e.electronegativity.value); }},
    {u"discovery_year", u"", &DiscoveryYear},
    {u"discoverers", u"", &Discoverers},
    {u"density", u"g/cm³",
     [](const ElementFacts& e) { return DensityIn(e, DensityUnit::GramsPerCubicCentimetre); }},
    {u"gas_density", u"g/L", [](const ElementFacts& e) { return DensityIn(e, DensityUnit::GramsPerLitre); }},
    {u"melting_point", u"°C", [](const ElementFacts& e) { return NumberCell(e.meltingPoint.value); }},
    {u"boiling_point", u"°C", [](const ElementFacts& e) { return NumberCell(e.boilingPoint.value); }},
    {u"ionic_radius", u"pm", [](const ElementFacts& e) { return NumberCell(e.ionicRadius); }},
    {u"atomic_radius", u"pm", [](const ElementFacts& e) { return NumberCell(e.atomicRadius); }},
    {u"ionization_energy_1", u"eV", [](const ElementFacts& e) { return NumberCell(e.ionization1); }},
    {u"ionization_energy_2", u"eV", [](const ElementFacts& e) { return NumberCell(e.ionization2); }},
    {u"ionization_energy_3", u"eV", [](const ElementFacts& e) { return NumberCell(e.ionization3); }},
    {u"crust_abundance", u"mg/kg", [](const ElementFacts& e) { return NumberCell(e.crustAbundance); }},
    {u"atomization_enthalpy", u"kJ/mol", &Enthalpy},
    {u"principal_valence", u"", [](const ElementFacts& e) { return NumberCell(e.valence.value); }},
    {u"oxidation_states", u"", [](const ElementFacts& e) { return Text(e.valence.text); }},
    {u"oxidation_states_characteristic", u"",
     [](const ElementFacts& e) { return Text(StatesText(e.oxidationStates.characteristic)); }},
    {u"oxidation_states_other", u"",
     [](const ElementFacts& e) { return Text(StatesText(e.oxidationStates.others)); }},
    {u"crystal_structure", u"",
     [](const ElementFacts& e) { return CaptionOfClass(Property::CrystalStructure, e, 0); }},
    {u"specific_heat", u"J/(kg·K)", [](const ElementFacts& e) { return NumberCell(e.specificHeat); }},
    {u"isotopes", u"", &Isotopes},
}};

template <std::size_t... Orbital>
constexpr std::array<ElementDataColumn, sizeof...(Orbital)> OrbitalColumns(std::index_sequence<Orbital...>) {
    return {{{std::u16string_view(OrbitalColumnNames[Orbital].data(), OrbitalColumnNames[Orbital].size()),
              u"", &Electrons<Orbital>}...}};
}

template <std::size_t A, std::size_t B>
constexpr std::array<ElementDataColumn, A + B> Joined(const std::array<ElementDataColumn, A>& first,
                                                      const std::array<ElementDataColumn, B>& second) {
    std::array<ElementDataColumn, A + B> all{};
    for (std::size_t k = 0; k < A; ++k)
        all[k] = first[k];
    for (std::size_t k = 0; k < B; ++k)
        all[A + k] = second[k];
    return all;
}

constexpr auto Columns =
    Joined(PropertyColumns, OrbitalColumns(std::make_index_sequence<OccupancySubshellCount>()));

// The column's header: its key, followed by its unit in brackets when it has one
// ("melting_point (°C)").
std::u16string ColumnHeader(const ElementDataColumn& column) {
    std::u16string header(column.key);
    if (!column.unit.empty())
        header += u" (" + std::u16string(column.unit) + u')';
    return header;
}

} // namespace

DataRows ElementDataRows(const ElementFactTable& elements) {
    DataRows data;
    for (const ElementDataColumn& column : Columns)
        data.keys.push_back(ColumnHeader(column));
    for (const ElementFacts& element : elements) {
        std::vector<DataCell>& row = data.rows.emplace_back();
        for (const ElementDataColumn& column : Columns)
            row.push_back(column.value(element));
    }
    return data;
}

} // namespace ptable
