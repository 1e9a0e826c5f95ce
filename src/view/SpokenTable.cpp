#include "view/SpokenTable.h"

#include "data/ElementFacts.h"
#include "data/SpokenForm.h"
#include "data/TextHelpers.h"
#include "properties/ClassRule.h"
#include "properties/DisplayRules.h"
#include "properties/FilterItems.h"
#include "text/Catalogue.h"
#include "view/Legend.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace ptable {

std::u16string SpokenRowHeading(int row) {
    if (row == LanthanoidGridRow)
        return std::u16string(FilterCaption(FilterItem::Lanthanoids));
    if (row == ActinoidGridRow)
        return std::u16string(FilterCaption(FilterItem::Actinoids));
    return Text(Message::SpokenPeriod, {Ordinal(row + 1, false)});
}

std::u16string SpokenColumnHeading(int column) {
    for (int row = 0; row < LanthanoidGridRow; ++row)
        if (const int n = ElementInGrid(row, column); n != 0) {
            const std::optional<TablePosition> position = PositionOf(ElementGroupCode(n));
            if (position == TablePosition::MainGroup)
                return Text(Message::SpokenMainGroup, {Ordinal(ElementGroupCode(n), true)});
            if (position == TablePosition::Subgroup)
                return Text(Message::SpokenSecondaryGroup, {Ordinal(ElementGroupCode(n) - 10, true)});
        }
    return {};
}

std::u16string SpokenElementName(int n) {
    const std::u16string& name = ShownName(FactsOf(n));
    std::u16string spoken = SpokenForm(IntToText(n) + u" " + name);
    // The reading is said where it is more than the name: "26 Железо, феррум", "10 Неон"; English
    // has none.
    if (const auto reading = SchoolReading(n))
        spoken += u", " + std::u16string(*reading);
    return spoken;
}

std::u16string SpokenLegendClasses(Property property) {
    std::u16string spoken;
    for (int colourClass = 0; colourClass < ColourClassCount; ++colourClass) {
        const std::u16string& caption = LegendCaption(property, colourClass);
        if (caption.empty())
            continue;
        if (!spoken.empty())
            spoken += u", ";
        spoken += caption;
    }
    return SpokenForm(spoken);
}

std::u16string SpokenElementDescription(const DisplayState& state, int n, std::optional<int> colourClass) {
    if (!PassesFilters(state, n))
        return std::u16string(Template(Message::HiddenByFilters));
    if (!PassesHistoryMode(state, n))
        return SpokenForm(Text(Message::HiddenByHistory, {IntToText(state.historyYear)}));
    // Under no property there is nothing to say of an element.
    if (state.property == Property::None)
        return {};
    std::u16string description = LegendTitle(state);
    if (colourClass && *colourClass >= 0 && *colourClass < ColourClassCount) {
        const std::u16string& caption = LegendCaption(state.property, *colourClass);
        if (!caption.empty())
            description += u": " + caption;
    }
    return SpokenForm(description);
}

std::u16string SpokenHiddenCount(int hidden) {
    return Text(Message::HiddenCount, {Count(hidden), Count(ElementCount)});
}

std::u16string SpokenHistorySummary(const DisplayState& state) {
    int hidden = 0;
    for (int n = 1; n <= ElementCount; ++n)
        hidden += IsElementShown(state, n) ? 0 : 1;
    const std::u16string history(FilterCaption(FilterItem::History));
    if (!state.historyMode)
        return SpokenForm(Text(Message::HistoryOffSummary, {history, SpokenHiddenCount(hidden)}));
    return SpokenForm(
        Text(Message::HistoryOnSummary, {history, IntToText(state.historyYear), SpokenHiddenCount(hidden)}));
}

} // namespace ptable
