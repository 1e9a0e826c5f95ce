#pragma once

#include "text/NamedValues.h"

#include <cstdint>

namespace ptable {

// The colours the classes are drawn in: the program's first palette, or the contrast palette,
// which anyone can read (colour-blind readers, greyscale printers) and which marks every coloured
// cell with its class's digit.
enum class ColourPalette : std::uint8_t { Default, Contrast };

// The palettes' names, as the export tool's --palette takes them and the window's remembered
// choices keep them; the first the default.
inline constexpr NamedValues<ColourPalette, 2> PaletteNames = {{
    {ColourPalette::Default, "default"},
    {ColourPalette::Contrast, "contrast"},
}};

} // namespace ptable
