#pragma once

#include "data/BuiltinLists.h"

#include <cstddef>
#include <string_view>

namespace ptable {

// Reads a section of the data list one line per element, starting on the line after its header.
// It does not stop at the next header: a short section is read past its end. Beyond the list,
// or when the header is missing, every line reads as empty, which no reader can parse.
class SectionCursor {
public:
    SectionCursor(const TextList& list, std::u16string_view header);

    // The line at the cursor; the cursor then stands on the following line.
    std::u16string_view NextLine();

private:
    const TextList* list_;
    std::size_t next_;
};

} // namespace ptable
