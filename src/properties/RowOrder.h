#pragma once

#include <array>
#include <cstddef>

namespace ptable {

// Whether every row of a fixed table stands at the index its key gives (`indexOf(row)`), so that
// the table can be read by that index: the property table, the scales and the filter items are
// written in the order of their enumerations.
template <typename Row, std::size_t N, typename IndexOf>
constexpr bool RowsInOrder(const std::array<Row, N>& rows, IndexOf indexOf) {
    for (std::size_t k = 0; k < N; ++k)
        if (static_cast<std::size_t>(indexOf(rows[k])) != k)
            return false;
    return true;
}

} // namespace ptable
