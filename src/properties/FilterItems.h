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
    Message caption;
    bool DisplayState::*tick; // the state's flag that the item's tick sets
};

inline constexpr std::array<FilterItemRow, 10> FilterItems = {{
    {FilterItem::LightMetals, Message::LightMetalsFilter, &DisplayState::showLightMetals},
    {FilterItem::Metals, Message::MetalsFilter, &DisplayState::showMetals},
    {FilterItem::Nonmetals, Message::NonmetalsFilter, &DisplayState::showNonmetals},
    {FilterItem::Halogens, Message::HalogensFilter, &DisplayState::showHalogens},
    {FilterItem::NobleGases, Message::NobleGasesFilter, &DisplayState::showNobleGases},
    {FilterItem::MainGroups, Message::MainGroupsFilter, &DisplayState::showMainGroups},
    {FilterItem::Subgroups, Message::SecondaryGroupsFilter, &DisplayState::showSubgroups},
    {FilterItem::Lanthanoids, Message::LanthanoidsFilter, &DisplayState::showLanthanoids},
    {FilterItem::Actinoids, Message::ActinoidsFilter, &DisplayState::showActinoids},
    {FilterItem::History, Message::HistoryFilter, &DisplayState::historyMode},
}};

// The item's caption in the check list.
inline std::u16string_view FilterCaption(FilterItem item) {
    return Template(FilterItems[static_cast<std::size_t>(item)].caption);
}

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
