#pragma once

#include "data/DataRows.h"

#include <string>

namespace ptable {

// The rows as CSV after RFC 4180: the keys as a header row, then one record per row, each ended
// by CR LF; fields separated by commas; a field that holds a comma, a quote or a line break is
// quoted, its quotes doubled. A number is written as ShortestText gives it (a dot, never a
// locale's comma), an unknown field as nothing.
std::u16string CsvText(const DataRows& data);

} // namespace ptable
