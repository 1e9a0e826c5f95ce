#include "properties/Conversions.h"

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

std::int32_t Tenths(const std::optional<double>& value) {
    return TruncateScaled(value.value_or(0.0), 10);
}

std::int32_t Hundredths(const std::optional<double>& value) {
    return TruncateScaled(value.value_or(0.0), 100);
}

std::int32_t WholePart(const std::optional<double>& value) {
    return value ? TruncateToInt32(*value) : UnreadableWholeValue;
}

std::int32_t DensityValue(const Density& density) {
    if (!density.value)
        return UnreadableDensityValue;
    return density.unit == DensityUnit::GramsPerLitre ? GasDensityValue : TruncateToInt32(*density.value);
}

} // namespace ptable
