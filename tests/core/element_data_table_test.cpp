#include "properties/ElementDataTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace ptable {
namespace {

// The field of the column whose header is `header` in element n's row.
const DataCell& Field(const DataRows& data, int n, std::u16string_view header) {
    const auto at = std::find(data.keys.begin(), data.keys.end(), header);
    EXPECT_NE(at, data.keys.end());
    return data.rows.at(static_cast<std::size_t>(n - 1)).at(static_cast<std::size_t>(at - data.keys.begin()));
}

TEST(ElementDataTable, EveryRowHasAFieldForEachOfItsDistinctHeaders) {
    const DataRows data = ElementDataRows(BuiltinElementFacts());
    EXPECT_EQ(std::set<std::u16string>(data.keys.begin(), data.keys.end()).size(), data.keys.size());
    ASSERT_EQ(data.rows.size(), static_cast<std::size_t>(ElementCount));
    for (const std::vector<DataCell>& row : data.rows) {
        EXPECT_EQ(row.size(), data.keys.size());
        // An empty text could not be told from an unknown field in CSV.
        for (const DataCell& cell : row)
            EXPECT_NE(cell, DataCell{std::u16string()});
    }
}

// Values the built-in lists do not hold, which a writer must still never show as a number.
TEST(ElementDataTable, WhatIsNotAUsableValueIsUnknown) {
    ElementFactTable elements = BuiltinElementFacts();
    ElementFacts& e = elements[0];
    const double infinity = std::numeric_limits<double>::infinity();
    e.meltingPoint.value = infinity;
    e.boilingPoint.value = std::nan("");
    e.density = {-infinity, DensityUnit::GramsPerLitre, u"-inf"};
    e.englishName = u"";
    e.electronConfiguration = u"-";
    e.electronegativity.value = 0.0;
    e.crystalStructure = 42;
    e.shellOccupancy.clear();
    e.discovery = {0, u"0000, Древность"};
    const DataRows data = ElementDataRows(elements);
    for (const std::u16string_view header :
         {u"melting_point (°C)", u"boiling_point (°C)", u"gas_density (g/L)", u"density (g/cm³)",
          u"name_english", u"electron_configuration", u"electronegativity_allred_rochow",
          u"crystal_structure", u"electrons_1s", u"discovery_year"})
        EXPECT_EQ(Field(data, 1, header), DataCell{}) << std::string(header.begin(), header.end());
    EXPECT_EQ(Field(data, 1, u"discoverers"), DataCell{std::u16string(u"Древность")});
}

} // namespace
} // namespace ptable
