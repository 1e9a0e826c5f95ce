#include "properties/History.h"

#include "data/DataSections.h"
#include "data/TextHelpers.h"
#include "properties/SectionCursor.h"

#include <cstddef>

namespace ptable {

DiscoveryYearTable LoadDiscoveryYears(const TextList& dataList) {
    DiscoveryYearTable years{};
    SectionCursor cursor(dataList, section::Discovery);
    for (int n = 1; n <= ElementCount; ++n) {
        // Four characters hold at most four digits, so a parsed year always fits 16 bits.
        const IntegerParse year = ParseInteger(SubText(cursor.NextLine(), 1, 4));
        years[static_cast<std::size_t>(n - 1)] =
            year.errorPosition == 0 ? static_cast<std::int16_t>(year.value) : UnknownDiscoveryYear;
    }
    return years;
}

const DiscoveryYearTable& BuiltinDiscoveryYears() {
    static const DiscoveryYearTable years = LoadDiscoveryYears(DataList());
    return years;
}

bool PassesHistoryTest(const DisplayState& state, const DiscoveryYearTable& years, int n) {
    return !state.historyMode || state.historyYear >= years[static_cast<std::size_t>(n - 1)];
}

} // namespace ptable
