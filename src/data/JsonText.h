#pragma once

#include "data/DataRows.h"

#include <string>

namespace ptable {

// The rows as JSON after RFC 8259: an array of one object per row, whose members are the keys in
// order with the row's fields; a number as ShortestText gives it, a text as a string (quotes,
// backslashes and control characters escaped), an unknown field as null. One object per line.
std::u16string JsonText(const DataRows& data);

} // namespace ptable
