#pragma once

#include "data/ElementFacts.h"

#include <cstdint>
#include <optional>

namespace ptable {

// How an element's value becomes the integer that a property's class rule ranges over.

// Values that stand for an unknown value; the class rules place them in fixed classes.
inline constexpr std::int32_t UnreadableWholeValue = -10000;
inline constexpr std::int32_t UnreadableDensityValue = -1000;
inline constexpr std::int32_t GasDensityValue = -1;

// Counted in tenths or hundredths; an unknown value counts as 0.
std::int32_t Tenths(const std::optional<double>& value);
std::int32_t Hundredths(const std::optional<double>& value);
// The whole part; UnreadableWholeValue when unknown.
std::int32_t WholePart(const std::optional<double>& value);
// The whole part in g/cm³; GasDensityValue for any gas, UnreadableDensityValue when unknown.
std::int32_t DensityValue(const Density& density);

// Truncation toward zero. A value beyond the 32-bit range (the lists hold none) is clamped to it,
// so that a huge number still falls into the class of "any other value".
std::int32_t TruncateToInt32(double value);

// Truncation toward zero of the exact product value * scale. The double nearest to a decimal
// such as 1.2 lies just below it, and the exact product 11.99... must give 11, where a rounded
// product would give 12; the exact product is formed without relying on extended precision.
std::int32_t TruncateScaled(double value, int scale);

} // namespace ptable
