#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ptable {

// The items of a one-line text that a screen reader reads around an offset: characters (a
// surrogate pair is one), words (runs of word characters and the runs between them) or the whole
// text. Offsets count UTF-16 units from 0; the text is cut into items from its start, so every
// query looks at each unit at most once and always ends.
enum class TextItemKind : std::uint8_t { Character, Word, Whole };

struct TextSpan {
    int start = 0;
    int end = 0; // one past the item's last unit

    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The item that holds the unit at offset; none at the end of the text or outside it.
std::optional<TextSpan> TextItemAt(std::u16string_view text, int offset, TextItemKind kind);
// The item before the one that holds the unit at offset, or the last item when offset is the end.
std::optional<TextSpan> TextItemBefore(std::u16string_view text, int offset, TextItemKind kind);
// The item after the one that holds the unit at offset; none at the end or outside the text.
std::optional<TextSpan> TextItemAfter(std::u16string_view text, int offset, TextItemKind kind);

} // namespace ptable
