#include "properties/Conversions.h"

#include "data/TextHelpers.h"

#include <cmath>
#include <limits>

namespace ptable {

std::int32_t TruncateToInt32(double value) {
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value))
        return 0;
    if (value <= lowest)
        return std::numeric_limits<std::int32_t>::min();
    if (value >= highest)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

std::int32_t TruncateScaled(double value, int scale) {
    const double factor = scale;
    const double product = value * factor;
    if (!std::isfinite(product))
        return TruncateToInt32(product);
    // The rounding error of a product is itself a double, and fma yields it exactly:
    // value * factor == product + error.
    const double error = std::fma(value, factor, -product);
    double whole = std::trunc(product);
    // A rounded product that is not a whole number has the same whole part as the exact one, as no
    // whole number can lie between them. A whole rounded product may have been rounded away from zero.
    if (whole == product) {
        if (product > 0 && error < 0)
            whole -= 1;
        else if (product < 0 && error > 0)
            whole += 1;
    }
    return TruncateToInt32(whole);
}

// ParseInteger keeps the low 32 bits of a decimal magnitude beyond them, which could pass for a code
// of the legend ("4294967297" for 1); such a number is clamped to the 32-bit range instead, as the
// decimal conversions clamp theirs.
namespace {

std::int32_t ClampedInteger(std::u16string_view text) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    std::size_t k = 0;
    const bool negative = !text.empty() && text[0] == u'-';
    if (!text.empty() && (text[0] == u'-' || text[0] == u'+'))
        k = 1;
    const long long limit = negative ? -static_cast<long long>(lowest) : highest;
    long long magnitude = 0;
    for (; k < text.size() && text[k] >= u'0' && text[k] <= u'9'; ++k) {
        magnitude = magnitude * 10 + (text[k] - u'0');
        if (magnitude > limit)
            return negative ? lowest : highest;
    }
    return ParseInteger(text).value;
}

} // namespace

std::int32_t ConvertLine(Conversion conversion, std::u16string_view line) {
    switch (conversion) {
    case Conversion::Tenths:
        return TruncateScaled(ParseDecimal(line).value, 10);
    case Conversion::Hundredths:
        return TruncateScaled(ParseDecimal(line).value, 100);
    case Conversion::Whole: {
        const DecimalParse number = ParseDecimal(line);
        return number.errorPosition != 0 ? UnreadableWholeValue : TruncateToInt32(number.value);
    }
    case Conversion::Density: {
        const DecimalParse number = ParseDecimal(line);
        if (number.errorPosition != 0)
            return UnreadableDensityValue;
        return number.value < 0 ? GasDensityValue : TruncateToInt32(number.value);
    }
    case Conversion::Year:
        return ParseInteger(SubText(line, 1, 4)).value;
    case Conversion::Valence:
        return ParseInteger(SubText(line, 1, 2)).value;
    case Conversion::Structure:
        return ClampedInteger(SubText(line, PosOf(u",", line) + 1, 255));
    }
    return 0;
}

} // namespace ptable
