#pragma once

#include "data/BuiltinLists.h"
#include "data/ElementTable.h"
#include "properties/DisplayState.h"

#include <array>
#include <cstdint>

namespace ptable {

// Year of discovery of element n at entry n - 1; 0 for an element known since antiquity.
using DiscoveryYearTable = std::array<std::int16_t, ElementCount>;

// A discovery line whose first four characters do not parse counts as discovered in this year,
// the earliest the year edit allows, so such an element is never hidden by the history mode.
inline constexpr std::int16_t UnknownDiscoveryYear = YearRange.minimum;

// Reads the discovery years from the discovery section: the first four characters of element n's
// line, n lines after the header.
DiscoveryYearTable LoadDiscoveryYears(const TextList& dataList);
// The discovery years of the built-in data list, read once.
const DiscoveryYearTable& BuiltinDiscoveryYears();

// The history test of element n: passes when the history mode is off or the element was
// discovered in or before the state's year.
bool PassesHistoryTest(const DisplayState& state, const DiscoveryYearTable& years, int n);

} // namespace ptable
