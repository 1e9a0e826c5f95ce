#pragma once

#include "app/export/Arguments.h"
#include "properties/DisplayState.h"

#include <optional>
#include <set>

namespace ptable::exporttool {

// The state the window reaches when the user chooses the palette and the property, types the
// temperature, unticks the check list's items at `hiddenItems` and, given a year, ticks "История"
// and types the year. The item indexes are the caller's to check.
DisplayState StateOfWindow(ColourPalette palette, Property property, const std::set<int>& hiddenItems,
                           std::optional<int> historyYear, int temperature);

// --temperature, within the range of the window's spin edit, for every command that draws the table.
CommandOption TemperatureOption();

} // namespace ptable::exporttool
