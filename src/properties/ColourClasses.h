#pragma once

#include "data/BuiltinLists.h"
#include "data/ElementTable.h"
#include "properties/DisplayState.h"

#include <array>
#include <optional>

namespace ptable {

// Every element's colour class under a state at entry n - 1, hidden elements included: none for a
// property without colours.
using ColourClassTable = std::array<std::optional<int>, ElementCount>;

// One property pass over the data list, as a paint of the table runs it.
ColourClassTable ReadColourClasses(const DisplayState& state, const TextList& dataList);

// The classes over the built-in data list for the state's property and temperature. A pass parses
// a whole section, so the classes are read once for each property and temperature and
// kept, per thread, until the same property is asked for at another temperature.
const ColourClassTable& ColourClassesOf(const DisplayState& state);

} // namespace ptable
