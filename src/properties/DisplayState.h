#pragma once

#include "properties/PropertyKind.h"

namespace ptable {

// Everything a paint of the table depends on. The window owns one and copies its controls'
// values into it; the painter, the legend, the property rules and the hit test only read it.
// The defaults are the state before the window is first shown.
struct DisplayState {
    TPropertyKind SelectedProperty = TPropertyKind::pkOxide;
    int CellWidth = 52; // the window sets 40 when it is shown

    bool ShowLightMetals = false;
    bool ShowMetals = false;
    bool ShowNonmetals = false;
    bool ShowHalogens = false;
    bool ShowNobleGases = false;
    bool ShowMainGroups = false;
    bool ShowSubgroups = false;
    bool ShowLanthanoids = false;
    bool ShowActinoids = false;
    bool HistoryMode = false;

    int HistoryYear = 1700; // value of the year spin edit
    int Temperature = 20;   // value of the temperature spin edit, degrees Celsius
};

} // namespace ptable
