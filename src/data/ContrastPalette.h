#pragma once

#include "data/Colour.h"

#include <array>

namespace ptable {

// The colours of the contrast palette, for readers with a colour-vision deficiency and for
// black-and-white printers. Every colour takes black or white text, whichever stands out more
// (ReadableTextColour in data/ReadableText.h).

// Ordered classes: cividis resampled at ten even steps (linear in CIELAB between its published
// anchors). Lightness rises with the step, so the order survives greyscale, and the ramp runs from
// blue to yellow, the one hue axis that protanopes and deuteranopes keep.
inline constexpr std::array<Colour, 10> SequentialColours = {
    RgbColour(0x00, 0x22, 0x4E), // 0 dark navy, L* 14
    RgbColour(0x21, 0x35, 0x5F), // 1 navy, L* 23
    RgbColour(0x3B, 0x49, 0x6D), // 2 slate blue, L* 31
    RgbColour(0x57, 0x5D, 0x6F), // 3 blue-grey, L* 40
    RgbColour(0x70, 0x71, 0x72), // 4 mid grey, L* 48
    RgbColour(0x8A, 0x86, 0x76), // 5 warm grey, L* 56
    RgbColour(0xA6, 0x9C, 0x72), // 6 khaki, L* 64
    RgbColour(0xC2, 0xB3, 0x68), // 7 sand, L* 73
    RgbColour(0xE0, 0xCD, 0x56), // 8 mustard, L* 82
    RgbColour(0xFE, 0xE8, 0x38), // 9 yellow, L* 91
};

// Classes that are categories: Okabe and Ito's eight colours, black last, since a black cell is
// the heaviest on the page and only properties with eight categories reach it.
inline constexpr std::array<Colour, 8> CategoryColours = {
    RgbColour(0xE6, 0x9F, 0x00), // 0 orange
    RgbColour(0x56, 0xB4, 0xE9), // 1 sky blue
    RgbColour(0x00, 0x9E, 0x73), // 2 bluish green
    RgbColour(0xF0, 0xE4, 0x42), // 3 yellow
    RgbColour(0x00, 0x72, 0xB2), // 4 blue
    RgbColour(0xD5, 0x5E, 0x00), // 5 vermilion
    RgbColour(0xCC, 0x79, 0xA7), // 6 reddish purple
    RgbColour(0x00, 0x00, 0x00), // 7 black
};

// The class of an element without data: a neutral grey of a lightness of its own, L* 77.3, at least
// 4.6 from every ramp step (72.7 and 81.9 beside it) and every category, so that a greyscale print
// tells it from each of them; a hidden cell's white stays far lighter.
inline constexpr Colour NoDataColour = RgbColour(0xBF, 0xBF, 0xBF);

} // namespace ptable
