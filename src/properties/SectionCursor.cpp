#include "properties/SectionCursor.h"

#include "data/DataListAccess.h"

namespace ptable {

SectionCursor::SectionCursor(const TextList& list, std::u16string_view header)
    : list_(&list) {
    const int section = FindSection(list, header);
    next_ = section < 0 ? list.size() : static_cast<std::size_t>(section) + 1;
}

std::u16string_view SectionCursor::NextLine() {
    if (next_ >= list_->size())
        return {};
    return (*list_)[next_++];
}

} // namespace ptable
