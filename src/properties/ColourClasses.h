#pragma once

#include "data/ElementTable.h"
#include "properties/DisplayState.h"

#include <array>
#include <optional>

namespace ptable {

// Every element's colour class as one property pass over the built-in data list gives it (index n
// for element n, index 0 unused): none for a property without colours.
using ColourClassTable = std::array<std::optional<int>, ElementCount + 1>;

// The classes for the state's property and temperature. A pass over the data list copies and parses
// a whole section, so the classes are read once for each property and temperature and kept, per
// thread, until the same property is asked for at another temperature.
const ColourClassTable& ColourClassesOf(const DisplayState& state);

} // namespace ptable
