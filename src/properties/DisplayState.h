#pragma once

#include "data/ColourPalette.h"
#include "properties/Property.h"

namespace ptable {

// Before the window is first shown the cells are wide; showing it, or choosing a property, makes
// them narrow.
inline constexpr int WideCellWidth = 52;
inline constexpr int NarrowCellWidth = 40;

// The range and first value of a number the user types into a spin edit.
struct SpinRange {
    int minimum;
    int maximum;
    int initial;
};
// The year runs to the latest discovery of the built-in data (tennessine, 2010), so that history
// mode at its last year shows every element.
inline constexpr SpinRange YearRange = {1500, 2010, 1700};
inline constexpr SpinRange TemperatureRange = {-273, 1000, 20}; // degrees Celsius

// Everything a paint of the table depends on. The rules of DisplayRules.h change it; the painter,
// the legend, the colour classes and the hit test only read it. The defaults are the state before
// the window is first shown: wide cells and every filter off.
struct DisplayState {
    Property property = Property::Oxide;
    int cellWidth = WideCellWidth;

    // The check list's ticks: an element is drawn when a ticked kind and a ticked position admit it.
    bool showLightMetals = false;
    bool showMetals = false;
    bool showNonmetals = false;
    bool showHalogens = false;
    bool showNobleGases = false;
    bool showMainGroups = false;
    bool showSubgroups = false;
    bool showLanthanoids = false;
    bool showActinoids = false;
    // History mode hides the elements discovered after historyYear.
    bool historyMode = false;

    int historyYear = YearRange.initial;
    int temperature = TemperatureRange.initial; // for the physical state

    // Kept when a property is chosen: the reader's choice, not the property's.
    ColourPalette palette = ColourPalette::Default;

    friend bool operator==(const DisplayState&, const DisplayState&) = default;
};

} // namespace ptable
