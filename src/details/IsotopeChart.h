#pragma once

#include "data/BuiltinLists.h"
#include "data/ColourPalette.h"
#include "view/Canvas.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ptable {

// One isotope of the selected element as the isotope list gives it.
struct IsotopeRecord {
    std::int32_t massNumber = 0;
    double abundance = 0.0; // percent
    bool radioactive = false;
};

// The records one element can hold; the built-in list gives at most 10.
inline constexpr std::size_t MaxIsotopeRecords = 15;

// Size of the chart's picture, the caller's white canvas.
inline constexpr int ChartWidth = 97;
inline constexpr int ChartHeight = 94;

// The records of the element with this symbol, in list order. The list is walked line by line;
// a line whose text before its first "-" is the symbol (case-sensitive) is a record and takes the
// next line as its abundance. Records beyond MaxIsotopeRecords are passed over.
std::vector<IsotopeRecord> CollectIsotopes(std::u16string_view symbol, const TextList& isotopes);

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
// exponent form ("1E-10") below 0.0001 and from 10^15 on, with the given decimal separator.
std::u16string AbundanceText(double percent, char16_t decimalSeparator);

// The isotope step of the detail sheet for element n (1..118): appends the element's isotope
// lines to lines and draws the pie chart on canvas, a fresh white ChartWidth x ChartHeight
// picture. decimalSeparator is the user's (the locale's); the list itself always uses ".". The
// contrast palette fills the wedges with its categorical colours in turn.
void DrawIsotopeChart(int n, Canvas& canvas, std::vector<std::u16string>& lines, char16_t decimalSeparator,
                      const TextList& isotopes, ColourPalette palette = ColourPalette::Default);
// The same with the built-in isotope list.
void DrawIsotopeChart(int n, Canvas& canvas, std::vector<std::u16string>& lines, char16_t decimalSeparator,
                      ColourPalette palette = ColourPalette::Default);

} // namespace ptable
