#pragma once

#include "data/BuiltinLists.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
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

} // namespace ptable
