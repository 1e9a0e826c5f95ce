#pragma once

#include "data/BuiltinLists.h"
#include "data/ElementFacts.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ptable::fixtures {

struct SyntheticSection {
    std::u16string_view header;
    std::vector<std::u16string> lines; // element 1's line first
};

// A small data list made of the given sections in order, ended by "[#]" like the built-in one.
inline TextList SyntheticDataList(std::initializer_list<SyntheticSection> sections) {
    TextList list;
    for (const SyntheticSection& section : sections) {
        list.emplace_back(section.header);
        list.insert(list.end(), section.lines.begin(), section.lines.end());
    }
    list.emplace_back(u"[#]");
    return list;
}

// Lines for elements 1..count, line n made by lineOf(n).
inline std::vector<std::u16string> ElementLines(int count, const std::function<std::u16string(int)>& lineOf) {
    std::vector<std::u16string> lines;
    for (int n = 1; n <= count; ++n)
        lines.push_back(lineOf(n));
    return lines;
}

// Element n as read from a data list, with the built-in names unless others are given.
inline ElementFacts FactsFrom(int n, const TextList& data, const TextList& names = NameList(),
                              const TextList& isotopes = {}) {
    return ReadElementFacts(names, data, isotopes)[static_cast<std::size_t>(n - 1)];
}

} // namespace ptable::fixtures
