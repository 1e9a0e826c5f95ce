#pragma once

// The colour science that checks the palettes: CIELAB and CIEDE2000 (Sharma, Wu and Dalal 2005),
// dichromacy simulated by Machado, Oliveira and Fernandes (2009) at severity 1.0 in linear RGB, and
// the WCAG contrast ratio.

#include "data/Colour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace ptable::fixtures {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };

struct VisionName {
    Vision vision;
    std::string_view name;
};
inline constexpr std::array<VisionName, 4> Visions = {{
    {Vision::Normal, "normal"},
    {Vision::Protanopia, "protanopia"},
    {Vision::Deuteranopia, "deuteranopia"},
    {Vision::Tritanopia, "tritanopia"},
}};

using Matrix = std::array<std::array<double, 3>, 3>;
using Triple = std::array<double, 3>;

// Machado 2009, severity 1.0, for linear RGB.
inline constexpr Matrix ProtanopiaMatrix = {{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
inline constexpr Matrix DeuteranopiaMatrix = {{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};
inline constexpr Matrix TritanopiaMatrix = {{
    {1.255528, -0.076749, -0.178779},
    {-0.078411, 0.930809, 0.147602},
    {0.004733, 0.691367, 0.303900},
}};

inline double Linear(std::uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline Triple LinearRgb(Colour colour) {
    return {Linear(RedOf(colour)), Linear(GreenOf(colour)), Linear(BlueOf(colour))};
}

// The linear RGB the vision sees, clipped to the display's gamut.
inline Triple AsSeen(Colour colour, Vision vision) {
    const Triple rgb = LinearRgb(colour);
    const Matrix* matrix = vision == Vision::Protanopia     ? &ProtanopiaMatrix
                           : vision == Vision::Deuteranopia ? &DeuteranopiaMatrix
                           : vision == Vision::Tritanopia   ? &TritanopiaMatrix
                                                            : nullptr;
    if (matrix == nullptr)
        return rgb;
    Triple seen{};
    for (std::size_t i = 0; i < 3; ++i)
        seen[i] = std::clamp((*matrix)[i][0] * rgb[0] + (*matrix)[i][1] * rgb[1] + (*matrix)[i][2] * rgb[2],
                             0.0, 1.0);
    return seen;
}

// CIELAB of linear sRGB under D65.
inline Triple Lab(const Triple& rgb) {
    const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

inline Triple LabAsSeen(Colour colour, Vision vision) {
    return Lab(AsSeen(colour, vision));
}

inline double Degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}
inline double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// CIEDE2000 with kL = kC = kH = 1.
inline double DeltaE2000(const Triple& lab1, const Triple& lab2) {
    const auto pow7 = [](double v) { return std::pow(v, 7.0); };
    const double cBar = (std::hypot(lab1[1], lab1[2]) + std::hypot(lab2[1], lab2[2])) / 2.0;
    const double g = 0.5 * (1.0 - std::sqrt(pow7(cBar) / (pow7(cBar) + pow7(25.0))));
    const double a1 = (1.0 + g) * lab1[1];
    const double a2 = (1.0 + g) * lab2[1];
    const double c1 = std::hypot(a1, lab1[2]);
    const double c2 = std::hypot(a2, lab2[2]);
    const auto hue = [](double b, double a) {
        return a == 0.0 && b == 0.0 ? 0.0 : std::fmod(Degrees(std::atan2(b, a)) + 360.0, 360.0);
    };
    const double h1 = hue(lab1[2], a1);
    const double h2 = hue(lab2[2], a2);

    const double dL = lab2[0] - lab1[0];
    const double dC = c2 - c1;
    double dh = 0.0;
    if (c1 * c2 != 0.0) {
        dh = h2 - h1;
        if (dh > 180.0)
            dh -= 360.0;
        else if (dh < -180.0)
            dh += 360.0;
    }
    const double dH = 2.0 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2.0));

    const double lBar = (lab1[0] + lab2[0]) / 2.0;
    const double cBarPrime = (c1 + c2) / 2.0;
    double hBar = h1 + h2;
    if (c1 * c2 != 0.0) {
        if (std::abs(h1 - h2) <= 180.0)
            hBar = (h1 + h2) / 2.0;
        else
            hBar = h1 + h2 < 360.0 ? (h1 + h2 + 360.0) / 2.0 : (h1 + h2 - 360.0) / 2.0;
    }
    const double t = 1.0 - 0.17 * std::cos(Radians(hBar - 30.0)) + 0.24 * std::cos(Radians(2.0 * hBar)) +
                     0.32 * std::cos(Radians(3.0 * hBar + 6.0)) - 0.20 * std::cos(Radians(4.0 * hBar - 63.0));
    const double dTheta = 30.0 * std::exp(-std::pow((hBar - 275.0) / 25.0, 2.0));
    const double rC = 2.0 * std::sqrt(pow7(cBarPrime) / (pow7(cBarPrime) + pow7(25.0)));
    const double sL = 1.0 + 0.015 * std::pow(lBar - 50.0, 2.0) / std::sqrt(20.0 + std::pow(lBar - 50.0, 2.0));
    const double sC = 1.0 + 0.045 * cBarPrime;
    const double sH = 1.0 + 0.015 * cBarPrime * t;
    const double rT = -std::sin(Radians(2.0 * dTheta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2.0) + std::pow(dC / sC, 2.0) + std::pow(dH / sH, 2.0) +
                     rT * (dC / sC) * (dH / sH));
}

// The difference of two colours as the vision sees them.
inline double DeltaE2000(Colour a, Colour b, Vision vision) {
    return DeltaE2000(LabAsSeen(a, vision), LabAsSeen(b, vision));
}

inline double ContrastRatio(Colour a, Colour b) {
    const auto luminance = [](Colour c) {
        const Triple rgb = LinearRgb(c);
        return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace ptable::fixtures
