#pragma once

#include "data/ElementFacts.h"
#include "properties/DisplayState.h"

namespace ptable {

// An element whose discovery year is unknown counts as discovered in this year, the earliest the
// year edit allows, so history mode never hides it.
inline constexpr int UnknownDiscoveryYear = YearRange.minimum;

// The history test of an element: passes when history mode is off or the element was discovered
// (year 0: known since antiquity) in or before the state's year.
bool PassesHistoryTest(const DisplayState& state, const ElementFacts& element);

} // namespace ptable
