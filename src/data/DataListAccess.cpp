#include "data/DataListAccess.h"

#include "data/TextHelpers.h"

#include <cstddef>

namespace ptable {

namespace {

// Headers are found whatever the case of their letters.
bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i]))
            return false;
    return true;
}

} // namespace

int FindSection(const TextList& list, std::u16string_view header) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (EqualIgnoringCase(list[i], header))
            return static_cast<int>(i);
    return -1;
}

std::u16string_view SectionLine(const TextList& list, int headerIndex, int n) {
    // A missing header or a line beyond the list reads as an empty line, which every reader
    // treats as a value it cannot parse, instead of reading outside the list.
    if (headerIndex < 0 || n < 0 ||
        static_cast<std::size_t>(headerIndex) + static_cast<std::size_t>(n) >= list.size())
        return {};
    return list[static_cast<std::size_t>(headerIndex) + static_cast<std::size_t>(n)];
}

} // namespace ptable
