#include "view/SpokenTable.h"

#include "data/ElementFacts.h"
#include "data/SpeechText.h"
#include "data/TextHelpers.h"
#include "properties/ClassRule.h"
#include "properties/DisplayRules.h"
#include "view/Legend.h"

namespace ptable {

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

} // namespace ptable
