#include "properties/DisplayRules.h"

#include "data/ElementTable.h"
#include "properties/History.h"

#include <cstddef>

namespace ptable {

DisplayState ChooseProperty(DisplayState state, Property property) {
    state.property = property;
    state.cellWidth = NarrowCellWidth;
    for (const FilterItemRow& row : FilterItems)
        state.*row.tick = row.item != FilterItem::History;
    return state;
}

DisplayState ChoosePalette(DisplayState state, ColourPalette palette) {
    state.palette = palette;
    return state;
}

DisplayState ApplyFilterTicks(DisplayState state, const FilterTicks& ticks) {
    for (std::size_t i = 0; i < FilterItems.size(); ++i)
        state.*FilterItems[i].tick = ticks[i];
    return state;
}

FilterTicks TicksOf(const DisplayState& state) {
    FilterTicks ticks{};
    for (std::size_t i = 0; i < FilterItems.size(); ++i)
        ticks[i] = state.*FilterItems[i].tick;
    return ticks;
}

DisplayState TakeSpinValues(DisplayState state, int year, int temperature) {
    state.historyYear = year;
    state.temperature = temperature;
    return state;
}

bool PassesFilters(const DisplayState& state, int n) {
    const Category category = ElementCategory(n);
    const bool kind = (state.showMetals && (category == Category::Metal || category == Category::Lanthanoid ||
                                            category == Category::Actinoid)) ||
                      (state.showLightMetals && category == Category::LightMetal) ||
                      (state.showNonmetals && category == Category::Nonmetal) ||
                      (state.showHalogens && category == Category::Halogen) ||
                      (state.showNobleGases && category == Category::NobleGas);

    const std::optional<TablePosition> place = PositionOf(ElementGroupCode(n));
    const bool position = (state.showMainGroups && place == TablePosition::MainGroup) ||
                          (state.showSubgroups && place == TablePosition::Subgroup) ||
                          (state.showLanthanoids && place == TablePosition::Lanthanoid) ||
                          (state.showActinoids && place == TablePosition::Actinoid);
    return kind && position;
}

bool IsElementShown(const DisplayState& state, int n) {
    return PassesFilters(state, n) && PassesHistoryMode(state, n);
}

bool PassesHistoryMode(const DisplayState& state, int n) {
    return PassesHistoryTest(state, FactsOf(n));
}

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

} // namespace ptable
