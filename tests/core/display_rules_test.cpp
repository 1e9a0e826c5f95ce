// The rules that change the display state, without widgets: choosing a property, the check list's
// ticks, the spin values, and which elements they leave drawn.

#include "data/ElementTable.h"
#include "properties/DisplayRules.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace ptable {
namespace {

constexpr std::size_t Index(FilterItem item) {
    return static_cast<std::size_t>(FilterItemIndex(item));
}

// Ticks of the given items only.
FilterTicks Ticked(std::initializer_list<FilterItem> items) {
    FilterTicks ticks{};
    for (FilterItem item : items)
        ticks[Index(item)] = true;
    return ticks;
}

TEST(ChooseProperty, NarrowsTheCellsTicksEveryFilterAndEndsHistoryMode) {
    DisplayState before;
    before.historyMode = true;
    before.historyYear = 1800;
    before.temperature = -40;
    const DisplayState after = ChooseProperty(before, Property::Density);

    EXPECT_EQ(after.property, Property::Density);
    EXPECT_EQ(after.cellWidth, NarrowCellWidth);
    FilterTicks expected{};
    expected.fill(true);
    expected[Index(FilterItem::History)] = false;
    EXPECT_EQ(TicksOf(after), expected);
    // The spin values stay: the next paint takes them from the edits again.
    EXPECT_EQ(after.historyYear, 1800);
    EXPECT_EQ(after.temperature, -40);
}

TEST(ApplyFilterTicks, CopiesEveryTickIntoItsFlagAndBack) {
    const DisplayState start = ChooseProperty(DisplayState{}, Property::Oxide);
    for (std::size_t i = 0; i < FilterItems.size(); ++i) {
        FilterTicks ticks{};
        ticks[i] = true;
        const DisplayState state = ApplyFilterTicks(start, ticks);
        EXPECT_EQ(TicksOf(state), ticks) << i;
        EXPECT_TRUE(state.*FilterItems[i].tick) << i;
        EXPECT_EQ(state.historyMode, FilterItems[i].item == FilterItem::History) << i;
        EXPECT_EQ(state.property, start.property);
        EXPECT_EQ(state.cellWidth, start.cellWidth);
    }
}

TEST(IsElementShown, KindAndPositionFiltersMustBothAdmit) {
    using enum FilterItem;
    struct Case {
        int n;
        FilterTicks ticks;
        bool shown;
    };
    const Case cases[] = {
        {22, Ticked({LightMetals, Subgroups}), true}, // titanium counts as a light metal
        {22, Ticked({Metals, Subgroups}), false},
        {58, Ticked({Metals, Lanthanoids}), true}, // lanthanoids and actinoids are metals
        {58, Ticked({Metals, MainGroups}), false},
        {90, Ticked({Metals, Actinoids}), true},
        {1, Ticked({Nonmetals, MainGroups}), true},
        {9, Ticked({Halogens, MainGroups}), true},
        {2, Ticked({NobleGases}), false}, // a kind alone admits nothing
        {2, Ticked({MainGroups}), false},
        {29, Ticked({Metals, Subgroups}), true},
        {57, Ticked({Metals, Subgroups}), true}, // lanthanum stands in group III's subgroup
        {118, Ticked({Metals, MainGroups}), true},
        {118, Ticked({NobleGases, MainGroups}), false},
    };
    for (const Case& c : cases) {
        const DisplayState state = ApplyFilterTicks(DisplayState{}, c.ticks);
        EXPECT_EQ(IsElementShown(state, c.n), c.shown) << c.n;
        EXPECT_EQ(PassesFilters(state, c.n), c.shown) << c.n;
    }
}

TEST(IsElementShown, HistoryModeHidesWhatWasDiscoveredAfterTheYear) {
    DisplayState state = ChooseProperty(DisplayState{}, Property::Oxide);
    FilterTicks ticks = TicksOf(state);
    ticks[Index(FilterItem::History)] = true;
    state = ApplyFilterTicks(state, ticks);

    struct Case {
        int year;
        int n;
        bool shown;
    };
    const Case cases[] = {
        {1765, 1, false},
        {1766, 1, true},               // hydrogen, 1766
        {YearRange.minimum, 26, true}, // iron, known since antiquity
        {2009, 117, false},            // tennessine, 2010
        {2010, 117, true},
    };
    for (const Case& c : cases) {
        state = TakeSpinValues(state, c.year, state.temperature);
        EXPECT_EQ(IsElementShown(state, c.n), c.shown) << c.year << " " << c.n;
        EXPECT_TRUE(PassesFilters(state, c.n)) << "the history test is not a filter";
    }
    // Without history mode the year does not count.
    state.historyMode = false;
    state = TakeSpinValues(state, YearRange.minimum, state.temperature);
    for (int n = 1; n <= ElementCount; ++n)
        EXPECT_TRUE(IsElementShown(state, n)) << n;
}

} // namespace
} // namespace ptable
