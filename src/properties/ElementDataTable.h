#pragma once

// Every element's data as the rows of a spreadsheet: one column for each value the detail sheet
// and the twenty properties show, its numbers in the unit the header names. The export tool's
// CSV and JSON and any other front-end take their columns from here.

#include "data/DataRows.h"
#include "data/ElementFacts.h"

#include <span>
#include <string>
#include <string_view>

namespace ptable {

struct ElementDataColumn {
    std::u16string_view key;  // "melting_point"
    std::u16string_view unit; // "°C"; empty for a text or a number without unit
    DataCell (*value)(const ElementFacts& element);
};

// The columns, in order.
std::span<const ElementDataColumn> ElementDataColumns();

// The column's header: its key, followed by its unit in brackets when it has one
// ("melting_point (°C)").
std::u16string ColumnHeader(const ElementDataColumn& column);

// The headers and one row for each of the elements, 1 to 118 in order.
DataRows ElementDataRows(const ElementFactTable& elements);

} // namespace ptable
