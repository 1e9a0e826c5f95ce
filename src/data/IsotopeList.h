#pragma once

#include "data/BuiltinLists.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ptable {

// One isotope of an element as the isotope list gives it.
struct IsotopeRecord {
    std::int32_t massNumber = 0;
    double abundance = 0.0; // percent
    bool radioactive = false;
};

// The records one element can hold; the built-in list gives at most 10.
inline constexpr std::size_t MaxIsotopeRecords = 15;

// The records of the element with this symbol, in list order. The list is walked line by line;
// a line whose text before its first "-" is the symbol (case-sensitive) is a record and takes the
// next line as its abundance. Records beyond MaxIsotopeRecords are passed over.
std::vector<IsotopeRecord> CollectIsotopes(std::u16string_view symbol, const TextList& isotopes);

// The list read for every symbol at once: each line's text before its first "-" is found once, so
// reading all the elements walks the list once instead of once per element. Of gives what
// CollectIsotopes gives. The list must outlive the index.
class IsotopeIndex {
public:
    explicit IsotopeIndex(const TextList& isotopes);

    std::vector<IsotopeRecord> Of(std::u16string_view symbol) const;

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view text) const {
            return std::hash<std::u16string_view>{}(text);
        }
    };

    const TextList& isotopes_;
    // The indexes of the lines that start with each text before a "-", in list order.
    std::unordered_map<std::u16string, std::vector<std::size_t>, TextHash, std::equal_to<>> linesBySymbol_;
};

} // namespace ptable
