#pragma once

#include <string_view>

namespace ptable {

// The program's one font family: the table, the legend, the window's controls and the handout ask
// for it by name; where it is missing (on Linux) fontconfig picks the stand-in.
inline constexpr std::u16string_view ProgramFontName = u"Verdana";

// Point sizes of the table's texts and of the legend's.
inline constexpr int TableFontPoints = 10;
inline constexpr int LegendFontPoints = 8;

// The window's controls: pixels high.
inline constexpr int WindowFontPixels = 12;

} // namespace ptable
