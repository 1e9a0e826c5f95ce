#include "data/DataListAccess.h"

#include <cstddef>

namespace ptable {

namespace {

// Lower case for the letters a header could hold: ASCII, Latin-1 and Cyrillic.
constexpr char16_t FoldCase(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) ||
        (c >= 0x0410 && c <= 0x042F))
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x0400 && c <= 0x040F)
        return static_cast<char16_t>(c + 0x50);
    return c;
}

static_assert(FoldCase(u'Z') == u'z' && FoldCase(u'Я') == u'я' && FoldCase(u'Ё') == u'ё' &&
              FoldCase(u'[') == u'[');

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
