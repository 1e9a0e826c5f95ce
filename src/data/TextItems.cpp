#include "data/TextItems.h"

#include <cstddef>

namespace ptable {

namespace {

// Letters and digits of ASCII and every character beyond it except the spaces and punctuation
// that separate words in the program's texts.
bool IsWordUnit(char16_t unit) {
    if (unit < 0x80)
        return (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z') ||
               (unit >= u'a' && unit <= u'z');
    const bool separator = unit == 0xA0 || (unit >= 0x2000 && unit <= 0x206F) || unit == 0x3000;
    return !separator;
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Where the item that starts at `start` ends.
int ItemEnd(std::u16string_view text, int start, TextItemKind kind) {
    const auto size = static_cast<int>(text.size());
    const auto unit = [&](int i) { return text[static_cast<std::size_t>(i)]; };
    switch (kind) {
    case TextItemKind::Character:
        if (start + 1 < size && IsHighSurrogate(unit(start)) && IsLowSurrogate(unit(start + 1)))
            return start + 2;
        return start + 1;
    case TextItemKind::Word: {
        const bool word = IsWordUnit(unit(start));
        int end = start + 1;
        while (end < size && IsWordUnit(unit(end)) == word)
            ++end;
        return end;
    }
    case TextItemKind::Whole:
        break;
    }
    return size;
}

// The items next to offset: the one before the one that holds it, that one, and the one after.
// At the end of the text the one before is the last item and the others are none.
struct Neighbours {
    std::optional<TextSpan> before;
    std::optional<TextSpan> at;
    std::optional<TextSpan> after;
};

Neighbours ItemsAround(std::u16string_view text, int offset, TextItemKind kind) {
    const auto size = static_cast<int>(text.size());
    Neighbours found;
    if (offset < 0 || offset > size)
        return found;
    std::optional<TextSpan> previous;
    for (int start = 0; start < size;) {
        const TextSpan item{start, ItemEnd(text, start, kind)};
        if (found.at) {
            found.after = item;
            break;
        }
        if (offset < item.end) {
            found.before = previous;
            found.at = item;
        }
        previous = item;
        start = item.end;
    }
    if (offset == size)
        found.before = previous;
    return found;
}

} // namespace

std::optional<TextSpan> TextItemAt(std::u16string_view text, int offset, TextItemKind kind) {
    return ItemsAround(text, offset, kind).at;
}

std::optional<TextSpan> TextItemBefore(std::u16string_view text, int offset, TextItemKind kind) {
    return ItemsAround(text, offset, kind).before;
}

std::optional<TextSpan> TextItemAfter(std::u16string_view text, int offset, TextItemKind kind) {
    return ItemsAround(text, offset, kind).after;
}

} // namespace ptable
