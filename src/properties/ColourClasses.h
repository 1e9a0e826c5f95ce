#pragma once

#include "data/BuiltinLists.h"
#include "data/ElementTable.h"
#include "properties/DisplayState.h"

#include <array>
#include <optional>

namespace ptable {

// Every element's colour class under a state at entry n - 1, hidden elements included; none for a
// property without colours.
using ColourClassTable = std::array<std::optional<int>, ElementCount>;

// One property pass over the data list, as a paint of the table runs it.
ColourClassTable ColourClassesOf(const DisplayState& state, const TextList& dataList);
// The same over the built-in data list.
ColourClassTable ColourClassesOf(const DisplayState& state);

} // namespace ptable
