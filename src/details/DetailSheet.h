#pragma once

#include "data/ColourPalette.h"
#include "data/ElementFacts.h"
#include "data/SheetLine.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ptable {

class Canvas;

// The text of the detail area for one element: the heading panel's caption and the sheet's lines
// in order, each a label and the value shown after it, as the built-in lists write it.
struct DetailSheet {
    std::u16string heading;
    std::vector<SheetLine> lines;
    // Where the isotope lines begin (DescribeElement); the chart's spoken description reads them.
    std::size_t firstIsotopeLine = 0;
};

// The group line: main group with its family, or subgroup, or the lanthanoid or actinoid mark,
// followed by the kind word.
std::u16string GroupLine(int groupCode, Category category);

// Heading and sheet lines of an element, up to and including the orbital lines; the isotope lines
// follow from DrawIsotopeChart.
DetailSheet BuildDetailSheet(const ElementFacts& element);

// What a screen reader says when the element is selected: "Выбран", the heading and the sheet's
// first `lineCount` lines (SpokenSheetLine, data/SpeechText.h), as sentences.
std::u16string SpokenSelection(const DetailSheet& sheet, std::size_t lineCount);

// What selecting element n shows: the heading and the whole sheet, the isotope lines included,
// with the isotope chart drawn on `chart`, a fresh white ChartWidth x ChartHeight canvas, in the palette.
DetailSheet DescribeElement(int n, Canvas& chart, ColourPalette palette = ColourPalette::Default);

} // namespace ptable
