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

} // namespace ptable
