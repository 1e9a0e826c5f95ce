#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ptable {

// Text and number helpers shared by every reader of the built-in lists. Positions count UTF-16
// units from 1. The parsers read a whole text; on failure errorPosition is the 1-based position
// of the offending character (past the end when the text ends early) and value holds the digits
// taken so far, without sign (for ParseDecimal without the point, read as one integer): readers
// rely on that value. ParseInteger keeps 32 bits: hexadecimal digits fill them all ("$FFFFFFFF" is
// -1), and a decimal magnitude above 2147483647 that fails keeps its two's-complement pattern.
// ParseDecimal converts with "." as the decimal point whatever the locale; a number beyond the
// range of a double, or more failed digits than it holds, becomes an infinity, one below it zero.
struct IntegerParse {
    std::int32_t value = 0;
    int errorPosition = 0; // 0 on success
};
struct DecimalParse {
    double value = 0.0;
    int errorPosition = 0; // 0 on success
};

IntegerParse ParseInteger(std::u16string_view text);
DecimalParse ParseDecimal(std::u16string_view text);

// count characters from position index; index below 1 counts as 1, negative count as 0.
std::u16string SubText(std::u16string_view text, int index, int count);
// Position of the first occurrence of pattern in text; 0 when either is empty or it does not occur.
int PosOf(std::u16string_view pattern, std::u16string_view text);
// Removes count characters from position index in place; out-of-range index or count < 1 does nothing.
void DeleteText(std::u16string& text, int index, int count);
// Decimal digits, with a leading "-" when negative.
std::u16string IntToText(std::int64_t value);

// The lower-case form of a capital letter of Basic Latin, Latin-1 (À to Þ, without ×) or Cyrillic
// (Ѐ to Я); any other character as it is. Comparisons of headers and of typed names fold through it.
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

} // namespace ptable
