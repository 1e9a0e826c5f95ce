#pragma once

// Tables that give each value of an enumeration a name, as a file, a setting or a command line
// writes it ("contrast", "short", "en"), and the two ways to read them.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace ptable {

template <typename Value> struct NamedValue {
    Value value;
    std::string_view name;
};

template <typename Value, std::size_t Count> using NamedValues = std::array<NamedValue<Value>, Count>;

// The name of `value`; empty for a value the table lacks.
template <typename Value, std::size_t Count>
constexpr std::string_view NameOf(const NamedValues<Value, Count>& table, Value value) {
    for (const NamedValue<Value>& row : table)
        if (row.value == value)
            return row.name;
    return {};
}

// The value named `name`, exactly as the table writes it; nothing for another name.
template <typename Value, std::size_t Count>
constexpr std::optional<Value> ValueNamed(const NamedValues<Value, Count>& table, std::string_view name) {
    for (const NamedValue<Value>& row : table)
        if (row.name == name)
            return row.value;
    return std::nullopt;
}

} // namespace ptable
