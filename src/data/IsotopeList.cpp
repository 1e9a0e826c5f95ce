#include "data/IsotopeList.h"

#include "data/TextHelpers.h"

#include <string>

namespace ptable {

std::vector<IsotopeRecord> CollectIsotopes(std::u16string_view symbol, const TextList& isotopes) {
    std::vector<IsotopeRecord> records;
    std::size_t i = 0;
    while (i < isotopes.size()) {
        std::u16string line = isotopes[i++];
        const int dash = PosOf(u"-", line);
        if (SubText(line, 1, dash - 1) != symbol)
            continue;
        // A matching line always takes the next one as its abundance, also when the record is not
        // kept, so that an abundance line is never read as a symbol line. A list that ends on a
        // symbol line gives that record an empty abundance line.
        const std::u16string_view abundanceLine =
            i < isotopes.size() ? std::u16string_view(isotopes[i]) : u"";
        ++i;
        if (records.size() == MaxIsotopeRecords)
            continue;
        IsotopeRecord record;
        DeleteText(line, 1, dash);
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

} // namespace ptable
