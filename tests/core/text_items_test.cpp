/*
 * Checks, from one table, which character, word or whole text lies before, at and after an offset.
 * Each row feeds the same text, offset and kind to three lookups, which must agree on where items
 * begin and end.
 */
#include "data/TextItems.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace ptable {
namespace {

using Span = std::optional<TextSpan>;
constexpr TextItemKind Character = TextItemKind::Character;
constexpr TextItemKind Word = TextItemKind::Word;
constexpr TextItemKind Whole = TextItemKind::Whole;

struct Case {
    std::u16string text;
    // Counts 16-bit units from 0; the text's length is a valid offset, with nothing at or after
    // it.
    int offset;
    TextItemKind kind;
    // Spans are start and end, the end excluded; an empty optional means no such item.
    Span before;
    Span at;
    Span after;
};

TEST(TextItems, BeforeAtAndAfterAnOffset) {
    const std::u16string pair = u"1\U0001D7D8"; // a digit outside the 16-bit plane takes two units
    for (const Case& c : {
             // Offset 2 in "-273" falls inside the word 1 to 4, so the item before is the sign,
             // not the digit 2.
             Case{u"-273", 0, Word, {}, TextSpan{0, 1}, TextSpan{1, 4}},
             Case{u"-273", 2, Word, TextSpan{0, 1}, TextSpan{1, 4}, {}},
             Case{u"-273", 4, Word, TextSpan{1, 4}, {}, {}},
             Case{u"1700", 4, Character, TextSpan{3, 4}, {}, {}},
             Case{u"1700", 0, Character, {}, TextSpan{0, 1}, TextSpan{1, 2}},
             Case{u"1700", 2, Whole, {}, TextSpan{0, 4}, {}},
             Case{u"1700", 4, Whole, TextSpan{0, 4}, {}, {}},
             Case{u"12 год", 3, Word, TextSpan{2, 3}, TextSpan{3, 6}, {}},
             Case{pair, 1, Character, TextSpan{0, 1}, TextSpan{1, 3}, {}},
             Case{pair, 3, Character, TextSpan{1, 3}, {}, {}},
             Case{u"", 0, Word, {}, {}, {}},
             Case{u"", 0, Whole, {}, {}, {}},
             Case{u"1700", -1, Word, {}, {}, {}},
             Case{u"1700", 5, Character, {}, {}, {}},
             Case{u"1700", INT_MIN, Whole, {}, {}, {}},
             Case{u"1700", INT_MAX, Word, {}, {}, {}},
         }) {
        // Rows can share a label: "-273" and the empty text both use offset 0 with Word.
        const std::string what = std::to_string(c.offset) + " " + std::to_string(static_cast<int>(c.kind));
        EXPECT_EQ(TextItemBefore(c.text, c.offset, c.kind), c.before) << what;
        EXPECT_EQ(TextItemAt(c.text, c.offset, c.kind), c.at) << what;
        EXPECT_EQ(TextItemAfter(c.text, c.offset, c.kind), c.after) << what;
    }
}

} // namespace
} // namespace ptable
