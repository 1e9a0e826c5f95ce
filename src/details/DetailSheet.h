#pragma once

#include "data/BuiltinLists.h"
#include "data/ColourPalette.h"
#include "data/ElementTable.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ptable {

class Canvas;

// The text of the detail area for one element: the heading panel's caption and the sheet's lines
// in order. Every value is shown as the built-in lists write it, after a label and a TAB, so that
// the sheet's tab stop lines the values up in one column.
struct DetailSheet {
    std::u16string heading;
    std::vector<std::u16string> lines;
    // Where the isotope lines begin (DescribeElement); the chart's spoken description reads them.
    std::size_t firstIsotopeLine = 0;
};

// The group line: main group with its family, or subgroup, or the lanthanoid or actinoid mark,
// followed by the kind word.
std::u16string GroupLine(int groupCode, Category category);

// Heading and sheet lines of element n (1..118), up to and including the orbital lines; the
// isotope lines follow from DrawIsotopeChart. names is the name list (Russian names of 1..118,
// then their Latin names), data the sectioned data list.
DetailSheet BuildDetailSheet(int n, const TextList& names, const TextList& data);
// The same from the built-in lists.
DetailSheet BuildDetailSheet(int n);

// What selecting element n shows: the heading and the whole sheet, the isotope lines included,
// with the isotope chart drawn on `chart`, a fresh white ChartWidth x ChartHeight canvas, in the palette.
DetailSheet DescribeElement(int n, Canvas& chart, char16_t decimalSeparator,
                            ColourPalette palette = ColourPalette::Default);

} // namespace ptable
