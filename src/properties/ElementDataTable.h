#pragma once

// Every element's data as the rows of a spreadsheet: one column for each value the detail sheet
// and the twenty properties show, its numbers in the unit the header names. The export tool's
// CSV and JSON and any other front-end take their rows from here.

#include "data/DataRows.h"
#include "data/ElementFacts.h"

namespace ptable {

// The headers and one row for each of the elements, 1 to 118 in order.
DataRows ElementDataRows(const ElementFactTable& elements);

} // namespace ptable
