#pragma once

#include "app/export/Arguments.h"
#include "data/ColourPalette.h"

#include <optional>

class QCommandLineParser;

namespace ptable::exporttool {

// --palette, for every command that draws the classes' colours; its values are PaletteNames.
CommandOption PaletteOption();

// The palette the parser's --palette names (any case), the default when it is not given; prints
// one line and gives nothing for another name.
std::optional<ColourPalette> ReadPaletteOption(const QCommandLineParser& parser);

} // namespace ptable::exporttool
