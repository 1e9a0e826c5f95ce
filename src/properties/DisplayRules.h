#pragma once

// The rules that change the display state. Each takes a state and what the user did and gives the
// next state; the window and the export tool both build their state through them.

#include "properties/DisplayState.h"
#include "properties/FilterItems.h"

#include <optional>
#include <set>

namespace ptable {

// Choosing a property, which the window also does when it is first shown: the cells become narrow,
// every kind and position filter is ticked and history mode goes off.
DisplayState ChooseProperty(DisplayState state, Property property);

// Choosing the colours the classes are drawn in; nothing else changes.
DisplayState ChoosePalette(DisplayState state, ColourPalette palette);

// A click on the check list: every item's tick is copied into its flag.
DisplayState ApplyFilterTicks(DisplayState state, const FilterTicks& ticks);
// The ticks that the state's flags stand for, as the check list shows them.
FilterTicks TicksOf(const DisplayState& state);

// The values of the year and temperature edits, taken before every paint. They are used as typed,
// also beyond the edits' ranges.
DisplayState TakeSpinValues(DisplayState state, int year, int temperature);

// The state the window reaches when the user chooses the palette and the property, types the
// temperature, unticks the check list's items at `hiddenItems` and, given a year, ticks "История"
// and types the year. The item indexes are the caller's to check.
DisplayState StateOfWindow(ColourPalette palette, Property property, const std::set<int>& hiddenItems,
                           std::optional<int> historyYear, int temperature);

// Whether element n's cell is drawn in full: a ticked kind and a ticked position admit it and, in
// history mode, it was discovered in or before the state's year. Otherwise the cell is left blank.
bool IsElementShown(const DisplayState& state, int n);
// The kind and position part of that test alone.
bool PassesFilters(const DisplayState& state, int n);
// The history part alone: true outside history mode.
bool PassesHistoryMode(const DisplayState& state, int n);

} // namespace ptable
