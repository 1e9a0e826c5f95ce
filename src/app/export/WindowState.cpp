#include "app/export/WindowState.h"

#include "properties/DisplayRules.h"

#include <cstddef>

namespace ptable::exporttool {

DisplayState StateOfWindow(ColourPalette palette, Property property, const std::set<int>& hiddenItems,
                           std::optional<int> historyYear, int temperature) {
    DisplayState state = ChooseProperty(ChoosePalette(DisplayState{}, palette), property);
    FilterTicks ticks = TicksOf(state);
    for (const int item : hiddenItems)
        ticks[static_cast<std::size_t>(item)] = false;
    if (historyYear)
        ticks[static_cast<std::size_t>(FilterItemIndex(FilterItem::History))] = true;
    state = ApplyFilterTicks(state, ticks);
    return TakeSpinValues(state, historyYear.value_or(YearRange.initial), temperature);
}

CommandOption TemperatureOption() {
    return {.name = QStringLiteral("temperature"),
            .value = QStringLiteral("T"),
            .help = QStringLiteral("The temperature in °C for the physical state, {range} {default}."),
            .defaultValue = QString::number(TemperatureRange.initial),
            .range = WholeNumberRange{TemperatureRange.minimum, TemperatureRange.maximum}};
}

} // namespace ptable::exporttool
