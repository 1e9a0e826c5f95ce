#pragma once

#include "data/ColourPalette.h"
#include "data/IsotopeList.h"
#include "data/SheetLine.h"
#include "view/Canvas.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace ptable {

// Size of the chart's picture, the caller's white canvas.
inline constexpr int ChartWidth = 97;
inline constexpr int ChartHeight = 94;

// A wedge's start and end points: its rays run from the disc's centre (43, 43) through them.
struct Wedge {
    Point start;
    Point end;
};
// The wedges of the pie chart, one per record, each starting one pixel right of where the
// previous one ended. A record that alone comes to a full circle is shortened by one degree so
// that its start and end points stay apart.
std::vector<Wedge> IsotopeWedges(std::span<const IsotopeRecord> records);

// An abundance as the sheet writes it: up to 15 significant digits without trailing zeros, in
// exponent form ("1E-10") below 0.0001 and from 10^15 on, with "." as the decimal separator in
// every locale, as every other number of the sheet and of the built-in lists.
std::u16string AbundanceText(double percent);

// The isotope step of the detail sheet for an element's isotope records: appends its isotope lines
// to lines and draws the pie chart on canvas, a fresh white ChartWidth x ChartHeight picture. The
// contrast palette fills the wedges with its categorical colours in turn.
void DrawIsotopeChart(std::span<const IsotopeRecord> records, Canvas& canvas, std::vector<SheetLine>& lines,
                      ColourPalette palette = ColourPalette::Default);

} // namespace ptable
