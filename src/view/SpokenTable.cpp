#include "view/SpokenTable.h"

#include "data/ElementFacts.h"
#include "data/SpeechText.h"
#include "data/TextHelpers.h"
#include "properties/ClassRule.h"
#include "properties/DisplayRules.h"
#include "properties/FilterItems.h"
#include "view/Legend.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace ptable {

namespace {

// The forms a Russian noun takes after a number: 1 элемент, 3 элемента, 5 элементов.
enum class CountForm : std::uint8_t { One, Few, Many };

constexpr CountForm CountFormOf(int n) {
    const int lastTwo = n % 100;
    const int last = n % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return CountForm::Many;
    if (last == 1)
        return CountForm::One;
    return last >= 2 && last <= 4 ? CountForm::Few : CountForm::Many;
}

static_assert(CountFormOf(1) == CountForm::One && CountFormOf(11) == CountForm::Many &&
              CountFormOf(22) == CountForm::Few && CountFormOf(112) == CountForm::Many);

} // namespace

std::u16string SpokenElementName(int n) {
    const ElementFacts& element = FactsOf(n);
    return SpeechText(IntToText(n) + u" " + element.russianName + u" " +
                      std::u16string(element.table.symbol));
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
    return SpeechText(spoken);
}

std::u16string SpokenElementDescription(const DisplayState& state, int n, std::optional<int> colourClass) {
    if (!PassesFilters(state, n))
        return u"Скрыт фильтрами";
    if (!PassesHistoryMode(state, n))
        return u"Скрыт: открыт позже " + IntToText(state.historyYear) + u" года";
    std::u16string description = LegendTitle(state);
    if (colourClass && *colourClass >= 0 && *colourClass < ColourClassCount) {
        const std::u16string& caption = LegendCaption(state.property, *colourClass);
        if (!caption.empty())
            description += u": " + caption;
    }
    return SpeechText(description);
}

std::u16string SpokenHiddenCount(int hidden) {
    static constexpr std::array<std::u16string_view, 3> Verbs = {u"скрыт ", u"скрыто ", u"скрыто "};
    static constexpr std::array<std::u16string_view, 3> Nouns = {u" элемент", u" элемента", u" элементов"};
    const auto form = static_cast<std::size_t>(CountFormOf(hidden));
    return std::u16string(Verbs[form]) + IntToText(hidden) + std::u16string(Nouns[form]) + u" из " +
           IntToText(ElementCount);
}

std::u16string SpokenHistorySummary(const DisplayState& state) {
    int hidden = 0;
    for (int n = 1; n <= ElementCount; ++n)
        hidden += IsElementShown(state, n) ? 0 : 1;
    const std::u16string history(
        FilterItems[static_cast<std::size_t>(FilterItemIndex(FilterItem::History))].caption);
    if (!state.historyMode)
        return SpeechText(history + u" выключена; " + SpokenHiddenCount(hidden));
    return SpeechText(history + u": показаны элементы, открытые не позже " + IntToText(state.historyYear) +
                      u" года; " + SpokenHiddenCount(hidden));
}

} // namespace ptable
