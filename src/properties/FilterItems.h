#pragma once

#include "properties/DisplayState.h"
#include "properties/RowOrder.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace ptable {

// The items of the check list, top to bottom: five kinds, four positions, then history mode.
enum class FilterItem : std::uint8_t {
    LightMetals,
    Metals,
    Nonmetals,
    Halogens,
    NobleGases,
    MainGroups,
    Subgroups,
    Lanthanoids,
    Actinoids,
    History,
};

struct FilterItemRow {
    FilterItem item;
    std::u16string_view caption;
    bool DisplayState::*tick; // the state's flag that the item's tick sets
};

inline constexpr std::array<FilterItemRow, 10> FilterItems = {{
    {FilterItem::LightMetals, u"Лёгкие металлы", &DisplayState::showLightMetals},
    {FilterItem::Metals, u"Металлы", &DisplayState::showMetals},
    {FilterItem::Nonmetals, u"Неметаллы", &DisplayState::showNonmetals},
    {FilterItem::Halogens, u"Галогены", &DisplayState::showHalogens},
    {FilterItem::NobleGases, u"Благородные газы", &DisplayState::showNobleGases},
    {FilterItem::MainGroups, u"Главные подгруппы", &DisplayState::showMainGroups},
    {FilterItem::Subgroups, u"Побочные подгруппы", &DisplayState::showSubgroups},
    {FilterItem::Lanthanoids, u"Лантаноиды", &DisplayState::showLanthanoids},
    {FilterItem::Actinoids, u"Актиноиды", &DisplayState::showActinoids},
    {FilterItem::History, u"История", &DisplayState::historyMode},
}};

inline constexpr int FilterItemCount = static_cast<int>(FilterItems.size());
// The items before "История" hide elements by kind and position.
inline constexpr int DisplayFilterCount = static_cast<int>(FilterItem::History);

constexpr int FilterItemIndex(FilterItem item) {
    return static_cast<int>(item);
}

// One tick per item, in the check list's order.
using FilterTicks = std::array<bool, FilterItems.size()>;

static_assert(RowsInOrder(FilterItems, [](const FilterItemRow& row) { return FilterItemIndex(row.item); }));
static_assert(FilterItemIndex(FilterItem::History) == FilterItemCount - 1, "history mode is the last item");

} // namespace ptable
