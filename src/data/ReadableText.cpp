#include "data/ReadableText.h"

#include <cmath>

namespace ptable {

namespace {

// The sRGB transfer function undone: a channel's light, 0 to 1.
double LinearChannel(std::uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Added to both luminances of a contrast ratio for the screen's flare.
constexpr double Flare = 0.05;

} // namespace

double RelativeLuminance(Colour colour) {
    return 0.2126 * LinearChannel(RedOf(colour)) + 0.7152 * LinearChannel(GreenOf(colour)) +
           0.0722 * LinearChannel(BlueOf(colour));
}

Colour ReadableTextColour(Colour fill) {
    const double luminance = RelativeLuminance(fill) + Flare;
    const double withBlack = luminance / Flare;
    const double withWhite = (1.0 + Flare) / luminance;
    return withBlack >= withWhite ? Black : White;
}

} // namespace ptable
