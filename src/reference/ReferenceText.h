#pragma once

// The reference set as text: the lines the export tool prints and the window copies, and the rows
// for a spreadsheet (data/DataRows.h), for the CSV and JSON writers.

#include "data/DataRows.h"
#include "reference/ReferenceLists.h"

#include <string>
#include <vector>

namespace ptable {

// A header line of the anions after an empty field, then one line a cation: the cation and its
// letters in the anions' order, TAB-separated.
std::vector<std::u16string> SolubilityLines(const SolubilityTable& table);
// One row a compound, cation by cation: cation, anion, formula, letter.
DataRows SolubilityRows(const SolubilityTable& table);

// One line a member: symbol TAB value as cited.
std::vector<std::u16string> SeriesLines(Series series);
// One row a member: symbol, (for the activity series) the couple, and the value as a number.
DataRows SeriesRows(Series series);

} // namespace ptable
