#pragma once

#include <cstdint>

namespace ptable {

// The colours the classes are drawn in: the program's first palette, or the contrast palette,
// which anyone can read (colour-blind readers, greyscale printers) and which marks every coloured
// cell with its class's digit.
enum class ColourPalette : std::uint8_t { Default, Contrast };

} // namespace ptable
