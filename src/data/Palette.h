#pragma once

#include "data/Colour.h"

#include <array>

namespace ptable {

// The 27 fill colours: colour class k of a property is drawn in entry k, the isotope
// chart's slices take entries 2 upward. Written $00BBGGRR as the window system stores them.
inline constexpr std::array<Colour, 27> Palette = {
    0x0000FF00, // 0 green
    0x00FF0000, // 1 blue
    0x000000FF, // 2 red
    0x00FF00FF, // 3 magenta
    0x0000FFFF, // 4 yellow
    0x00FFFF00, // 5 cyan
    0x0000FF80, // 6 yellow-green
    0x00CCCCCC, // 7 light grey
    0x00808080, // 8 grey
    0x000080FF, // 9 orange
    0x00000080, // 10 maroon
    0x00FFFF00, // 11 cyan, the same as entry 5
    0x00008080, // 12 olive
    0x00C0C0C0, // 13 silver
    0x00808000, // 14 teal
    0x000000C0, // 15 dark red
    0x0000C000, // 16 dark green
    0x00C00000, // 17 dark blue
    0x0000C0C0, // 18 dark yellow
    0x00C000C0, // 19 purple
    0x00C0C000, // 20 dark cyan
    0x00FFFFCC, // 21 pale cyan
    0x00CCFFFF, // 22 pale yellow
    0x00CCFFCC, // 23 pale green
    0x00CCCCFF, // 24 pale pink
    0x00FFFFFF, // 25 white
    0x00CCCC99, // 26 greyish cyan
};

static_assert(Palette[0] == RgbColour(0x00, 0xFF, 0x00), "entry 0 is green");
static_assert(Palette[2] == RgbColour(0xFF, 0x00, 0x00), "entry 2 is red");
static_assert(Palette[9] == RgbColour(0xFF, 0x80, 0x00), "entry 9 is orange");
// Entry 11, of the isotope chart's tenth slice only, repeats entry 5.
static_assert(Palette[5] == Palette[11], "entries 5 and 11 are both cyan");

} // namespace ptable
