// ParseInteger and ParseDecimal against models of their contract (TextHelpers.h) built on std::from_chars
// and strtod, and IntToText read back by both parsers.
#include "FuzzCheck.h"

#include "data/TextHelpers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace ptable::fuzz {
namespace {

// The UTF-16 units a byte from 0x80 on stands for: units a careless parser could take for an ASCII
// digit, sign, point, blank, exponent or prefix (the ASCII unit plus 0x100), other scripts' digits,
// the minus sign, the no-break space and lone surrogates.
constexpr std::array<char16_t, 16> WideUnits = {0x0130, 0x0139, 0x012E, 0x0165, 0x0145, 0x012D,
                                                0x0120, 0x0124, 0x0178, 0xFF10, 0xFF19, 0x0660,
                                                0x00A0, 0x2212, 0xD800, 0xDC00};

std::u16string ToText(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i)
        text.push_back(data[i] < 0x80 ? data[i] : WideUnits[data[i] & 0x0F]);
    return text;
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsHexDigit(char16_t c) {
    return IsDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// ASCII copy of a run already checked to be ASCII.
std::string Narrow(std::u16string_view text) {
    return {text.begin(), text.end()};
}

// Index after the leading blanks and the sign.
std::size_t SkipBlanksAndSign(std::u16string_view text, bool& negative) {
    std::size_t i = std::min(text.find_first_not_of(u' '), text.size());
    negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    return i;
}

std::int32_t Bits(std::uint64_t magnitude) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
}

IntegerParse ExpectedInteger(std::u16string_view text) {
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(text, negative);
    const std::u16string_view rest = text.substr(i);
    const bool hex = rest.starts_with(u"$") || rest.starts_with(u"x") || rest.starts_with(u"X") ||
                     rest.starts_with(u"0x") || rest.starts_with(u"0X");
    if (hex)
        i += rest.front() == u'0' ? 2 : 1;
    std::size_t end = i;
    while (end < text.size() && (hex ? IsHexDigit(text[end]) : IsDigit(text[end])))
        ++end;
    const std::string digits = Narrow(text.substr(i, end - i));
    const int base = hex ? 16 : 10;

    // Leading zeros are free. After them 32 bits take eight hexadecimal digits; of decimal digits the
    // tenth is taken only while the nine before it are at most 214748364, and an eleventh never.
    const std::size_t zeros = std::min(digits.find_first_not_of('0'), digits.size());
    std::size_t taken = std::min(digits.size(), zeros + (hex ? 8 : 10));
    if (!hex && taken == zeros + 10 && std::stoull(digits.substr(zeros, 9)) > 214748364)
        taken = zeros + 9;
    std::uint64_t magnitude = 0;
    std::from_chars(digits.data(), digits.data() + taken, magnitude, base);

    const std::size_t stop = i + taken;
    const int pastEnd = static_cast<int>(text.size()) + 1;
    if (stop < text.size())
        return {Bits(magnitude), static_cast<int>(stop) + 1};
    if (taken == 0)
        return {0, pastEnd};
    if (!hex && magnitude > 2147483647u + (negative ? 1u : 0u))
        return {Bits(magnitude), pastEnd};
    return {Bits(negative ? 0 - magnitude : magnitude), 0};
}

double Strtod(const std::string& number) {
    // Nothing here calls setlocale: the C locale, "." as the decimal point.
    return number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
}

DecimalParse ExpectedDecimal(std::u16string_view text) {
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(text, negative);
    if (i == text.size())
        return {0.0, static_cast<int>(i) + 1};
    std::string digits; // the mantissa's digits without the point: a failed parse's value
    std::string number; // the whole number for strtod
    const auto take = [&](bool intoDigits) {
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            number.push_back(static_cast<char>(text[i]));
            if (intoDigits)
                digits.push_back(static_cast<char>(text[i]));
        }
    };
    const auto failAt = [&] { return DecimalParse{Strtod(digits), static_cast<int>(i) + 1}; };
    take(true);
    if (i < text.size() && text[i] == u'.') {
        number.push_back('.');
        ++i;
        take(true);
    }
    const bool anyDigit = !digits.empty();
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        number.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
            number.push_back(static_cast<char>(text[i++]));
        if (i == text.size() || !IsDigit(text[i]))
            return failAt();
        take(false);
    }
    if (i < text.size())
        return failAt();
    const double magnitude = anyDigit ? Strtod(number) : 0.0;
    return {negative ? -magnitude : magnitude, 0};
}

void CheckRoundTrip(std::int64_t value) {
    const std::u16string text = IntToText(value);
    const std::string expected = std::to_string(value);
    Require(text == std::u16string(expected.begin(), expected.end()), "IntToText writes plain digits");
    const IntegerParse integer = ParseInteger(text);
    if (value >= std::numeric_limits<std::int32_t>::min() &&
        value <= std::numeric_limits<std::int32_t>::max())
        Require(integer.value == value && integer.errorPosition == 0, "ParseInteger reads IntToText back");
    else
        Require(integer.errorPosition != 0, "ParseInteger rejects a value beyond 32 bits");
    const DecimalParse decimal = ParseDecimal(text);
    Require(decimal.errorPosition == 0 && decimal.value == static_cast<double>(value),
            "ParseDecimal reads IntToText back");
}

} // namespace
} // namespace ptable::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ptable;
    using namespace ptable::fuzz;
    const std::u16string text = ToText(data, size);

    const IntegerParse integer = ParseInteger(text);
    const IntegerParse expectedInteger = ExpectedInteger(text);
    Require(integer.value == expectedInteger.value, "ParseInteger value");
    Require(integer.errorPosition == expectedInteger.errorPosition, "ParseInteger error position");
    if (integer.errorPosition == 0)
        CheckRoundTrip(integer.value);

    const DecimalParse decimal = ParseDecimal(text);
    const DecimalParse expectedDecimal = ExpectedDecimal(text);
    Require(Identical(decimal.value, expectedDecimal.value), "ParseDecimal value");
    Require(decimal.errorPosition == expectedDecimal.errorPosition, "ParseDecimal error position");

    // The first eight bytes as a 64-bit value, for IntToText over its whole range.
    if (size >= sizeof(std::int64_t)) {
        std::int64_t value = 0;
        std::memcpy(&value, data, sizeof value);
        CheckRoundTrip(value);
    }
    return 0;
}
