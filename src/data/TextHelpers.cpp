#include "data/TextHelpers.h"

#include "data/DoubleText.h"

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace ptable {

namespace {

constexpr bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

constexpr int HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Position (from 1) of index i (from 0).
int Position(std::size_t i) {
    return static_cast<int>(i) + 1;
}

// Passes over leading blanks (U+0020 only) and one optional sign; gives the index after them.
std::size_t SkipBlanksAndSign(std::u16string_view text, bool& negative) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    return i;
}

// The parsers keep the magnitude in 32 bits, as the value field does: a magnitude above 2^31 - 1
// (only possible on an error or with hexadecimal digits) is stored as its two's-complement pattern.
std::int32_t AsInt32(std::uint32_t bits) {
    return static_cast<std::int32_t>(bits);
}

IntegerParse IntegerError(std::uint32_t magnitude, std::size_t i) {
    return {AsInt32(magnitude), Position(i)};
}

// The value a failed decimal parse gives: the digits of the mantissa read as one integer, the point
// ignored, rounded once to the nearest double (infinity beyond its range). Accumulating digit by
// digit in a double would round at every step and could miss the nearest double by several units.
double DigitsAsInteger(std::string_view mantissa) {
    std::string digits(mantissa);
    std::erase(digits, '.');
    return digits.empty() ? 0.0 : DoubleFromDecimalText(digits);
}

} // namespace

IntegerParse ParseInteger(std::u16string_view text) {
    if (text.empty())
        return {0, 1};
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(text, negative);

    std::uint32_t magnitude = 0;
    const bool hex =
        i < text.size() &&
        (text[i] == u'$' || text[i] == u'x' || text[i] == u'X' ||
         (text[i] == u'0' && i + 1 < text.size() && (text[i + 1] == u'x' || text[i + 1] == u'X')));
    if (hex) {
        i += text[i] == u'0' ? 2 : 1;
        if (i == text.size())
            return IntegerError(0, i);
        for (; i < text.size(); ++i) {
            const int digit = HexDigitValue(text[i]);
            if (digit < 0 || magnitude > 0x0FFFFFFFu)
                return IntegerError(magnitude, i);
            magnitude = magnitude * 16 + static_cast<std::uint32_t>(digit);
        }
        return {AsInt32(negative ? 0u - magnitude : magnitude), 0};
    }

    if (i == text.size())
        return IntegerError(0, i);
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]) || magnitude > 214748364u)
            return IntegerError(magnitude, i);
        magnitude = magnitude * 10 + static_cast<std::uint32_t>(text[i] - u'0');
    }
    constexpr std::uint32_t largestPositive = std::numeric_limits<std::int32_t>::max();
    if (magnitude > largestPositive + (negative ? 1u : 0u))
        return IntegerError(magnitude, i);
    return {AsInt32(negative ? 0u - magnitude : magnitude), 0};
}

DecimalParse ParseDecimal(std::u16string_view text) {
    if (text.empty())
        return {0.0, 1};
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(text, negative);
    if (i == text.size())
        return {0.0, Position(i)};

    std::string mantissa; // ASCII copy of the digits and the point, for a locale-free conversion
    bool anyDigit = false;
    const auto takeDigits = [&] {
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            mantissa.push_back(static_cast<char>(text[i]));
            anyDigit = true;
        }
    };
    takeDigits();
    if (i < text.size() && text[i] == u'.') {
        mantissa.push_back('.');
        ++i;
        takeDigits();
    }

    long long exponent = 0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        if (i == text.size() || !IsDigit(text[i]))
            return {DigitsAsInteger(mantissa), Position(i)};
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            constexpr long long saturation = 1'000'000'000;
            if (exponent < saturation)
                exponent = exponent * 10 + (text[i] - u'0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i < text.size())
        return {DigitsAsInteger(mantissa), Position(i)};

    // Digits may be absent on both sides of the point ("." and "-e5" are zero).
    double magnitude = 0.0;
    if (anyDigit)
        magnitude = DoubleFromDecimalText(mantissa + "e" + std::to_string(exponent));
    return {negative ? -magnitude : magnitude, 0};
}

std::u16string SubText(std::u16string_view text, int index, int count) {
    if (index < 1)
        index = 1;
    if (count < 0)
        count = 0;
    const auto start = static_cast<std::size_t>(index - 1);
    if (start >= text.size())
        return {};
    return std::u16string(text.substr(start, static_cast<std::size_t>(count)));
}

int PosOf(std::u16string_view pattern, std::u16string_view text) {
    if (pattern.empty() || text.empty())
        return 0;
    const std::size_t found = text.find(pattern);
    return found == std::u16string_view::npos ? 0 : Position(found);
}

void DeleteText(std::u16string& text, int index, int count) {
    if (index < 1 || static_cast<std::size_t>(index) > text.size() || count < 1)
        return;
    text.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

std::u16string IntToText(std::int64_t value) {
    // Work on the magnitude as unsigned so that the most negative value needs no special case.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::u16string digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        digits.insert(digits.begin(), u'-');
    return digits;
}

} // namespace ptable
