#pragma once

#include <cstdint>
#include <string_view>

namespace ptable {

// How a line of the data list becomes the integer property value of a data-list property.
enum class Conversion : std::uint8_t {
    Tenths,     // decimal number, counted in tenths
    Hundredths, // decimal number, counted in hundredths
    Whole,      // decimal number, whole part
    Density,    // decimal number, whole part; a negative number marks a gas
    Year,       // integer in the first four characters
    Valence,    // integer in the first two characters: the first oxidation state with its sign
    Structure,  // integer after the first comma
};

// Values that stand for a line without a usable number; the class rules place them in fixed classes.
inline constexpr std::int32_t UnreadableWholeValue = -10000;
inline constexpr std::int32_t UnreadableDensityValue = -1000;
inline constexpr std::int32_t GasDensityValue = -1;

// The value of a line under a conversion.
std::int32_t ConvertLine(Conversion conversion, std::u16string_view line);

// Truncation toward zero. A value beyond the 32-bit range (the lists hold none) is clamped to it,
// so that a huge number still falls into the class of "any other value".
std::int32_t TruncateToInt32(double value);

// Truncation toward zero of the exact product value * scale. The double nearest to a decimal
// such as 1.2 lies just below it, and the exact product 11.99... must give 11, where a rounded
// product would give 12; the exact product is formed without relying on extended precision.
std::int32_t TruncateScaled(double value, int scale);

} // namespace ptable
