#pragma once

#include "data/BuiltinLists.h"

#include <string_view>

namespace ptable {

// Index (from 0) of the first line equal to header, letters compared without regard to case; -1 if none.
int FindSection(const TextList& list, std::u16string_view header);
// The line of element n in the section whose header stands at index headerIndex (FindSection): the
// line n places after the header; empty when the header is missing (-1) or that line lies beyond
// the list.
std::u16string_view SectionLine(const TextList& list, int headerIndex, int n);

} // namespace ptable
