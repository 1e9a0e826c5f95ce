#pragma once

#include "properties/DisplayState.h"
#include "properties/RowOrder.h"
#include "text/Catalogue.h"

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
    {FilterItem::LightMetals, Template(Message::LightMetalsFilter), &DisplayState::showLightMetals},
    {FilterItem::Metals, Template(Message::MetalsFilter), &DisplayState::showMetals},
    {FilterItem::Nonmetals, Template(Message::NonmetalsFilter), &DisplayState::showNonmetals},
    {FilterItem::Halogens, Template(Message::HalogensFilter), &DisplayState::showHalogens},
    {FilterItem::NobleGases, Template(Message::NobleGasesFilter), &DisplayState::showNobleGases},
    {FilterItem::MainGroups, Template(Message::MainGroupsFilter), &DisplayState::showMainGroups},
    {FilterItem::Subgroups, Template(Message::SecondaryGroupsFilter), &DisplayState::showSubgroups},
    {FilterItem::Lanthanoids, Template(Message::LanthanoidsFilter), &DisplayState::showLanthanoids},
    {FilterItem::Actinoids, Template(Message::ActinoidsFilter), &DisplayState::showActinoids},
    {FilterItem::History, Template(Message::HistoryFilter), &DisplayState::historyMode},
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
