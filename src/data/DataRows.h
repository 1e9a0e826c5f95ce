#pragma once

#include "data/DoubleText.h"

#include <string>
#include <variant>
#include <vector>

namespace ptable {

// One field of a row of data: unknown, a number or a text. An unknown field and an empty text are
// written the same way in CSV, so rows hold no empty text: it is unknown.
using DataCell = std::variant<std::monostate, double, std::u16string>;

// Rows of fields under a header of one key per field, as the CSV and JSON writers take them.
struct DataRows {
    std::vector<std::u16string> keys;
    std::vector<std::vector<DataCell>> rows; // each as long as keys
};

// A number field as both writers give it: ShortestText's ASCII digits.
inline std::u16string NumberText(double value) {
    const std::string digits = ShortestText(value);
    return {digits.begin(), digits.end()};
}

} // namespace ptable
