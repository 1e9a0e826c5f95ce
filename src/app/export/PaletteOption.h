#pragma once

#include "app/export/Arguments.h"
#include "data/ColourPalette.h"

#include <array>
#include <optional>

class QCommandLineParser;

namespace ptable::exporttool {

struct PaletteName {
    ColourPalette palette;
    const char* name;
};
// The values of --palette, the first the default.
inline constexpr std::array<PaletteName, 2> PaletteNames = {{
    {ColourPalette::Default, "default"},
    {ColourPalette::Contrast, "contrast"},
}};

// --palette, for every command that draws the classes' colours.
CommandOption PaletteOption();

// The palette the parser's --palette names (any case), the default when it is not given; prints
// one line and gives nothing for another name.
std::optional<ColourPalette> ReadPaletteOption(const QCommandLineParser& parser);

} // namespace ptable::exporttool
