#pragma once

#include "data/Colour.h"

namespace ptable {

// The relative luminance of a colour as WCAG defines it: 0 for black, 1 for white.
double RelativeLuminance(Colour colour);

// Black or white, whichever has the higher contrast ratio with the fill; either reaches at least
// 4.58 : 1 on any fill.
Colour ReadableTextColour(Colour fill);

} // namespace ptable
