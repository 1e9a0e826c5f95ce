#include "data/IsotopeList.h"

#include "data/TextHelpers.h"

#include <optional>
#include <string>

namespace ptable {

IsotopeIndex::IsotopeIndex(const TextList& isotopes)
    : isotopes_(isotopes) {
    for (std::size_t i = 0; i < isotopes.size(); ++i) {
        const std::u16string& line = isotopes[i];
        linesBySymbol_[SubText(line, 1, PosOf(u"-", line) - 1)].push_back(i);
    }
}

std::vector<IsotopeRecord> IsotopeIndex::Of(std::u16string_view symbol) const {
    std::vector<IsotopeRecord> records;
    const auto found = linesBySymbol_.find(symbol);
    if (found == linesBySymbol_.end())
        return records;
    // A matching line always takes the next one as its abundance, also when the record is not
    // kept, so that an abundance line is never read as a symbol line. A list that ends on a
    // symbol line gives that record an empty abundance line.
    std::optional<std::size_t> abundanceIndex;
    for (const std::size_t i : found->second) {
        if (i == abundanceIndex)
            continue;
        abundanceIndex = i + 1;
        if (records.size() == MaxIsotopeRecords)
            continue;
        const std::u16string_view abundanceLine =
            i + 1 < isotopes_.size() ? std::u16string_view(isotopes_[i + 1]) : u"";
        std::u16string line = isotopes_[i];
        IsotopeRecord record;
        DeleteText(line, 1, PosOf(u"-", line));
        if (!line.empty() && line.front() == u'*') {
            record.radioactive = true;
            DeleteText(line, 1, 1);
        }
        record.massNumber = ParseInteger(line).value;
        record.abundance = ParseDecimal(abundanceLine).value;
        records.push_back(record);
    }
    return records;
}

std::vector<IsotopeRecord> CollectIsotopes(std::u16string_view symbol, const TextList& isotopes) {
    return IsotopeIndex(isotopes).Of(symbol);
}

} // namespace ptable
