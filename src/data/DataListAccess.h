#pragma once

#include "data/BuiltinLists.h"

#include <string_view>

namespace ptable {

// Index (from 0) of the first line equal to header, letters compared without regard to case; -1 if none.
int FindSection(const TextList& list, std::u16string_view header);
// The line of element n in a section: the line n places after its header; empty when the header is
// missing or that line lies beyond the list.
std::u16string_view SectionLine(const TextList& list, std::u16string_view header, int n);

} // namespace ptable
